#include "game/locations/fights/TowerManagers.h"

#include "game/Sounds.h"
#include "game/configurations/Configuration.h"
#include "game/locations/Location.h"
#include "game/locations/layers/LayerManagers.h"
#include "game/locations/managers/ActorManagers.h"
#include "game/locations/support/CardSounds.h"
#include "game/records/CardRecord.h"

namespace game::locations {

namespace {

constexpr int SIDE_TOWERS = 2;

bool isTower(const LocationBuilding& building) {
    const int type = building.cardInfo().vantorTowerType;
    return type == VantorTowerType::TOWER || type == VantorTowerType::KING;
}

int countStanding(const LocationBuildingManager& buildings, int ownerId, int towerType) {
    const auto& all = buildings.collection();
    return int(std::count_if(all.begin(), all.end(), [&](const Ref<LocationBuilding>& building) {
        return building->ownerId() == ownerId && building->cardInfo().vantorTowerType == towerType;
    }));
}

}

void LocationTowersManager::describe(Describe<LocationTowersManager>& type) {
    type.base<LocationManager>()
        .inject("buildings", &LocationTowersManager::buildings_)
        .inject("shakeManager", &LocationTowersManager::shakeManager_);
}

void LocationTowersManager::initialize() {
    listen(*buildings_, BuildingEvent::REMOVE, {this, &LocationTowersManager::onRemove});
}

void LocationTowersManager::onRemove(const BuildingEvent& event) {
    if (isTower(*event.building())) shakeManager_->shake();
}

int LocationTowersManager::getVantorTowerCount(int ownerId) const {
    return countStanding(*buildings_, ownerId, VantorTowerType::TOWER) +
           countStanding(*buildings_, ownerId, VantorTowerType::KING);
}

int LocationTowersManager::getRemainingVantorTower(int ownerId) const {
    return Configuration::totalVantorTowers - getVantorTowerCount(ownerId);
}

bool LocationTowersManager::equalsUsersTowersCount() const {
    return getVantorTowerCount(location().topPlayerId()) == getVantorTowerCount(location().bottomPlayerId());
}

void LocationStarsManager::describe(Describe<LocationStarsManager>& type) {
    type.base<LocationManager>()
        .inject("buildings", &LocationStarsManager::buildings_)
        .inject("sounds", &LocationStarsManager::sounds_);
}

void LocationStarsManager::initialize() {
    listen(*buildings_, BuildingEvent::ADD, {this, &LocationStarsManager::onBuilding});
    listen(*buildings_, BuildingEvent::REMOVE, {this, &LocationStarsManager::onBuilding});
}

int LocationStarsManager::getStars(int ownerId) const {
    // The trainer's id is the same as `NOBODY`, so the opponent's id cannot tell a stranger from its enemy.
    if (!location().getPlayer(ownerId)) return Configuration::totalStars;
    const int enemy = location().getEnemy(ownerId);
    if (countStanding(*buildings_, enemy, VantorTowerType::KING) == 0) return Configuration::totalStars;
    return SIDE_TOWERS - countStanding(*buildings_, enemy, VantorTowerType::TOWER);
}

void LocationStarsManager::onBuilding(const BuildingEvent& event) {
    const LocationBuilding& building = *event.building();
    if (!isTower(building)) return;
    if (event.type() == BuildingEvent::REMOVE && location().isUserBottom() && building.isTop())
        sounds_->play(Sounds::SOUND_GET_STAR + std::to_string(getStars(location().userId())));
    dispatchEventWith(Event::CHANGE);
}

}
