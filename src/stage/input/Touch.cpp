/*
 * Tells which touches of an event concern an object, and turns them into the state of a button.
 * Membership comes from the path that the touch recorded when it was aimed, not from where the
 * finger is now. So followPress checks the bounds itself, while its caller keeps `down` from one
 * event to the next.
 */
#include "stage/input/Touch.h"

#include "stage/display/DisplayObject.h"

#include <algorithm>

namespace stage::input {
namespace {

auto touching(const DisplayObject& object, std::optional<TouchPhase> phase) {
    return [&object, phase](const Ref<Touch>& touch) {
        return touch->isTouching(object) && (!phase || touch->phase() == phase);
    };
}

}

bool Touch::isTouching(const DisplayObject& object) const {
    return std::find(path_.begin(), path_.end(), &object) != path_.end();
}

Point Touch::getLocation(const DisplayObject& space) const {
    return space.globalToLocal(position_);
}

// The claim is weak: once the claimant is gone, the next to ask gets the touch. The holder may ask
// again and still gets true.
bool Touch::claim(const Object& claimant) {
    if (!claimant_) claimant_ = claimant;
    return claimant_ == &claimant;
}

TouchEvent::Touches TouchEvent::getTouches(const DisplayObject& object, std::optional<TouchPhase> phase) const {
    Touches found;
    std::copy_if(touches_.begin(), touches_.end(), std::back_inserter(found), touching(object, phase));
    return found;
}

Touch* TouchEvent::getTouch(const DisplayObject& object, std::optional<TouchPhase> phase) const {
    const auto found = std::find_if(touches_.begin(), touches_.end(), touching(object, phase));
    return found == touches_.end() ? nullptr : found->get();
}

bool TouchEvent::interactsWith(const DisplayObject& object) const {
    return std::any_of(touches_.begin(), touches_.end(), [&](const Ref<Touch>& touch) {
        return touch->phase() != TouchPhase::Ended && touch->isTouching(object);
    });
}

std::optional<PressChange> followPress(const TouchEvent& event, const DisplayObject& object, bool down) {
    const Touch* touch = event.getTouch(object);
    if (!touch) return std::nullopt;
    // A finger that slid off still touches the object by its path, so only the bounds can tell.
    const bool over = object.localBounds().contains(touch->getLocation(object));
    switch (touch->phase()) {
    case TouchPhase::Began: return PressChange{true, false};
    case TouchPhase::Moved: return PressChange{over, false};
    case TouchPhase::Ended: return PressChange{false, down && over && !touch->isCancelled() && !touch->isClaimed()};
    // Hovering and stationary touches leave the caller's state as it was.
    default: return std::nullopt;
    }
}

}
