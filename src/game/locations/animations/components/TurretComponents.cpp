#include "game/locations/animations/components/TurretComponents.h"

#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/mediators/LocationObject.h"
#include "game/locations/support/DirectionSupport.h"
#include "game/utils/Math2.h"

namespace game::locations {

namespace {

constexpr double RECOIL_DELAY = 0.5;
constexpr double RECOIL_DISTANCE = 20;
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
    direction_ = 0;
    locationObject().isBottom() ? lookUp() : lookDown();
}

void TurretAnimationComponent::setDirection(int direction) {
    direction_ = direction;
    showState();
}

void TurretAnimationComponent::lookUp() {
    aimAt(locationObject().positionFloat() + Point{0, -1});
}

void TurretAnimationComponent::lookDown() {
    aimAt(locationObject().positionFloat() + Point{0, 1});
}

void TurretAnimationComponent::aimAt(std::optional<Point> target) {
    setDirection(target ? DirectionSupport::getDirectionPointToPoint(locationObject().positionFloat(), *target,
                                                                     direction_, threshold_)
                        : direction_);
}

void CannonAnimationComponent::describe(Describe<CannonAnimationComponent>& type) {
    type.base<TurretAnimationComponent, IAnimatable>();
}

void CannonAnimationComponent::showState() {
    setState(BuildingBehaviour::ATTACK.stateFor(direction()));
}

void CannonAnimationComponent::attack(int, std::optional<Point> targetCoords) {
    aimAt(targetCoords);
    elapsed_ = -RECOIL_DELAY;
    juggler().add(this);
}

void CannonAnimationComponent::advanceTime(double time) {
    elapsed_ = std::min(elapsed_ + time, animationTime_);
    if (elapsed_ < 0) return;
    const double angle = Math2::deg2rad(DirectionSupport::getDegByDirection(direction()));
    const Point offset = Point{-std::cos(angle), std::sin(angle)} * kickDistance();
    for (const std::string_view layer : {LocationLayer::SHADOW, LocationLayer::OBJECTS})
        if (DisplayObject* barrel = findElement(layer, TOP, TOP)) barrel->setPosition(offset);
    if (elapsed_ == animationTime_) juggler().remove(this);
}

double CannonAnimationComponent::kickDistance() const {
    const double progress = elapsed_ / animationTime_;
    return RECOIL_DISTANCE *
           (progress < KICK_SHARE ? progress / KICK_SHARE : easing::easeIn((1 - progress) / (1 - KICK_SHARE)));
}

void CannonAnimationComponent::deinitialize() {
    juggler().remove(this);
    TurretAnimationComponent::deinitialize();
}

void PVOAnimationComponent::describe(Describe<PVOAnimationComponent>& type) {
    type.base<CannonAnimationComponent>();
}

void TowerAnimationComponent::describe(Describe<TowerAnimationComponent>& type) {
    type.base<TurretAnimationComponent>();
}

TowerAnimationComponent::TowerAnimationComponent() : TurretAnimationComponent(DirectionSupport::THRESHOLD) {}

void TowerAnimationComponent::initialize() {
    behaviour_ = &UnitBehaviour::IDLE;
    TurretAnimationComponent::initialize();
    addEventListener(Event::COMPLETE, {this, &TowerAnimationComponent::onComplete});
}

void TowerAnimationComponent::showState() {
    setState(behaviour_->stateFor(direction()));
}

void TowerAnimationComponent::setBehaviour(const UnitBehaviour& behaviour) {
    if (std::exchange(behaviour_, &behaviour) != &behaviour) setState(behaviour.stateFor(direction()), true);
}

void TowerAnimationComponent::attack(int, std::optional<Point> targetCoords) {
    aimAt(targetCoords);
    setBehaviour(UnitBehaviour::ATTACK);
}

void TowerAnimationComponent::onComplete() {
    if (behaviour_ == &UnitBehaviour::ATTACK) idle();
}

}
