/*
 * Moves a thrown object one tick along its way, aiming at wherever the target is now, and tells
 * the caller which phase it has reached.
 */
#include "game/locations/fights/shots/Flight.h"

#include "game/locations/animations/Animation.h"
#include "game/locations/mediators/LocationObject.h"
#include "game/locations/support/LocationConverter.h"
#include "game/utils/Math2.h"

namespace game::locations {

Flight::Phase Flight::advance(LocationObject& object, Point target, double time) {
    // The wait starts on the tick after arrival, so a delay of 0 ends on that next call.
    if (arrived) return (disposeDelay -= time) > 0 ? Phase::Waiting : Phase::Over;

    Animation& animation = object.animation();
    const Point from = object.positionFloat();
    const double step = speed * time, way = distance(from, target);
    // This also catches an object already at the target, where dividing by `way` below would be 0
    // / 0.
    if (speed <= 0 || step >= way) {
        arrived = true;
        animation.pause();
        return Phase::Arriving;
    }

    object.setPositionFloat(from + (target - from) * (step / way));
    const double progress = distance(start, object.positionFloat()) / distance(start, target);
    // The sine is 0 at both ends and 1 halfway. A target that moves back towards the start can
    // push progress past 1, and `abs` then keeps the arc from dipping.
    object.setZ(Math2::interpolate(startHeight, endHeight, progress) +
                std::abs(std::sin(Math2::PI * progress)) * arcHeight);
    animation.ratio(progress);
    animation.directionToPoint(target);
    animation.fromTo(start, target);
    return Phase::Flying;
}

}
