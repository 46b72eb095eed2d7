/*
 * Two managers follow the same registry of buildings and keep separate tallies. One counts
 * standing towers of both kinds together, which the step clock compares to decide on extra time;
 * the other keeps side towers and kings apart, to work out the stars. Both look at the tower type
 * and ignore other buildings.
 */
#include "game/locations/fights/TowerManagers.h"

#include "game/Sounds.h"
#include "game/configurations/Configuration.h"
#include "game/locations/Location.h"
#include "game/locations/layers/LayerManagers.h"
#include "game/locations/managers/ActorManagers.h"
#include "game/modules/sounds/SoundManager.h"
#include "game/records/CardRecord.h"

namespace game::locations {

namespace {

constexpr int SIDE_TOWERS = 2;

// Needs an event that carries a building. That holds during `REMOVE` too, since the building is
// still whole then.
int towerType(const BuildingEvent& event) {
    return event.building()->cardInfo().vantorTowerType;
}

// Uses `find` because `[]` would add an entry for any player asked about, and cannot be used on a
// const map. A player without an entry counts as 0.
int countOf(const std::map<int, int>& counts, int ownerId) {
    const auto found = counts.find(ownerId);
    return found == counts.end() ? 0 : found->second;
}

}

void LocationTowersManager::describe(Describe<LocationTowersManager>& type) {
    type.base<LocationManager>()
        .inject("buildings", &LocationTowersManager::buildings_)
        .inject("shakeManager", &LocationTowersManager::shakeManager_);
}

void LocationTowersManager::initialize() {
    listen(*buildings_, BuildingEvent::ADD, {this, &LocationTowersManager::onAdd});
    listen(*buildings_, BuildingEvent::REMOVE, {this, &LocationTowersManager::onRemove});
}

void LocationTowersManager::onAdd(const BuildingEvent& event) {
    const int type = towerType(event);
    if (type == VantorTowerType::TOWER || type == VantorTowerType::KING) ++counts_[event.building()->ownerId()];
}

void LocationTowersManager::onRemove(const BuildingEvent& event) {
    const int type = towerType(event);
    if (type != VantorTowerType::TOWER && type != VantorTowerType::KING) return;
    // Relies on an earlier `ADD` for the same tower, with the same owner; nothing stops the count
    // at 0.
    --counts_[event.building()->ownerId()];
    shakeManager_->shake();
}

int LocationTowersManager::getVantorTowerCount(int ownerId) const {
    return countOf(counts_, ownerId);
}

int LocationTowersManager::getRemainingVantorTower(int ownerId) const {
    // If the configured total is 3 and 2 still stand, the result is 1.
    return Configuration::totalVantorTowers - getVantorTowerCount(ownerId);
}

// The step clock asks this when time runs out: equal counts grant the extra time, unless it was
// granted before. Two players without towers are equal as well, at 0 each.
bool LocationTowersManager::equalsUsersTowersCount() const {
    return getVantorTowerCount(location().topPlayerId()) == getVantorTowerCount(location().bottomPlayerId());
}

void LocationStarsManager::describe(Describe<LocationStarsManager>& type) {
    type.base<LocationManager>()
        .inject("buildings", &LocationStarsManager::buildings_)
        .inject("soundManager", &LocationStarsManager::soundManager_);
}

void LocationStarsManager::initialize() {
    listen(*buildings_, BuildingEvent::ADD, {this, &LocationStarsManager::onAdd});
    listen(*buildings_, BuildingEvent::REMOVE, {this, &LocationStarsManager::onRemove});
}

// The tallies are emptied without announcing `CHANGE`.
void LocationStarsManager::deinitialize() {
    towers_.clear();
    kings_.clear();
    removeEventListeners();
}

int LocationStarsManager::getStars(int ownerId) const {
    // The trainer's id is the same as `NOBODY`, so the opponent's id cannot tell a stranger from its enemy.
    if (!location().getPlayer(ownerId)) return Configuration::totalStars;
    const int enemy = location().getEnemy(ownerId);
    // The king is checked first because his fall outweighs the side towers: even with both of
    // those standing, the score is the full one. An enemy whose king has not been added yet reads
    // the same way.
    if (countOf(kings_, enemy) == 0) return Configuration::totalStars;
    // With the king up and one of the two side towers standing, this gives 2 - 1 = 1.
    return SIDE_TOWERS - countOf(towers_, enemy);
}

void LocationStarsManager::onAdd(const BuildingEvent& event) {
    const int ownerId = event.building()->ownerId();
    switch (towerType(event)) {
    case VantorTowerType::TOWER: ++towers_[ownerId]; break;
    // Kings are a flag and not a count, so it is set instead of incremented, and a second `ADD`
    // would leave it at 1.
    case VantorTowerType::KING: kings_[ownerId] = 1; break;
    default: return;
    }
    dispatchEventWith(Event::CHANGE);
}

void LocationStarsManager::onRemove(const BuildingEvent& event) {
    const int ownerId = event.building()->ownerId();
    // The tally has to change before the sound and the event below, since `getStars` reads it:
    // when the first side tower falls, it must already give 1.
    switch (towerType(event)) {
    case VantorTowerType::TOWER: --towers_[ownerId]; break;
    case VantorTowerType::KING: kings_[ownerId] = 0; break;
    default: return;
    }
    const Location& battle = location();
    // The new score is the ending of the sound's name, so a sound has to exist for each score that
    // can be reached here. Towers lost by the user's own side make no sound but still announce
    // `CHANGE`.
    if (battle.isUserBottom() && ownerId == battle.getEnemy(battle.userId()))
        soundManager_->fx().play(Sounds::SOUND_GET_STAR + std::to_string(getStars(battle.userId())));
    dispatchEventWith(Event::CHANGE);
}

}
