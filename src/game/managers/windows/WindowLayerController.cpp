#include "game/managers/windows/WindowLayerController.h"

#include "base/ScopeExit.h"
#include "common/system/Assert.h"
#include "game/view/layers/ILayers.h"
#include "game/view/windows/WindowMediator.h"

namespace game::managers {

void WindowIdMap::map(const Class& windowMediator, const WindowId& windowId, const WindowType& windowType) {
    common::system::Assert::subclassOf(windowMediator, classOf<WindowMediator>());
    rows_[&windowId] = {&windowId, &windowType, &windowMediator};
}

const WindowTypeInfo* WindowIdMap::getInfo(const WindowId& windowId) const {
    const auto found = rows_.find(&windowId);
    return found == rows_.end() ? nullptr : &found->second;
}

const WindowTypeInfo& WindowIdMap::require(const WindowId& windowId) const {
    const WindowTypeInfo* info = getInfo(windowId);
    if (!info) throw ArgumentError("There is no window " + windowId.toString());
    return *info;
}

void WindowLayerController::open(const PathWindow& window, const PathWindow& from) {
    if (current_ && !isBusy()) {
        if (current_ != leaving_) dismiss(*current_, *currentId());
        if (!isBusy()) {
            current_.reset();
            chain_.clear();
        }
    }
    if (isBusy()) return from.id ? chain_.push_back(from) : waiting_.push_back(window);

    // Settled first, because the window may close or step back while it opens.
    from.id ? chain_.push_back(from) : chain_.clear();
    if (show(window)) dispatchEventAs<WindowEvent>(WindowEvent::OPENED, false, window.id);
}

void WindowLayerController::close(const WindowId& id, bool removeFromQueue) {
    if (!dismiss(*getMediator(id), id) || !removeFromQueue) return;
    // A window that was asked for twice does not come up again just after it was closed.
    if (chain_.empty() && !waiting_.empty() && waiting_.front().id == &id) waiting_.pop_front();
    chain_.clear();
    showNext();
}

bool WindowLayerController::back() {
    if (current_) dismiss(*current_, *currentId());
    showNext();
    return bool(current_);
}

void WindowLayerController::closeAll() {
    if (current_) current_->closeView();
    current_.reset();
    chain_.clear();
    waiting_.clear();
    dispatchEventAs<WindowEvent>(WindowEvent::CLOSED_ALL);
}

const WindowId* WindowLayerController::currentId() const {
    return current_ ? current_->id() : nullptr;
}

Ref<WindowData> WindowLayerController::currentData() const {
    return current_ ? current_->data() : nullptr;
}

Ref<WindowMediator> WindowLayerController::getMediator(const WindowId& id) const {
    return mediators_->getObject(idMap_->getMediatorType(id)).as<WindowMediator>();
}

bool WindowLayerController::isBusy() const {
    return current_ && current_->holdsLayer();
}

/// Answers whether the window has stayed open.
bool WindowLayerController::show(const PathWindow& window) {
    const Ref<WindowMediator> mediator = getMediator(*window.id);
    if (!mediator) return false;
    current_ = mediator;
    mediator->initialization(*window.id, *layer_, window.data, windowType_);
    // A window that fails to open must not block its layer.
    if (!guarded([&] { mediator->openView(); })) close(*window.id, true);
    return !mediator->closed();
}

/// Closes a window and announces it. Answers whether that has freed the layer.
bool WindowLayerController::dismiss(WindowMediator& window, const WindowId& id) {
    window.closeView();
    const ScopeExit announced([this, outer = std::exchange(leaving_, &window)] { leaving_ = outer; });
    dispatchEventAs<WindowEvent>(WindowEvent::CLOSED, false, id);
    if (current_ != &window || isBusy()) return false;
    current_.reset();
    return true;
}

void WindowLayerController::showNext() {
    if (current_ || isEmpty()) return;
    const PathWindow next = chain_.empty() ? waiting_.front() : chain_.back();
    chain_.empty() ? waiting_.pop_front() : chain_.pop_back();
    show(next);
}

void WindowLayerMap::map(const WindowType& windowType, ILayer& layer, WindowIdMap& idMap) {
    std::erase(controllers_, getLayer(windowType));
    controllers_.push_back(make<WindowLayerController>(layer, *mediators_, idMap, windowType));
}

Ref<WindowLayerController> WindowLayerMap::getLayer(const WindowType& windowType) const {
    for (const Ref<WindowLayerController>& controller : controllers_)
        if (controller->windowType() == windowType) return controller;
    return nullptr;
}

}
