/*
 * Carries pointer input from the window to display objects. A press is hit-tested once and stored
 * in `pressed_` with its path, and its moves and its end follow that path wherever the finger
 * goes. A mouse with no button down gets a new Touch for each move, and `hovering_` keeps the last
 * one to tell what was left. Presses and releases reach the native stage as mouse events before
 * the touch event goes out.
 */
#include "stage/input/TouchRouter.h"

#include "base/Log.h"
#include "host/Clock.h"
#include "host/Host.h"
#include "stage/Engine.h"
#include "stage/display/Stage.h"
#include "stage/events/InputEvents.h"
#include "stage/input/Keyboard.h"

#include <algorithm>

namespace stage::input {

using Action = host::PointerInput::Action;

void TouchRouter::onPointer(const host::PointerInput& input) {
    const auto found = std::find_if(pressed_.begin(), pressed_.end(),
                                    [&](const Contact& contact) { return contact.touch->id() == input.id; });
    // An id that is not pressed can only begin a press or, for the mouse, hover. An Up without its
    // Down is dropped.
    if (found == pressed_.end()) {
        if (input.action == Action::Down) press(input);
        if (input.action == Action::Move && input.id == host::PointerInput::MOUSE) hover(input);
        return;
    }

    // A copy, because the erase below destroys the entry while release still needs its touch and
    // path.
    const Contact contact = *found;
    if (input.action == Action::Move) {
        update(*contact.touch, input, TouchPhase::Moved);
        return dispatch(contact.path, contact.touch, input.modifiers);
    }
    pressed_.erase(found);
    // Anything but Up ends the touch as cancelled, and so without a click. That includes a second
    // Down for the same id, which then begins a new touch.
    release(contact, input);
    // The window missed the end of the earlier press.
    if (input.action == Action::Down) press(input);
}

void TouchRouter::press(const host::PointerInput& input) {
    const Contact contact = aim(input, TouchPhase::Began);
    pressed_.push_back(contact);
    // Resets the keyboard's flag before any handler of this press runs; later, it would wipe what
    // they had caused.
    engine_.keyboard().onPress();
    dispatchMouse(MouseEvent::MOUSE_DOWN, contact.touch->position());
    dispatch(contact.path, contact.touch, input.modifiers);
}

void TouchRouter::release(const Contact& contact, const host::PointerInput& input) {
    Touch& touch = *contact.touch;
    update(touch, input, TouchPhase::Ended);
    touch.cancelled_ = input.action != Action::Up;
    // Before the touch is heard of, while what it landed on is still in its place.
    dispatchMouse(MouseEvent::MOUSE_UP, touch.position());
    if (!touch.cancelled_) dispatchMouse(MouseEvent::CLICK, touch.position());
    dispatch(contact.path, contact.touch, input.modifiers);
    engine_.keyboard().onRelease(touch);
}

void TouchRouter::hover(const host::PointerInput& input) {
    const Contact contact = aim(input, TouchPhase::Hover);
    updateCursor(*contact.touch);
    // Must come before `hovering_` is replaced, since leaveHovered takes the old touch from there.
    if (hovering_ && hovering_->target() != contact.touch->target()) leaveHovered(contact.touch, input.modifiers);
    hovering_ = contact.touch;
    dispatch(contact.path, contact.touch, input.modifiers);
}

void TouchRouter::leaveHovered(const Ref<Touch>& successor, host::Modifiers modifiers) {
    const Ref<Touch> left = std::exchange(hovering_, nullptr);
    Path path;
    // Only objects that the successor is not over are told. From an icon in a button to the panel
    // around both, the icon and the button get the event, but the panel does not.
    for (const Weak<DisplayObject>& object : left->path_)
        if (object && !(successor && successor->isTouching(*object))) path.emplace_back(object.get());
    dispatch(path, successor, modifiers);
}

void TouchRouter::onPointerLeft() {
    if (hovering_) leaveHovered(nullptr, {});
    engine_.nativeStage().dispatchEventWith(NativeStage::MOUSE_LEAVE);
}

void TouchRouter::onWheel(const host::WheelInput& input) {
    MouseEvent event(MouseEvent::WHEEL, {input.x, input.y}, input.notches);
    if (DisplayObject* target = engine_.hitTest(event.position())) target->dispatchEvent(event);
}

TouchRouter::Contact TouchRouter::aim(const host::PointerInput& input, TouchPhase phase) const {
    Contact contact{make<Touch>(input.id)};
    Touch& touch = *contact.touch;
    // With the position set beforehand, update finds the same point as the previous one, so a new
    // touch shows no movement.
    touch.start_ = touch.position_ = {input.x, input.y};
    update(touch, input, phase);
    for (DisplayObject* object = engine_.hitTest(touch.position_); object; object = object->parent()) {
        // The touch holds its path weakly and the contact holds it strongly, so a listener that
        // keeps the touch keeps no display object alive.
        touch.path_.emplace_back(object);
        contact.path.emplace_back(object);
    }
    return contact;
}

void TouchRouter::update(Touch& touch, const host::PointerInput& input, TouchPhase phase) const {
    touch.phase_ = phase;
    touch.previous_ = std::exchange(touch.position_, {input.x, input.y});
    // The clock counts milliseconds: 2500 becomes 2.5.
    touch.timestamp_ = engine_.host().clock().now() / 1000;
}

void TouchRouter::dispatch(const Path& path, const Ref<Touch>& cause, host::Modifiers modifiers) {
    TouchEvent::Touches touches;
    if (cause) touches.push_back(cause);
    for (const Contact& other : pressed_) {
        if (other.touch == cause) continue;
        // If the second of two fingers moves, the event lists that one as Moved, then the first as
        // Stationary. The touch objects are shared, so the mark stays until their own next input.
        other.touch->phase_ = TouchPhase::Stationary;
        touches.push_back(other.touch);
    }
    TouchEvent event(TouchEvent::TOUCH, std::move(touches), modifiers.shift, modifiers.ctrl);
    guarded([&] { EventDispatcher::dispatchAlong(path, event); });
}

void TouchRouter::dispatchMouse(std::string_view type, Point position) const {
    MouseEvent event(type, position);
    guarded([&] { engine_.nativeStage().dispatchEvent(event); });
}

/// Speaks up only when its own choice changes, so a cursor that the game has set stays until then.
void TouchRouter::updateCursor(const Touch& touch) {
    host::Cursor cursor = host::Cursor::Default;
    for (const Weak<DisplayObject>& object : touch.path_)
        if (object->useHandCursor()) cursor = host::Cursor::Hand;
    // Checked last, so that text input wins over a hand asked for by the target or a parent. Here
    // only the target itself counts.
    if (as<IFocusable>(touch.target())) cursor = host::Cursor::Text;
    if (std::exchange(cursor_, cursor) != cursor) engine_.host().window().setCursor(cursor);
}

}
