#pragma once

#include "host/Input.h"
#include "stage/events/Event.h"

#include <optional>
#include <vector>

namespace stage::input {

/// `Hover` is the mouse with no button down. A finger is `Stationary` in the events that other fingers cause.
enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

/// One finger, or the mouse. Its target is fixed from `Began` to `Ended`.
class Touch final : public virtual Object {
public:
    explicit Touch(int id) : id_(id) {}

    int id() const { return id_; }
    TouchPhase phase() const { return phase_; }
    /// Null once that object is gone.
    DisplayObject* target() const { return path_.empty() ? nullptr : path_.front().get(); }
    /// Whether the target is the object, or lay inside it when the touch began.
    bool isTouching(const DisplayObject& object) const;

    /// In stage units.
    Point position() const { return position_; }
    Point previousPosition() const { return previous_; }
    Point startPosition() const { return start_; }
    Point getLocation(const DisplayObject& space) const;
    /// By the host's clock, in seconds.
    double timestamp() const { return timestamp_; }
    /// It ended because the system took the finger away.
    bool isCancelled() const { return cancelled_; }

    /// Lets nested scrollers agree on which of them follows the finger: only the first to ask gets true.
    bool claim(const Object& claimant);
    bool isClaimed() const { return bool(claimant_); }
    /// Null while none has claimed it, or once that one is gone.
    const Object* claimant() const { return claimant_.get(); }

private:
    friend class TouchRouter;

    int id_;
    TouchPhase phase_ = TouchPhase::Hover;
    /// The target, then its parents.
    std::vector<Weak<DisplayObject>> path_;
    Point position_, previous_, start_;
    double timestamp_ = 0;
    bool cancelled_ = false;
    Weak<const Object> claimant_;
};

/// Bubbles from a touch's target to the stage, and carries all touches that there are. An object that the mouse has
/// just left gets one too, in which it finds no touch over itself.
class TouchEvent : public Event {
public:
    using Touches = std::vector<Ref<Touch>>;

    static constexpr std::string_view TOUCH = "touch";

    TouchEvent(std::string_view type, Touches touches, bool shiftKey = false, bool ctrlKey = false, bool bubbles = true)
        : Event(type, bubbles), touches_(std::move(touches)), shiftKey_(shiftKey), ctrlKey_(ctrlKey) {}

    /// The one that caused the event comes first.
    const Touches& touches() const { return touches_; }
    Touches getTouches(const DisplayObject& object, std::optional<TouchPhase> phase = {}) const;
    /// The first touch on the object or inside it, in that phase if one is given; null when there is none.
    Touch* getTouch(const DisplayObject& object, std::optional<TouchPhase> phase = {}) const;
    /// Whether a touch that has not ended is on the object.
    bool interactsWith(const DisplayObject& object) const;

    bool shiftKey() const { return shiftKey_; }
    bool ctrlKey() const { return ctrlKey_; }

private:
    Touches touches_;
    bool shiftKey_;
    bool ctrlKey_;
};

/// How a touch changes an object that is pressed like a button.
struct PressChange {
    /// Whether the finger that began on it is over it.
    bool down = false;
    /// Whether that finger has just lifted over it, with the object down, so that the press counts.
    bool pressed = false;
};

/// Follows the touches of the event that concern an object pressed like a button, which is `down` so far; nothing
/// when none does. A cancelled touch, or one that a scroller claimed, presses nothing.
std::optional<PressChange> followPress(const TouchEvent& event, const DisplayObject& object, bool down);

}
