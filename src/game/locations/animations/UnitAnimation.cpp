/*
 * Turns a behaviour and a direction into a state name and a pace for the animation. Changes of
 * either pass through the private setBehaviour(), which sends a state on when something has
 * changed or when forced. An attack ends with the component's "complete", which brings the unit
 * back to idle.
 */
#include "game/locations/animations/UnitAnimation.h"

#include "game/locations/animations/AnimationComponent.h"
#include "game/locations/mediators/LocationObject.h"
#include "game/locations/support/DirectionSupport.h"

namespace game::locations {

UnitAnimation::UnitAnimation(LocationObject& locationObject, AnimationFactory& factory)
    : Animation(locationObject, factory) {
    setBehaviour(UnitBehaviour::IDLE, 0, true);
}

void UnitAnimation::setup(std::string_view source) {
    walkSpeedRatio_ = DEFAULT_WALK_SPEED_RATIO;
    setBehaviour(UnitBehaviour::IDLE, 0, true);
    Animation::setup(source);
    component()->addEventListener(Event::COMPLETE, {this, &UnitAnimation::onComplete});
    // Forced, because the behaviour and direction are already these and the newly set up component
    // would otherwise get no state from here.
    setBehaviour(UnitBehaviour::IDLE, 0, true);
}

void UnitAnimation::setBehaviour(const UnitBehaviour& behaviour, int direction, bool forse) {
    const bool changed = behaviour_->needChange(behaviour);
    if (changed) behaviour_ = &behaviour;
    const bool turned = std::exchange(direction_, direction) != direction;
    // Only a new behaviour asks to start over: turning from 3 to 4 while walking sends "w4" with
    // startOver false, so the step is kept.
    if (changed || turned || forse) setState(behaviour_->stateFor(direction_), changed, pace());
}

double UnitAnimation::pace() const {
    // A rush is neither walk nor idle, so it shares the attack's ratio.
    return isWalk() ? walkSpeedRatio_ : isIdle() ? DEFAULT_ANIMATION_RATIO : attackSpeedRatio();
}

void UnitAnimation::attack(int enemyObjectId, std::optional<Point> targetCoords) {
    setBehaviour(UnitBehaviour::ATTACK, targetCoords ? directionTowards(*targetCoords) : direction_, true);
    if (component()) component()->attack(enemyObjectId, targetCoords);
}

void UnitAnimation::onComplete() {
    if (behaviour_ == &UnitBehaviour::ATTACK) idle();
}

int UnitAnimation::directionTowards(Point point) const {
    return DirectionSupport::getDirectionPointToPoint(locationObject().positionFloat(), point, DirectionSupport::COUNT,
                                                      direction_);
}

void UnitAnimation::lookUp() {
    setDirection(directionTowards(locationObject().positionFloat() + Point{0, -1}));
}

void UnitAnimation::lookDown() {
    setDirection(directionTowards(locationObject().positionFloat() + Point{0, 1}));
}

void UnitAnimation::walkSpeed(double ratio) {
    walkSpeedRatio_ = ratio;
    // When the unit is not walking the ratio is just stored, and pace() hands it out at the next
    // walk.
    if (isWalk() && component()) component()->setTimeScale(ratio);
}

}
