/*
 * Creates, finds and ends the units, buildings and spells of a battle by their object id. A
 * registry per kind stores the actors, and the three kind managers add what is special to each:
 * effects and sounds, grid cells and events, or expiry. LocationActorManager stands in front,
 * picks the manager by the card's type and remembers that type for later lookups. An actor added
 * directly to a kind's manager is therefore not found through it.
 */
#include "game/locations/managers/ActorManagers.h"

#include "game/csv/CSVMaps.h"
#include "game/locations/Location.h"
#include "game/locations/animations/UnitAnimation.h"
#include "game/locations/components/Arrival.h"
#include "game/locations/fights/info/FightInfo.h"
#include "game/locations/managers/LocationEffectManager.h"
#include "game/locations/managers/LocationGeodataManager.h"
#include "game/locations/support/LocationConverter.h"
#include "game/modules/sounds/SoundManager.h"
#include "game/records/CardRecord.h"

namespace {

void traceRefusal(std::string_view kind, int id) {
    Log::debug(formatString("{0} {1} is already there", kind, id));
}

void traceMissing(std::string_view kind, int id) {
    Log::debug(formatString("{0} {1} is not there", kind, id));
}

/// An empty cell is played as it stands, and the sound service logs it.
void playDieSound(game::modules::SoundManager& sounds, const game::csv::CardSoundCSVMap& table, int cardId) {
    // A card without a row in the table dies silently.
    if (const auto row = table.getById(cardId)) sounds.getChannel(game::modules::Channel::FX).play(row->die);
}

}

namespace game::locations {

template <class Actor>
Actor* ActorRegistry<Actor>::add(const FightActor& actor, LocationObjectFactory& factory,
                                 const ILocationConverter& converter) {
    // Both refusals come before anything is made, so a refused record leaves the registry as it
    // was.
    const std::optional<Point> position = converter.receive(actor.coords);
    if (!position || find(actor.objectId)) return nullptr;

    const Ref<Actor> made = factory.instantiate<Actor>();
    try {
        made->setContent(actor.objectId, actor.id, actor.level, actor.ownerId);
    } catch (...) {
        // The actor is in neither container yet, so nothing else would dispose it before the error
        // travels on.
        made->dispose();
        throw;
    }
    made->setHealth(actor.hp, actor.maxHp);
    // Units and spells are entered here, so code that runs during the placing can already find
    // them by id. Buildings are entered only after it.
    if (held_ == Held::BeforePlacing) byId_[actor.objectId] = made.get();
    made->setPositionFloat(*position);
    if (held_ == Held::AfterPlacing) byId_[actor.objectId] = made.get();
    // The collection holds the lasting reference, while byId_ has bare pointers. An id must
    // therefore leave the map no later than its actor leaves the collection.
    collection_.push_back(made);
    return made.get();
}

template <class Actor>
Ref<Actor> ActorRegistry<Actor>::take(int id) {
    // This reference keeps the actor alive through both erasures. For an unknown id it is null,
    // and neither erasure finds anything.
    const Ref<Actor> actor = find(id);
    byId_.erase(id);
    std::erase(collection_, actor);
    return actor;
}

template <class Actor>
void ActorRegistry<Actor>::disposeAll() {
    byId_.clear();
    // The exchange empties the member before the first dispose, so code run by a dispose meets an
    // empty registry and can't change the vector being walked.
    for (const Ref<Actor>& actor : std::exchange(collection_, {}))
        actor->dispose();
}

void LocationUnitManager::describe(Describe<LocationUnitManager>& type) {
    type.base<LocationManager, ILocationUnitManager>()
        .inject("factory", &LocationUnitManager::factory_)
        .inject("converter", &LocationUnitManager::converter_)
        .inject("effectManager", &LocationUnitManager::effectManager_)
        .inject("soundManager", &LocationUnitManager::soundManager_)
        .inject("cardSoundCSVMap", &LocationUnitManager::cardSoundCSVMap_);
}

LocationUnit* LocationUnitManager::add(const FightActor& actor) {
    // The registry would refuse a taken id as well; testing it here lets the duplicate be logged.
    // A null from the registry below then means that the record has no valid place.
    if (getById(actor.objectId)) {
        traceRefusal("unit", actor.objectId);
        return nullptr;
    }
    LocationUnit* unit = units_.add(actor, *factory_, *converter_);
    if (!unit) return nullptr;
    unit->addComponent<SpawnAnimationComponent>();
    effectManager_->unitPick(*unit);
    return unit;
}

void LocationUnitManager::die(int objectId) {
    if (LocationUnit* unit = getById(objectId)) {
        // Effect, animation and sound all read the unit, so they must come before remove disposes
        // it.
        effectManager_->unitDie(*unit);
        unit->animation().die();
        playDieSound(*soundManager_, *cardSoundCSVMap_, unit->cardId());
    }
    // Also reached for an unknown id, which remove then logs.
    remove(objectId);
}

void LocationUnitManager::remove(int id) {
    if (const Ref<LocationUnit> unit = units_.take(id))
        unit->dispose();
    else
        traceMissing("unit", id);
}

void LocationUnitManager::removeAll() {
    units_.disposeAll();
}

std::vector<LocationUnit*>& LocationUnitManager::getByMovementType(int type, std::vector<LocationUnit*>& result) const {
    for (const Ref<LocationUnit>& unit : collection())
        if (unit->movementType() == type) result.push_back(unit.get());
    return result;
}

void ILocationBuildingManager::describe(Describe<ILocationBuildingManager>& type) {
    type.base<IEventListener>();
}

void LocationBuildingManager::describe(Describe<LocationBuildingManager>& type) {
    type.base<LocationManager, ILocationBuildingManager>()
        .inject("factory", &LocationBuildingManager::factory_)
        .inject("converter", &LocationBuildingManager::converter_)
        .inject("geodata", &LocationBuildingManager::geodata_)
        .inject("effectManager", &LocationBuildingManager::effectManager_)
        .inject("soundManager", &LocationBuildingManager::soundManager_)
        .inject("cardSoundCSVMap", &LocationBuildingManager::cardSoundCSVMap_);
}

LocationBuilding* LocationBuildingManager::add(const FightActor& actor) {
    LocationBuilding* building = buildings_.add(actor, *factory_, *converter_);
    if (!building) return nullptr;
    // Only the user's own buildings take up grid cells. vacate repeats this test and the same
    // area, and the two must stay in step.
    if (building->isUserOwner())
        geodata_->map(building->positionFloat(), building->size(), building->size(), *building);
    // Announced last, so listeners find the building by id, placed and mapped.
    dispatchEventAs<BuildingEvent>(BuildingEvent::ADD, false, building);
    return building;
}

void LocationBuildingManager::die(int objectId) {
    LocationBuilding* building = getById(objectId);
    if (!building) return;
    effectManager_->buildingDie(*building);
    building->animation().die();
    playDieSound(*soundManager_, *cardSoundCSVMap_, building->cardId());
    remove(objectId);
}

void LocationBuildingManager::remove(int id) {
    // Taking it out first means that listeners no longer find the id, and a nested remove of the
    // same id returns at once.
    const Ref<LocationBuilding> building = buildings_.take(id);
    if (!building) return;
    vacate(*building);
    guarded([&] { dispatchEventAs<BuildingEvent>(BuildingEvent::REMOVE, false, building); });
    // Disposal waits until after the event because listeners still work on the building: the
    // substrate manager strips its component then.
    building->dispose();
}

void LocationBuildingManager::removeAll() {
    if (collection().empty()) return;
    // Walks a copy, so changes to the collection during disposal can't upset the loop. The
    // collection itself stays filled until REMOVE_ALL has gone out; listeners then see buildings
    // that are already disposed and that getById no longer finds. No REMOVE is sent for the single
    // buildings.
    for (const Ref<LocationBuilding>& building : std::vector(collection())) {
        buildings_.forget(building->id());
        vacate(*building);
        building->dispose();
    }
    dispatchEventAs<BuildingEvent>(BuildingEvent::REMOVE_ALL);
    buildings_.emptyCollection();
}

void LocationBuildingManager::vacate(const LocationBuilding& building) {
    // Has to run before the building is disposed, while its owner, position and size can still be
    // read.
    if (building.isUserOwner()) geodata_->unmap(building.positionFloat(), building.size(), building.size());
}

void LocationBuildingManager::deinitialize() {
    // Unlike removeAll, this sends no event and leaves the grid alone. A later removeAll stops at
    // its empty check and so never reaches the reset geodata_.
    buildings_.disposeAll();
    geodata_.reset();
    converter_.reset();
}

void LocationSpellManager::describe(Describe<LocationSpellManager>& type) {
    type.base<LocationManager, IAnimatable>()
        .inject("factory", &LocationSpellManager::factory_)
        .inject("converter", &LocationSpellManager::converter_);
}

LocationSpell* LocationSpellManager::add(const FightActor& actor) {
    if (getById(actor.objectId)) {
        traceRefusal("spell", actor.objectId);
        return nullptr;
    }
    return spells_.add(actor, *factory_, *converter_);
}

void LocationSpellManager::remove(int id) {
    if (const Ref<LocationSpell> spell = spells_.take(id))
        spell->dispose();
    else
        traceMissing("spell", id);
}

void LocationSpellManager::removeAll() {
    spells_.disposeAll();
}

void LocationSpellManager::advanceTime(double time) {
    // Removing a spell changes the collection, so the loop only notes ids and the removal follows
    // afterwards. A spell whose time is exactly 0 goes in the same frame.
    expired_.clear();
    for (const Ref<LocationSpell>& spell : collection()) {
        spell->advanceTime(time);
        if (spell->remainingTime() <= 0) expired_.push_back(spell->id());
    }
    for (const int id : expired_)
        remove(id);
}

void LocationActorManager::describe(Describe<LocationActorManager>& type) {
    type.base<LocationManager>()
        .inject("buildingManager", &LocationActorManager::buildingManager_)
        .inject("unitManager", &LocationActorManager::unitManager_)
        .inject("spellManager", &LocationActorManager::spellManager_)
        .inject("cardRecordMap", &LocationActorManager::cardRecordMap_);
}

LocationCard* LocationActorManager::add(const FightActor& actor) {
    // actor.id names the card and actor.objectId the single object, so two units of one card share
    // the first but not the second. An object id can pass to another kind: if spell 7 has run out
    // and a unit arrives as 7, kinds_[7] changes from SPELL to UNIT.
    const Ref<CardRecord> card = cardRecordMap_->getById(actor.id);
    if (!card) return nullptr;
    LocationCard* made = nullptr;
    if (card->actorType == ActorType::UNIT) made = unitManager_->add(actor);
    if (card->actorType == ActorType::BUILDING) made = buildingManager_->add(actor);
    if (card->actorType == ActorType::SPELL) made = spellManager_->add(actor);
    // A refused duplicate leaves the id with the object that holds it, which can still be ended through it. A kind
    // that makes nothing leaves nothing under the id.
    if (made)
        kinds_[actor.objectId] = card->actorType;
    else if (card->actorType != ActorType::UNIT && card->actorType != ActorType::BUILDING &&
             card->actorType != ActorType::SPELL)
        kinds_.erase(actor.objectId);
    return made;
}

LocationCard* LocationActorManager::getById(int objectId) const {
    const auto kind = kinds_.find(objectId);
    if (kind == kinds_.end()) return nullptr;
    switch (kind->second) {
    case ActorType::UNIT: return unitManager_->getById(objectId);
    case ActorType::BUILDING: return buildingManager_->getById(objectId);
    case ActorType::SPELL: return spellManager_->getById(objectId);
    default: return nullptr;
    }
}

void LocationActorManager::die(int objectId, int) {
    // An id whose spell has already run out ends here, since the spell registry no longer finds
    // it.
    const LocationCard* actor = getById(objectId);
    if (!actor) return;
    switch (actor->actorType()) {
    case ActorType::UNIT: unitManager_->die(objectId); break;
    case ActorType::BUILDING: buildingManager_->die(objectId); break;
    // Spells have no death of their own to show; they are simply removed.
    case ActorType::SPELL: spellManager_->remove(objectId); break;
    default: break;
    }
    // The actor may be destroyed by now, so only the id is used from here on.
    kinds_.erase(objectId);
}

std::vector<LocationCard*> LocationActorManager::actors() const {
    std::vector<LocationCard*> all;
    // The map has no fixed order, so callers can't rely on one. Ids whose actor has gone are
    // skipped.
    for (const auto& [id, kind] : kinds_)
        if (LocationCard* actor = getById(id)) all.push_back(actor);
    return all;
}

}
