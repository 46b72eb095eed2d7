#pragma once

#include "game/managers/windows/WindowId.h"

namespace game::managers {

/// The base of what a window is opened with.
class WindowData : public EventDispatcher {
public:
    static void describe(Describe<WindowData>& type);

    /// Copies the fields that the class describes.
    virtual Ref<WindowData> copy() const;
};

/// A window to show, and what to show it with. Without an id it stands for none.
struct PathWindow {
    const WindowId* id = nullptr;
    Ref<WindowData> data{};
};

/// As a return path, whatever window is current on that layer.
struct CurrentPathWindow {
    explicit CurrentPathWindow(const WindowType& type) : windowType(type) {}

    const WindowType& windowType;
};

}
