/*
 * Keeps the drawing layers as children of the engine's root, where a layer's index is its child
 * index. Until there is a root, the layers collect in `pending_`, and onRootCreated() moves them
 * over.
 */
#include "game/view/layers/GpuLayers.h"

#include "common/system/Assert.h"
#include "stage/Engine.h"

namespace game::view {

namespace {

constexpr int MAX_LAYERS = 10;

}

void GpuLayers::describe(Describe<GpuLayers>& type) {
    type.base<ILayers>().constructor<Engine&>();
}

GpuLayers::GpuLayers(Engine& engine) : engine_(engine), root_(engine.root()) {
    if (root_) return;
    pending_.emplace();
    engine.addEventListener(Engine::ROOT_CREATED, {this, &GpuLayers::onRootCreated});
}

ILayer& GpuLayers::getLayer(int index) {
    common::system::Assert::isTrue(index >= 0 && index < MAX_LAYERS);
    if (pending_) {
        // Asking for layer 3 first makes 0 to 3, so there are no gaps.
        while (index >= std::ssize(*pending_))
            pending_->push_back(make<GpuLayer>());
        return *(*pending_)[size_t(index)];
    }
    // Both the count and the cast rely on the root having no children but layers.
    while (index >= root_->numChildren())
        root_->insert(make<GpuLayer>());
    return cast<GpuLayer>(root_->getChildAt(index));
}

void GpuLayers::setTouchable(bool touchable) {
    touchable_ = touchable;
    if (root_) root_->setTouchable(touchable);
}

void GpuLayers::onRootCreated() {
    engine_->removeEventListener(Engine::ROOT_CREATED, {this, &GpuLayers::onRootCreated});
    root_ = engine_->root();
    // The same objects move over, bottom first, so indices and references already handed out still
    // hold.
    for (const Ref<GpuLayer>& layer : *pending_)
        root_->insert(layer);
    // Catches up on a setting made before there was a root.
    root_->setTouchable(touchable_);
    pending_.reset();
}

}
