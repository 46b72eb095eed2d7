/*
 * Holds what units, buildings and spells share: the card record, level, owner and an optional
 * health component. Most questions are answered from the record, so setCard() has to run before
 * the card id, type or level data are read. Ownership is worked out by comparing the owner's id
 * with the user and the two players of the location.
 */
#include "game/locations/mediators/LocationCard.h"

#include "game/locations/Location.h"
#include "game/locations/components/Health.h"
#include "game/locations/components/Overlays.h"
#include "game/locations/support/LocationConverter.h"
#include "game/managers/user/UserManager.h"
#include "game/records/CardRecord.h"

namespace game::locations {

void LocationCard::describe(Describe<LocationCard>& type) {
    type.base<LocationObject>()
        .inject("userManager", &LocationCard::userManager_)
        .inject("cardRecordMap", &LocationCard::cardRecordMap_)
        .inject("location", &LocationCard::location_);
}

int LocationCard::cardId() const {
    return cardInfo_->id;
}

int LocationCard::actorType() const {
    return cardInfo_->actorType;
}

const CardLevelRecord& LocationCard::cardLevelInfo() const {
    return cardInfo_->getLevel(level_);
}

bool LocationCard::isUserOwner() const {
    return ownerId_ == userManager_->id;
}

bool LocationCard::isTop() const {
    return ownerId_ == location_->topPlayerId();
}

bool LocationCard::isBottom() const {
    return ownerId_ == location_->bottomPlayerId();
}

void LocationCard::setCard(int cardId, int level) {
    const Ref<CardRecord> record = cardRecordMap_->getById(cardId);
    // Thrown before any field changes, so an unknown id leaves the former card and level in place.
    if (!record) throw ArgumentError(formatString("there is no card {0}", cardId));
    cardInfo_ = record;
    level_ = level;
    setSize(record->size);
    showCollisionRadius(converter().fromServer(record->collisionRadius));
}

void LocationCard::showCollisionRadius(double radius) {
    requireComponent<CollisionRadiusComponent>().setRadius(radius);
}

void LocationCard::addHealth() {
    health_ = addComponent<HealthComponent>();
}

void LocationCard::setHealth(int hp, int maxHp) {
    // Health exists after addHealth() alone, so for an object without it this does nothing.
    if (!health_) return;
    health_->setTotal(maxHp);
    health_->setCurrent(hp);
}

void LocationCard::deinitialize() {
    // Afterwards the object has no card, and the accessors that read the record must wait for the
    // next setCard().
    cardInfo_.reset();
    health_.reset();
    level_ = ownerId_ = 0;
}

}
