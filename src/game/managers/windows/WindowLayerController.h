#pragma once

#include "game/managers/windows/WindowData.h"
#include "game/view/layers/ILayers.h"

namespace game::view {
class ILayer;
class WindowMediator;
}

namespace game::managers {

struct WindowTypeInfo {
    const WindowId* windowId;
    const WindowType* windowType;
    const Class* windowMediator;
};

/// The window itself; no window at all is refused as one that the table has no row for.
const WindowId& requireWindow(const WindowId* windowId);

/// The table of windows.
class WindowIdMap : public Object {
public:
    static void describe(Describe<WindowIdMap>& type) { type.base<>(); }

    void map(const Class& windowMediator, const WindowId& windowId, const WindowType& windowType);

    /// These two fail for a window without a row.
    const Class& getMediatorType(const WindowId& windowId) const { return *require(windowId).windowMediator; }
    const WindowType& getWindowType(const WindowId& windowId) const { return *require(windowId).windowType; }
    /// Null for a window without a row.
    const WindowTypeInfo* getInfo(const WindowId& windowId) const;

private:
    const WindowTypeInfo& require(const WindowId& windowId) const;

    std::map<const WindowId*, WindowTypeInfo> rows_;
};

/// One window layer: its current window and its queue of stacks, the way back and the requests that wait their turn.
/// It dispatches the `WindowEvent`s, whose listeners may come back into it.
///
/// A window that the other layer has closed, as its return path, stays current here, closed, until this layer's next
/// open, back or close-all.
class WindowLayerController : public EventDispatcher {
public:
    WindowLayerController(ILayer& layer, IMediatorContext& mediators, WindowIdMap& idMap, const WindowType& windowType)
        : layer_(layer), mediators_(mediators), idMap_(idMap), windowType_(windowType) {}

    /// A `from` without an id is no return path.
    void open(const WindowId& id, const Class& mediatorType, Ref<WindowData> data, const PathWindow& from);
    void close(const WindowId& id, bool removeFromQueue);
    const WindowId* currentId() const;
    Ref<WindowData> currentData() const;
    const WindowType& windowType() const { return windowType_; }
    /// Answers whether a window was reopened from the queue.
    bool back();
    void closeAll();
    bool isEmpty() const { return !current_ && queue_.isEmpty(); }

    /// The one mediator of that class, made with its view on the first request.
    Ref<WindowMediator> getMediator(const Class& mediatorType) const;

private:
    bool isBusy() const;
    void settleStale();
    void pushPath(const PathWindow& from);
    void show(const WindowId& id, const Class& mediatorType, Ref<WindowData> data, bool announce);
    /// Closes the view and announces it; the layer forgets the window when it is still the current one.
    bool dismiss(WindowMediator& window, const WindowId& id);
    void checkQueue();

    Weak<ILayer> layer_;
    Weak<IMediatorContext> mediators_;
    Weak<WindowIdMap> idMap_;
    WindowQueue queue_;
    Weak<WindowMediator> current_;
    const WindowType& windowType_;
    /// The window whose "closed" is being dispatched: an open from a listener forgets it without a second "closed".
    const WindowMediator* leaving_ = nullptr;
};

class WindowLayerMap : public Object {
public:
    static void describe(Describe<WindowLayerMap>& type) { type.base<>(); }

    explicit WindowLayerMap(IMediatorContext& mediators) : mediators_(mediators) {}

    void map(const WindowType& windowType, ILayer& layer, WindowIdMap& idMap);
    /// Empty for a type without a layer.
    Ref<WindowLayerController> getLayer(const WindowType& windowType) const;
    /// A new list, in no set order.
    std::vector<Ref<WindowLayerController>> collection() const { return controllers_; }

private:
    Weak<IMediatorContext> mediators_;
    std::vector<Ref<WindowLayerController>> controllers_;
};

}
