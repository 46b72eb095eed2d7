#pragma once

#include "host/Window.h"
#include "stage/input/Touch.h"

namespace stage::input {

/// Turns the window's pointer input into touch and mouse events, at once.
class TouchRouter final : public virtual Object {
public:
    explicit TouchRouter(Engine& engine) : engine_(engine) {}

    void onPointer(const host::PointerInput& input);
    void onWheel(const host::WheelInput& input);
    void onPointerLeft();

private:
    using Path = std::vector<Ref<EventDispatcher>>;

    struct Contact {
        Ref<Touch> touch;
        /// Keeps the target and its parents until the touch ends, even if they leave the stage.
        Path path;
    };

    void press(const host::PointerInput& input);
    void release(const Contact& contact, const host::PointerInput& input);
    void hover(const host::PointerInput& input);
    void leaveHovered(const Ref<Touch>& successor, host::Modifiers modifiers);

    Contact aim(const host::PointerInput& input, TouchPhase phase) const;
    void update(Touch& touch, const host::PointerInput& input, TouchPhase phase) const;
    void dispatch(const Path& path, const Ref<Touch>& cause, host::Modifiers modifiers);
    void dispatchMouse(std::string_view type, Point position) const;
    void updateCursor(const Touch& touch);

    Engine& engine_;
    std::vector<Contact> pressed_;
    Ref<Touch> hovering_;
    host::Cursor cursor_ = host::Cursor::Default;
};

}
