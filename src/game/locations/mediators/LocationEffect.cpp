/*
 * Scene objects that follow one timed event. An effect starts its animation in setContent, and the
 * animation's "complete" leads straight to dispose. A deploy gets its timer in initialize, so
 * setDeploy can come later, and passes the timer's "complete" on as its own without disposing of
 * itself.
 */
#include "game/locations/mediators/LocationEffect.h"

#include "game/locations/animations/Animation.h"
#include "game/locations/animations/AnimationComponent.h"
#include "game/locations/components/Arrival.h"
#include "game/locations/managers/LocationEffectManager.h"

namespace game::locations {

void LocationEffect::describe(Describe<LocationEffect>& type) {
    type.base<LocationObject>().inject("effectManager", &LocationEffect::effectManager_);
}

void LocationEffect::setContent(bool isBottom, const std::string& source) {
    isBottom_ = isBottom;
    animation().setup(source);
    animation().component()->addEventListener(Event::COMPLETE, {this, &LocationEffect::dispose});
}

void LocationEffect::dispose() {
    if (disposed()) return;
    // The list may have been all that held it.
    const Ref<LocationEffect> keepAlive = this;
    effectManager_->remove(*this);
    LocationObject::dispose();
}

void LocationDeploy::describe(Describe<LocationDeploy>& type) {
    type.base<LocationObject>();
}

void LocationDeploy::initialize() {
    addComponent<DeployTimerComponent>()->addEventListener(Event::COMPLETE, {this, &LocationDeploy::onComplete});
}

void LocationDeploy::setDeploy(int remainingTime, int totalTime, int ownerId) {
    // Finds the timer that initialize added, so the listener is already on it and a repeated call
    // reuses the same timer.
    requireComponent<DeployTimerComponent>().setTime(remainingTime, totalTime, ownerId);
}

}
