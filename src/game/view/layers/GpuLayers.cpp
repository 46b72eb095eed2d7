#include "game/view/layers/GpuLayers.h"

#include "common/system/Assert.h"
#include "stage/Engine.h"

namespace game::view {

void GpuLayers::describe(Describe<GpuLayers>& type) {
    type.base<ILayers>().constructor<Engine&>();
}

GpuLayers::GpuLayers(Engine& engine) : engine_(engine) {
    if (!engine.root()) engine.addEventListener(Engine::ROOT_CREATED, {this, &GpuLayers::updateRoot});
}

ILayer& GpuLayers::getLayer(int index) {
    common::system::Assert::isTrue(index >= 0 && index < LayerIndex::COUNT);
    while (index >= std::ssize(layers_))
        layers_.push_back(make<GpuLayer>());
    updateRoot();
    return *layers_[size_t(index)];
}

void GpuLayers::setTouchable(bool touchable) {
    touchable_ = touchable;
    updateRoot();
}

void GpuLayers::updateRoot() {
    Container* root = engine_->root();
    if (!root) return;
    root->setTouchable(touchable_);
    for (const Ref<GpuLayer>& layer : layers_)
        if (!layer->parent()) root->insert(layer);
}

}
