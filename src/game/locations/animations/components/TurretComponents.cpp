/*
 * Turns the movable part of a building toward a target and shows its attack. The shared base
 * derives a direction from the present one and a target point, and the subclasses turn it into a
 * display state. A cannon then runs a delay and a recoil on the juggler's ticks, while a tower
 * plays an attack state and falls back to idle on the "complete" event. Both keep their facing in
 * the base's `direction_`, which must be current before the next facing is worked out.
 */
#include "game/locations/animations/components/TurretComponents.h"

#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/mediators/LocationObject.h"
#include "game/locations/support/DirectionSupport.h"
#include "game/utils/Math2.h"

namespace game::locations {

namespace {

/// The share of the recoil's time in which the barrel goes back; it returns in the rest.
constexpr double KICK_SHARE = 0.1;
/// The id of the layers that turn, and the name of the element on each.
constexpr std::string_view TOP = "top";

}

void TurretAnimationComponent::describe(Describe<TurretAnimationComponent>& type) {
    type.base<DefaultAnimationComponent>();
}

void TurretAnimationComponent::initialize() {
    DefaultAnimationComponent::initialize();
    // The rest pose sets the direction to 0, and the look that follows measures its turn from
    // there. In the other order the pose would undo the look.
    showRest();
    locationObject().isBottom() ? lookUp() : lookDown();
}

void TurretAnimationComponent::lookUp() {
    setDirection(facingToward(locationObject().positionFloat() + Point{0, -1}));
}

void TurretAnimationComponent::lookDown() {
    setDirection(facingToward(locationObject().positionFloat() + Point{0, 1}));
}

int TurretAnimationComponent::facingToward(std::optional<Point> target) const {
    return target ? DirectionSupport::getDirectionPointToPoint(locationObject().positionFloat(), *target,
                                                               directionsCount(), direction_, threshold_)
                  : direction_;
}

void CannonAnimationComponent::describe(Describe<CannonAnimationComponent>& type) {
    type.base<TurretAnimationComponent, IAnimatable>();
}

void CannonAnimationComponent::showRest() {
    timeLeft_ = delayLeft_ = 0;
    shadowTurret_ = findElement(LocationLayer::SHADOW, TOP, TOP);
    turret_ = findElement(LocationLayer::OBJECTS, TOP, TOP);
    setBehaviour(0, true);
}

void CannonAnimationComponent::deinitialize() {
    juggler().remove(this);
    TurretAnimationComponent::deinitialize();
    shadowTurret_.reset();
    turret_.reset();
}

// `forse` matters when the number has not changed: the rest pose asks for 0 while `direction_` may
// already be 0, and without it no state would be set.
void CannonAnimationComponent::setBehaviour(int direction, bool forse) {
    if (direction == direction_ && !forse) return;
    direction_ = direction;
    setState(BuildingBehaviour::ATTACK.stateFor(direction));
}

/// A new attack starts the delay and the recoil again from where the barrel is.
void CannonAnimationComponent::attack(int, std::optional<Point> targetCoords) {
    setBehaviour(facingToward(targetCoords), true);
    timeLeft_ = animationTime_;
    delayLeft_ = animationDelay_;
    juggler().add(this);
}

// While the delay runs the barrel is left alone. With the delay of 0.5, a first tick of 0.6 leaves
// -0.1, so 0.1 seconds go to the recoil at once.
void CannonAnimationComponent::advanceTime(double time) {
    if (delayLeft_ > 0) {
        delayLeft_ -= time;
        if (delayLeft_ > 0) return;
        // The recoil takes the rest of the tick.
        time = -std::exchange(delayLeft_, 0);
    }
    timeLeft_ = std::max(0.0, timeLeft_ - time);
    const double elapsed = animationTime_ - timeLeft_, kick = animationTime_ * KICK_SHARE;
    // The kick is linear and the return follows the cube of the time left. With a recoil of 1
    // second, the barrel is 10 out at 0.05 elapsed, 20 at 0.1, and 2.5 when 0.45 is left (0.5
    // cubed, times 20). At the end the ratio is 0, which puts it back exactly.
    placeTurret(RECOIL_DISTANCE * (elapsed < kick ? elapsed / kick : easeIn(timeLeft_ / (animationTime_ - kick))));
    if (timeLeft_ == 0) juggler().remove(this);
}

void CannonAnimationComponent::placeTurret(double distance) {
    const double angle = Math2::deg2rad(DirectionSupport::getDegByDirection(direction_));
    // The y axis points down, so the barrel points along (cos, -sin) and the offset is the
    // reverse: at 90 degrees and a distance of 20 it is about (0, 20). The position is set, not
    // added to, so ticks do not accumulate.
    const Point offset = Point{-std::cos(angle), std::sin(angle)} * distance;
    for (DisplayObject* element : {shadowTurret_.get(), turret_.get()})
        if (element) element->setPosition(offset);
}

void PVOAnimationComponent::describe(Describe<PVOAnimationComponent>& type) {
    type.base<CannonAnimationComponent>();
}

void TowerAnimationComponent::describe(Describe<TowerAnimationComponent>& type) {
    type.base<TurretAnimationComponent>();
}

/// It passes no threshold, and so holds by the default one.
TowerAnimationComponent::TowerAnimationComponent() : TurretAnimationComponent(NaN) {}

void TowerAnimationComponent::setBehaviour(const UnitBehaviour& behaviour, int direction, bool forse) {
    // Both comparisons must come before the fields are overwritten. Behaviours are compared by
    // address, so they have to be the shared `UnitBehaviour` constants.
    const bool newBehaviour = behaviour_ != &behaviour, newDirection = direction_ != direction;
    behaviour_ = &behaviour;
    direction_ = direction;
    if (behaviour_ == &UnitBehaviour::ATTACK)
        addEventListener(Event::COMPLETE, {this, &TowerAnimationComponent::onComplete});
    if (newBehaviour || newDirection || forse) setState(behaviour.stateFor(direction), newBehaviour);
}

void TowerAnimationComponent::attack(int, std::optional<Point> targetCoords) {
    setBehaviour(UnitBehaviour::ATTACK, facingToward(targetCoords), true);
}

void TowerAnimationComponent::onComplete() {
    // The listener outlives the attack, so a "complete" that arrives during another behaviour is
    // ignored here. Going idle keeps the direction of the last shot.
    if (behaviour_ == &UnitBehaviour::ATTACK) idle();
}

}
