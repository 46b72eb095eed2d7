#pragma once

#include "game/managers/windows/WindowData.h"
#include "game/view/layers/ILayers.h"

#include <deque>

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

/// The table of windows.
class WindowIdMap : public Object {
public:
    static void describe(Describe<WindowIdMap>& type) { type.base<>(); }

    void map(const Class& windowMediator, const WindowId& windowId, const WindowType& windowType);

    /// Null for a window without a row; the other two fail.
    const WindowTypeInfo* getInfo(const WindowId& windowId) const;
    const Class& getMediatorType(const WindowId& windowId) const { return *require(windowId).windowMediator; }
    const WindowType& getWindowType(const WindowId& windowId) const { return *require(windowId).windowType; }

private:
    const WindowTypeInfo& require(const WindowId& windowId) const;

    std::map<const WindowId*, WindowTypeInfo> rows_;
};

/// One window layer: its current window, the way back from it, and the requests that wait their turn. It dispatches
/// the `WindowEvent`s, whose listeners may come back into it.
///
/// A window that the other layer has closed, as its return path, stays current here until the next operation.
class WindowLayerController : public EventDispatcher {
public:
    WindowLayerController(ILayer& layer, IMediatorContext& mediators, WindowIdMap& idMap, const WindowType& windowType)
        : layer_(layer), mediators_(mediators), idMap_(idMap), windowType_(windowType) {}

    void open(const PathWindow& window, const PathWindow& from);
    void close(const WindowId& id, bool removeFromQueue);
    /// Answers whether another window has taken the place.
    bool back();
    void closeAll();

    WindowMediator* current() const { return current_.get(); }
    const WindowId* currentId() const;
    Ref<WindowData> currentData() const;
    const WindowType& windowType() const { return windowType_; }
    bool isEmpty() const { return !current_ && chain_.empty() && waiting_.empty(); }

    /// Made, with its view, on the first request.
    Ref<WindowMediator> getMediator(const WindowId& id) const;

private:
    using PathStack = std::vector<PathWindow>;
    using WindowQueue = std::deque<PathWindow>;

    bool isBusy() const;
    bool show(const PathWindow& window);
    bool dismiss(WindowMediator& window, const WindowId& id);
    void showNext();

    Weak<ILayer> layer_;
    Weak<IMediatorContext> mediators_;
    Weak<WindowIdMap> idMap_;
    const WindowType& windowType_;

    Weak<WindowMediator> current_;
    /// The windows that the player came through to the current one.
    PathStack chain_;
    WindowQueue waiting_;
    /// The window whose "closed" is being dispatched.
    const WindowMediator* leaving_ = nullptr;
};

class WindowLayerMap : public Object {
public:
    static void describe(Describe<WindowLayerMap>& type) { type.base<>(); }

    explicit WindowLayerMap(IMediatorContext& mediators) : mediators_(mediators) {}

    void map(const WindowType& windowType, ILayer& layer, WindowIdMap& idMap);
    /// Empty for a type without a layer.
    Ref<WindowLayerController> getLayer(const WindowType& windowType) const;
    const std::vector<Ref<WindowLayerController>>& collection() const { return controllers_; }

private:
    Weak<IMediatorContext> mediators_;
    std::vector<Ref<WindowLayerController>> controllers_;
};

}
