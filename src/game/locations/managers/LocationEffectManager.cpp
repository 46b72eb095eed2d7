/*
 * Creates effects from the factory, keeps them in the owned list and sets their content and place.
 * Callers give a source with a position, or a card whose position and side are used. The list is
 * emptied by the effects themselves, as each one's disposal calls back to be removed.
 */
#include "game/locations/managers/LocationEffectManager.h"

#include "game/csv/CSVMaps.h"
#include "game/locations/mediators/LocationCard.h"
#include "game/records/CardRecord.h"

namespace game::locations {

void LocationEffectManager::describe(Describe<LocationEffectManager>& type) {
    type.base<LocationManager>()
        .inject("factory", &LocationEffectManager::factory_)
        .inject("cards", &LocationEffectManager::cards_);
}

void LocationEffectManager::play(const std::string& source, Point positionFloat, bool isBottom) {
    LocationEffect& effect = effects_.keep(factory_->instantiate<LocationEffect>());
    effect.setContent(isBottom, source);
    effect.setPositionFloat(positionFloat);
}

void LocationEffectManager::playAt(const std::string& source, const LocationCard& card) {
    play(source, card.positionFloat(), card.isBottom());
}

/// The newest first. Each leaves the list through `remove`, from its own `dispose`.
void LocationEffectManager::deinitialize() {
    // The loop ends only because disposal shortens the list. The local reference keeps the effect
    // alive while its own entry is being removed.
    while (!collection().empty())
        Ref<LocationEffect>(collection().back())->dispose();
}

void LocationEffectManager::attack(const LocationCard& attacker) {
    const std::string& source = cards_->getByName(attacker.cardInfo().source)->attackEffect;
    // Blanks alone name no effect.
    if (source.find_first_not_of(" \t") != std::string::npos) playAt(source, attacker);
}

}
