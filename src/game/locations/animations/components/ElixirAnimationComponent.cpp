#include "game/locations/animations/components/ElixirAnimationComponent.h"

#include "game/csv/CSVMaps.h"
#include "game/locations/mediators/LocationGhost.h"
#include "game/modules/sounds/SoundManager.h"
#include "game/records/CardRecord.h"

namespace game::locations {

void ElixirAnimationComponent::describe(Describe<ElixirAnimationComponent>& type) {
    type.base<DefaultAnimationComponent, IAnimatable>()
        .inject("soundManager", &ElixirAnimationComponent::soundManager_)
        .inject("soundCsvMap", &ElixirAnimationComponent::soundCsvMap_);
}

void ElixirAnimationComponent::initialize() {
    DefaultAnimationComponent::initialize();
    const LocationCard& card = cast<LocationCard>(locationObject());
    const auto sounds = soundCsvMap_->getById(card.cardId());
    sound_ = sounds ? sounds->elixir : "";
    period_ = card.cardInfo().elixirProduction / 1000.0;
    elapsed_ = 0;
    setState("0", true);
    if (period_ > 0 && !as<LocationGhost>(&card)) juggler().add(this);
}

void ElixirAnimationComponent::deinitialize() {
    juggler().remove(this);
    DefaultAnimationComponent::deinitialize();
}

void ElixirAnimationComponent::advanceTime(double time) {
    elapsed_ += time;
    if (elapsed_ > period_) {
        elapsed_ = std::fmod(elapsed_, period_);
        if (!sound_.empty()) soundManager_->fx().play(sound_);
    }
    setState(std::to_string(toInt(elapsed_ / period_ * DELIM)), true);
}

}
