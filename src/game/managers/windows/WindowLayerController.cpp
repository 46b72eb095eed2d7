/*
 * Decides, per layer, whether a requested window shows at once or waits, and what follows when one
 * leaves. A table gives each window its mediator class and layer type; opening runs through
 * `show`, leaving through `dismiss`, and `checkQueue` then brings up the next entry. Events go out
 * in the middle of these steps and their listeners may call back in, so the code tests the layer's
 * state again after a dispatch instead of relying on what it saw before.
 */
#include "game/managers/windows/WindowLayerController.h"

#include "base/ScopeExit.h"
#include "common/system/Assert.h"
#include "game/view/layers/ILayers.h"
#include "game/view/windows/WindowMediator.h"

namespace game::managers {

void WindowIdMap::map(const Class& windowMediator, const WindowId& windowId, const WindowType& windowType) {
    common::system::Assert::subclassOf(windowMediator, classOf<WindowMediator>());
    // The key is the address of the id constant, not its text. Mapping the same window again
    // replaces its row.
    rows_[&windowId] = {&windowId, &windowType, &windowMediator};
}

const WindowTypeInfo* WindowIdMap::getInfo(const WindowId& windowId) const {
    const auto found = rows_.find(&windowId);
    return found == rows_.end() ? nullptr : &found->second;
}

namespace {

ArgumentError noWindow(const WindowId* windowId) {
    return ArgumentError("There is no window " + (windowId ? windowId->toString() : std::string("null")));
}

}

const WindowId& requireWindow(const WindowId* windowId) {
    if (!windowId) throw noWindow(windowId);
    return *windowId;
}

const WindowTypeInfo& WindowIdMap::require(const WindowId& windowId) const {
    const WindowTypeInfo* info = getInfo(windowId);
    if (!info) throw noWindow(&windowId);
    return *info;
}

void WindowLayerController::open(const WindowId& id, const Class& mediatorType, Ref<WindowData> data,
                                 const PathWindow& from) {
    if (!isBusy()) settleStale();
    // Tested again because settling announces a closing, and a listener may have opened a window
    // here meanwhile.
    if (isBusy()) {
        if (from.id) return pushPath(from);
        // A stack of its own keeps the request apart from the current chain: with [A, B] at the
        // head, requests C and D give [A, B], [C], [D].
        PathStack request;
        request.enqueue({&id, std::move(data)});
        return queue_.enqueue(std::move(request));
    }
    show(id, mediatorType, std::move(data), true);
    if (from.id) {
        pushPath(from);
    } else if (!queue_.isEmpty()) {
        queue_.dequeue();
    }
}

// With B opened from A and C waiting, the queue is [A], [C]: closing B drops [A], and `checkQueue`
// opens C. When `dismiss` answers false, the queue is left as it is.
void WindowLayerController::close(const WindowId& id, bool removeFromQueue) {
    if (!dismiss(*getMediator(idMap_->getMediatorType(id)), id) || !removeFromQueue) return;
    if (!queue_.isEmpty()) queue_.dequeue();
    checkQueue();
}

// Keeps the head stack, unlike `close`. After A, B and C were opened one from another the head is
// [A, B]; stepping back closes C, reopens B and leaves [A].
bool WindowLayerController::back() {
    if (const Ref<WindowMediator> window = current_.lock()) dismiss(*window, *window->id());
    checkQueue();
    return bool(current_);
}

void WindowLayerController::closeAll() {
    if (const Ref<WindowMediator> window = current_.lock()) window->closeView();
    // The layer must be empty before the dispatch, because the manager asks `isEmpty` while it
    // handles this event.
    current_.reset();
    queue_.clear();
    dispatchEventAs<WindowEvent>(WindowEvent::CLOSED_ALL);
}

const WindowId* WindowLayerController::currentId() const {
    return current_ ? current_->id() : nullptr;
}

Ref<WindowData> WindowLayerController::currentData() const {
    return current_ ? current_->data() : nullptr;
}

Ref<WindowMediator> WindowLayerController::getMediator(const Class& mediatorType) const {
    return mediators_->getObject(mediatorType).as<WindowMediator>();
}

/// Only a window on its layer holds it, also while it closes. One whose `onOpen` runs gives way to a request from
/// there.
bool WindowLayerController::isBusy() const {
    return current_ && !current_->closed();
}

/// Forgets a current window that the other layer has closed, with its chain.
void WindowLayerController::settleStale() {
    const Ref<WindowMediator> stale = current_.lock();
    if (!stale) return;
    // A listener of its "closed" may have opened another window here, which then holds the layer.
    if (stale.get() == leaving_)
        current_.reset();
    else if (!dismiss(*stale, *stale->id()))
        return;
    if (!queue_.isEmpty()) queue_.dequeue();
}

void WindowLayerController::pushPath(const PathWindow& from) {
    if (queue_.isEmpty()) queue_.enqueue({});
    queue_.peek()->enqueue(from);
}

void WindowLayerController::show(const WindowId& id, const Class& mediatorType, Ref<WindowData> data, bool announce) {
    const Ref<WindowMediator> mediator = getMediator(mediatorType);
    if (!mediator) return;
    // Set before the view opens, so that a failed opening can be undone by `close`: `dismiss`
    // forgets a window only if it is the current one.
    current_ = mediator;
    mediator->initialization(id, *layer_, std::move(data), windowType_);
    // A window that fails to open must not block its layer.
    if (!guarded([&] { mediator->openView(); })) close(id, true);
    // A window that is already closed again when `openView` returns is not announced.
    if (announce && !mediator->closed()) dispatchEventAs<WindowEvent>(WindowEvent::OPENED, false, &id);
}

bool WindowLayerController::dismiss(WindowMediator& window, const WindowId& id) {
    window.closeView();
    // Closings can nest through listeners, so the previous value is put back on leaving the scope,
    // also when a listener throws.
    const ScopeExit announced([this, outer = std::exchange(leaving_, &window)] { leaving_ = outer; });
    dispatchEventAs<WindowEvent>(WindowEvent::CLOSED, false, &id);
    // A listener may have put another window here, or reopened this one. The second case has the
    // same mediator, which only the busy test tells apart.
    if (current_ != &window || isBusy()) return false;
    current_.reset();
    return true;
}

void WindowLayerController::checkQueue() {
    PathStack* head = queue_.peek();
    if (!head) return;
    if (head->isEmpty()) {
        queue_.dequeue();
        return;
    }
    // Taken out by value first, since the `dequeue` below destroys the stack that `head` points
    // to.
    const PathWindow path = head->pop();
    if (head->isEmpty()) queue_.dequeue();
    // A listener of the closing may already have filled the layer; its window stays.
    if (!current_) show(*path.id, idMap_->getMediatorType(*path.id), path.data, false);
}

void WindowLayerMap::map(const WindowType& windowType, ILayer& layer, WindowIdMap& idMap) {
    // Keeps one controller per type. For a type without one `getLayer` gives null, which matches
    // no entry, so nothing is erased.
    std::erase(controllers_, getLayer(windowType));
    controllers_.push_back(make<WindowLayerController>(layer, *mediators_, idMap, windowType));
}

Ref<WindowLayerController> WindowLayerMap::getLayer(const WindowType& windowType) const {
    for (const Ref<WindowLayerController>& controller : controllers_)
        if (controller->windowType() == windowType) return controller;
    return nullptr;
}

}
