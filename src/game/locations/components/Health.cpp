/*
 * Keeps an object's current and total hit points and passes each real change on to a health bar.
 * On initialisation the component asks the manager for a bar that fits the card's owner, side and
 * bar length, and adds it to the card as a component of its own. The setters then all go through
 * change(), which redraws only when the number differs. The manager keeps a table of bar classes,
 * filled once in its constructor, and makes a new bar from it at each request.
 */
#include "game/locations/components/Health.h"

#include "game/locations/animations/effects/DamageEffectComponent.h"
#include "game/locations/components/healthBars/HealthBars.h"
#include "game/locations/mediators/LocationCard.h"
#include "game/records/CardRecord.h"

using common::system::collection::DictionaryMap;

namespace game::locations {

void HealthComponent::describe(Describe<HealthComponent>& type) {
    type.base<LocationObjectComponent, IHealth>().inject("healthBars", &HealthComponent::healthBars_);
}

void HealthComponent::initialize() {
    LocationCard& card = locationCard();
    // bar_ is only a weak reference, so this local one keeps the new bar alive until the card has
    // been given it.
    const auto bar = healthBars_->getInstanceBy(card.isUserOwner(), card.isBottom(), card.cardInfo().healthBarLength);
    if (bar) card.addComponent(bar);
    bar_ = bar;
}

void HealthComponent::deinitialize() {
    current_ = total_ = 0;
    bar_.reset();
}

void HealthComponent::setCurrentFromDamage(int value) {
    // The comparison has to come before change(), which overwrites current_. From 100 to 80 the
    // object flashes; a repeated 80 neither flashes nor redraws.
    if (value < current_) {
        LocationObject& object = locationObject();
        object.requireComponent<DamageEffectComponent>().apply(object.isBottom());
    }
    change(current_, value, true);
}

void HealthComponent::change(int& member, int value, bool isDamage) {
    // The member already holds the new value when setProgress() reads both fields, whichever of
    // the two was passed in.
    if (std::exchange(member, value) != value && bar_) bar_->setProgress(current_, total_, isDamage);
}

void LocationHealthBarManager::describe(Describe<LocationHealthBarManager>& type) {
    type.base<LocationManager>();
}

LocationHealthBarManager::LocationHealthBarManager() : bars_(make<DictionaryMap>()) {
    // A user's object is always on the bottom side.
    for (int length = HealthBarType::SMALL; length <= HealthBarType::KING; ++length) {
        const bool isKing = length == HealthBarType::KING;
        bars_->map(length, true, true).setValue(isKing ? classOf<BlueKingHealthBar>() : classOf<BlueUserHealthBar>());
        bars_->map(length, true, false).setValue(isKing ? classOf<BlueKingHealthBar>() : classOf<BlueHealthBar>());
        bars_->map(length, false, false).setValue(isKing ? classOf<RedKingHealthBar>() : classOf<RedHealthBar>());
    }
}

Ref<DefaultHealthBar> LocationHealthBarManager::getInstanceBy(bool isUser, bool isBottom, int healthBarLength) const {
    const Ref<Class> barClass = bars_->map(healthBarLength, isBottom, isUser).value().as<Class>();
    // A length outside SMALL to KING, such as NONE, was never mapped, so it ends in the empty
    // result.
    return barClass ? as<DefaultHealthBar>(instantiate(*barClass).get()) : nullptr;
}

}
