#pragma once

#include "game/managers/windows/WindowData.h"

namespace game::view {
class ILayers;
class ViewContext;
class WindowMediator;
}

namespace game::managers {

class WindowIdMap;
class WindowLayerController;
class WindowLayerMap;
class WindowsContext;

/// Opens and closes the windows, and dispatches the `WindowEvent`s of both layers. A layer shows one window at a time.
/// An id that has no row in the table is refused with an error.
class WindowsManager : public EventDispatcher, public IConfigurable {
public:
    static void describe(Describe<WindowsManager>& type);

    /// The layers are bound to the window types by the window table's configuration, not here.
    WindowsManager(ViewContext& viewContext, ILayers& layers);

    void config(IContext& context) override;

    bool isOpen(const WindowId& id) const {
        return currentOn(WindowType::WINDOWS, id) || currentOn(WindowType::POPUP, id);
    }
    // Null while the layer has none.
    const WindowId* getCurrentId(const WindowType& windowType) const;
    Ref<WindowData> getCurrentData(const WindowType& windowType) const;

    /// On a busy layer the request waits its turn. With `from`, that window closes and this one opens at once; stepping
    /// back reopens it. A `from` without an id is no return path.
    void open(const WindowId& id, Ref<WindowData> data = nullptr, PathWindow from = {});
    void open(const WindowId& id, Ref<WindowData> data, const WindowMediator& from);
    void open(const WindowId& id, Ref<WindowData> data, CurrentPathWindow from);

    /// Open or not; made, with its view, on the first request.
    WindowMediator* getWindow(const WindowId& id) const;

    /// Leaves the window and drops the head of its layer's queue (its way back, or the oldest request that waits); the
    /// next request that waits then opens.
    void close(const WindowId& id, bool removeFromQueue = true);
    /// Steps back on that window's layer, whichever window is current there.
    void back(const WindowId& id);
    /// Answers whether another window has taken the place.
    bool backByType(const WindowType& windowType);
    /// Whether the layer has a current window.
    bool hasQueue(const WindowType& windowType) const { return getCurrentId(windowType) != nullptr; }
    /// Also drops the requests that wait. No "closed" is dispatched.
    void closeAll(const WindowType& windowType);
    void closeAll();

private:
    bool currentOn(const WindowType& windowType, const WindowId& id) const { return getCurrentId(windowType) == &id; }
    Ref<WindowLayerController> layerOf(const WindowId& id) const;
    void forward(WindowEvent& event);

    Ref<WindowsContext> context_;
    Ref<WindowLayerMap> layerMap_;
    Ref<WindowIdMap> idMap_;
};

}
