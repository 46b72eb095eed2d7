/*
 * Passes what the battle says about an object's look on to the component that draws it. setup()
 * gets that component from the factory, attaches it to the object and initializes it; afterwards
 * the calls are forwarded, and with no component they draw nothing. The handle keeps its own copy
 * of state and alpha, and uses it to drop repeated values. dispose() returns the handle to its
 * starting values, and setup() begins with it, so one handle can serve many sources in turn.
 */
#include "game/locations/animations/Animation.h"

#include "game/locations/animations/AnimationProvider.h"
#include "game/locations/animations/components/SpellAreaComponents.h"
#include "game/locations/mediators/LocationCard.h"
#include "game/records/CardRecord.h"

namespace game::locations {

Animation::Animation(LocationObject& locationObject, AnimationFactory& factory)
    : locationObject_(locationObject), factory_(factory) {}

void Animation::setFactory(AnimationFactory& factory) {
    factory_ = factory;
}

void Animation::setup(std::string_view source) {
    dispose();
    component_ = factory_->instantiate(source);
    // The component must be attached before it is initialized, because initialieObject reads its
    // entity to find the battle object.
    locationObject_->addComponent(component_);
    component_->initialieObject(source, factory_->textureProvider(), factory_->layerFactory(), factory_->juggler());
    // Whatever state the component chose for itself, the next one set here must reach it.
    component_->setState(state_);
}

void Animation::setState(std::string_view newState, bool startOver, double timeScale) {
    if (newState == state_) return;
    // Going from "idle" to "walk" leaves "walk" in state_ and "idle" in previousState_.
    previousState_ = std::exchange(state_, std::string(newState));
    if (component_) component_->setState(state_, startOver, timeScale);
}

void Animation::setAlpha(double alpha) {
    if (std::exchange(alpha_, alpha) != alpha && component_) component_->setAlpha(alpha);
}

void Animation::play() {
    if (component_) component_->play();
}

void Animation::pause() {
    if (component_) component_->pause();
}

void Animation::stop() {
    if (component_) component_->stop();
}

void Animation::die() {
    if (component_) component_->die();
}

void Animation::directionTo(LocationObject& target) {
    if (component_) component_->directionTo(target);
}

void Animation::directionToPoint(Point point) {
    if (component_) component_->directionToPoint(point);
}

void Animation::fromTo(Point from, Point to) {
    if (component_) component_->fromTo(from, to);
}

void Animation::ratio(double value) {
    if (component_) component_->ratio(value);
}

void Animation::dispose() {
    alpha_ = 1;
    attackSpeedRatio_ = DEFAULT_ATTACK_SPEED_RATIO;
    state_.clear();
    previousState_.clear();
    // component_ is emptied before the release, so a call that comes back to this handle meanwhile
    // finds no component. The local Ref keeps the component alive until its dispose() returns.
    if (const Ref<AnimationComponent> released = std::exchange(component_, nullptr)) released->dispose();
}

void BuildingAnimation::attack(int enemyObjectId, std::optional<Point> targetCoords) {
    if (!component()) return;
    component()->attack(enemyObjectId, targetCoords);
    // The time scale is set after the attack, since a change of state during the attack writes a
    // time scale of its own.
    component()->setTimeScale(attackSpeedRatio());
}

DefaultSpellAnimationComponent* SpellAnimation::area() const {
    return as<DefaultSpellAnimationComponent>(component());
}

void SpellAnimation::setRadius(double radius) {
    radius_ = radius;
    if (auto* drawn = area()) drawn->setRadius(radius);
}

void SpellAnimation::setRemainingTime(double seconds) {
    remainingTime_ = seconds;
    if (auto* drawn = area()) drawn->setRemainingTime(seconds);
}

void SetupAnimation::setupAnimation(LocationCard& card) {
    // A source "knight" becomes "b_knight" for a card at the bottom and "r_knight" for the other
    // side.
    card.animation().setup(getSourceName(card.isBottom(), card.cardInfo().source));
}

}
