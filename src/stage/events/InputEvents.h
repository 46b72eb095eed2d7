#pragma once

#include "host/Input.h"
#include "stage/events/Event.h"

namespace stage::events {

/// Goes to the native stage and then, unless its default is prevented, to the stage. A text entry with the focus keeps
/// the keys that it uses.
class KeyboardEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    explicit KeyboardEvent(const host::KeyInput& input) : Event(input.down ? KEY_DOWN : KEY_UP), input_(input) {}

    /// See `host::key`.
    int keyCode() const { return input_.code; }
    char32_t charCode() const { return input_.character; }
    bool ctrlKey() const { return input_.modifiers.ctrl; }
    bool altKey() const { return input_.modifiers.alt; }
    bool shiftKey() const { return input_.modifiers.shift; }
    const host::KeyInput& input() const { return input_; }

private:
    host::KeyInput input_;
};

/// The first three go to the native stage for every press, whatever it lands on. "wheel" bubbles up from the object
/// under the pointer.
class MouseEvent : public Event {
public:
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_UP = "mouseUp";
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view WHEEL = "wheel";

    MouseEvent(std::string_view type, Point position, double notches = 0)
        : Event(type, true), position_(position), notches_(notches) {}

    /// In stage units.
    Point position() const { return position_; }
    /// Positive scrolls down.
    double notches() const { return notches_; }

private:
    Point position_;
    double notches_;
};

}
