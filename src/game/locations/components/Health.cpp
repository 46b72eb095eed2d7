#include "game/locations/components/Health.h"

#include "game/locations/animations/effects/DamageEffectComponent.h"
#include "game/locations/components/healthBars/HealthBars.h"
#include "game/locations/mediators/LocationCard.h"
#include "game/records/CardRecord.h"

namespace game::locations {

void HealthComponent::describe(Describe<HealthComponent>& type) {
    type.base<LocationObjectComponent, IHealth>().inject("healthBars", &HealthComponent::healthBars_);
}

void HealthComponent::initialize() {
    LocationCard& card = locationCard();
    const auto bar = healthBars_->getInstanceBy(card.isUserOwner(), card.isBottom(), card.cardInfo().healthBarLength);
    if (bar) card.addComponent(bar);
    bar_ = bar;
}

void HealthComponent::deinitialize() {
    current_ = total_ = 0;
    bar_.reset();
}

void HealthComponent::setCurrentFromDamage(int value) {
    if (value < current_) {
        LocationObject& object = locationObject();
        object.requireComponent<DamageEffectComponent>().apply(object.isBottom());
    }
    change(current_, value, true);
}

void HealthComponent::change(int& member, int value, bool isDamage) {
    if (std::exchange(member, value) != value && bar_) bar_->setProgress(current_, total_, isDamage);
}

void LocationHealthBarManager::describe(Describe<LocationHealthBarManager>& type) {
    type.base<LocationManager>();
}

Ref<DefaultHealthBar> LocationHealthBarManager::getInstanceBy(bool isUser, bool isBottom, int healthBarLength) const {
    if (healthBarLength < HealthBarType::SMALL || healthBarLength > HealthBarType::KING) return nullptr;
    const bool isKing = healthBarLength == HealthBarType::KING;
    if (!isBottom) {
        if (isUser) return nullptr;
        if (isKing) return instantiate<RedKingHealthBar>();
        return instantiate<RedHealthBar>();
    }
    if (isKing) return instantiate<BlueKingHealthBar>();
    if (isUser) return instantiate<BlueUserHealthBar>();
    return instantiate<BlueHealthBar>();
}

}
