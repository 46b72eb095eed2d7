/*
 * Fills in units, buildings and spells once the server has named them. Each setContent() stores
 * the id and owner, then the card, and then what depends on the card, such as the animation,
 * before it tells listeners. Each class also makes its own kind of animation. Units add a movement
 * component, buildings can change level later, and spells count down their remaining time.
 */
#include "game/locations/mediators/LocationActors.h"

#include "game/locations/animations/UnitAnimation.h"
#include "game/locations/components/MoveComponent.h"
#include "game/locations/support/LocationConverter.h"
#include "game/records/CardRecord.h"

namespace game::locations {

void LocationUnit::describe(Describe<LocationUnit>& type) {
    type.base<LocationCard>();
}

Ref<Animation> LocationUnit::makeAnimation(AnimationFactory& factory) {
    return make<UnitAnimation>(*this, factory);
}

UnitAnimation& LocationUnit::animation() const {
    // The cast relies on makeAnimation() above, which builds a UnitAnimation for this class.
    return static_cast<UnitAnimation&>(LocationObject::animation());
}

int LocationUnit::movementType() const {
    return cardInfo().moveType;
}

void LocationUnit::setContent(int id, int unitId, int level, int ownerId) {
    setId(id);
    setOwner(ownerId);
    // The card comes before the steps below because cardInfo() has no record until it is set.
    changCardId(unitId, level);
    addHealth();
    move_ = addComponent<MoveComponent>();
    SetupAnimation::setupAnimation(*this);
    // Units of the bottom player face up the board and those of the top player face down, so the
    // sides look towards each other. With any other owner the animation stays as the setup left
    // it.
    if (isBottom()) {
        animation().idle();
        animation().lookUp();
    } else if (isTop()) {
        animation().idle();
        animation().lookDown();
    }
    dispatchEventAs<LocationUnitEvent>(LocationUnitEvent::CHANGE, false, this);
    announceMove();
}

void LocationUnit::deinitialize() {
    move_.reset();
    LocationCard::deinitialize();
}

void LocationBuilding::describe(Describe<LocationBuilding>& type) {
    type.base<LocationCard>();
}

Ref<Animation> LocationBuilding::makeAnimation(AnimationFactory& factory) {
    return make<BuildingAnimation>(*this, factory);
}

void LocationBuilding::setContent(int objectId, int cardId, int level, int ownerId) {
    setId(objectId);
    setOwner(ownerId);
    changeCardId(cardId, level);
    addHealth();
    announceMove();
}

void LocationBuilding::changeCardId(int cardId, int level) {
    setCard(cardId, level);
    showLevel();
}

void LocationBuilding::setLevel(int level) {
    // An unchanged level causes neither a new animation setup nor a CHANGE event, whereas
    // changeCardId() always causes both.
    if (level == this->level()) return;
    storeLevel(level);
    showLevel();
}

void LocationBuilding::showLevel() {
    SetupAnimation::setupAnimation(*this);
    dispatchEventAs<LocationBuildingEvent>(LocationBuildingEvent::CHANGE, false, this);
}

bool LocationBuilding::availableToLevelUp() const {
    // With a highest level of 5, level 4 can still rise and level 5 cannot.
    return level() < cardInfo().getMaxLevel();
}

void LocationSpell::describe(Describe<LocationSpell>& type) {
    type.base<LocationCard>();
}

Ref<Animation> LocationSpell::makeAnimation(AnimationFactory& factory) {
    return make<SpellAnimation>(*this, factory);
}

SpellAnimation& LocationSpell::spellAnimation() const {
    return static_cast<SpellAnimation&>(animation());
}

void LocationSpell::setContent(int objectId, int cardId, int level, int ownerId) {
    setId(objectId);
    setOwner(ownerId);
    setCard(cardId, level);
    // Converted from the record's milliseconds, since advanceTime() subtracts its own time from
    // this value directly.
    remainingTime_ = cardLevelInfo().duration / MILLISECONDS;
    animation().setup(cardInfo().source);
    spellAnimation().setRadius(converter().fromServer(cardInfo().effectRadius));
    dispatchEventAs<LocationObjectEvent>(LocationObjectEvent::CHANGE, false, this);
}

void LocationSpell::advanceTime(double time) {
    // The value is not held at zero, so it turns negative if time goes on after the spell has run
    // out.
    remainingTime_ -= time;
    spellAnimation().setRemainingTime(remainingTime_);
}

}
