/*
 * Shows a collector's production as a numbered state, driven by a juggler. The card gives the
 * period at initialization, and each tick takes the scaled time since the last one off a
 * countdown, turns what is left into a state, and plays the sound when a period runs out. The
 * clock is reset both at the start and after each reading, so no stretch of time is counted twice.
 */
#include "game/locations/animations/components/ElixirAnimationComponent.h"

#include "game/csv/CSVMaps.h"
#include "game/locations/Location.h"
#include "game/locations/mediators/LocationGhost.h"
#include "game/modules/sounds/SoundManager.h"
#include "game/records/CardRecord.h"

namespace game::locations {

void ElixirAnimationComponent::describe(Describe<ElixirAnimationComponent>& type) {
    type.base<DefaultAnimationComponent, IAnimatable>()
        .inject("soundManager", &ElixirAnimationComponent::soundManager_)
        .inject("soundCsvMap", &ElixirAnimationComponent::soundCsvMap_)
        .inject("location", &ElixirAnimationComponent::location_);
}

/// A collector that produces nothing would sound every frame, so it stands still like a ghost.
void ElixirAnimationComponent::initialize() {
    DefaultAnimationComponent::initialize();
    const LocationCard& card = cast<LocationCard>(locationObject());
    period_ = card.cardInfo().elixirProduction / 1000.0;
    const auto sounds = soundCsvMap_->getById(card.cardId());
    sound_ = sounds ? sounds->elixir : "";
    setState("0", true);
    if (period_ > 0 && !as<LocationGhost>(&card)) juggler().add(this);
    timeLeft_ = 0;
    deltaTime_.reset();
    timeLeft_ += period_;
}

void ElixirAnimationComponent::deinitialize() {
    juggler().remove(this);
    DefaultAnimationComponent::deinitialize();
}

void ElixirAnimationComponent::advanceTime(double) {
    timeLeft_ -= deltaTime_.getTime(location_->timeScale());
    deltaTime_.reset();
    if (timeLeft_ < 0) {
        // Adding the period, not assigning it, keeps the overshoot: with a period of 8, -0.1
        // becomes 7.9.
        timeLeft_ += period_;
        if (!sound_.empty()) soundManager_->fx().play(sound_);
    }
    // With a period of 8 and 2 seconds left, 6 / 8 * 39 gives 29.25 before toInt.
    setState(std::to_string(toInt((period_ - timeLeft_) / period_ * DELIM)), true);
}

}
