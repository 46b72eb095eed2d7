#pragma once

#include "game/locations/LocationManagers.h"
#include "game/locations/events/LocationEvents.h"

namespace game::locations {

/// Counts the towers that stand, as the registry of buildings reports them come and go, and shakes the board when one
/// falls. Clearing the registry at the end changes no count.
class LocationTowersManager : public LocationManager {
public:
    static void describe(Describe<LocationTowersManager>& type);

    int getVantorTowerCount(int ownerId) const;
    /// In spite of its name, the number that the player has lost.
    int getRemainingVantorTower(int ownerId) const;
    bool equalsUsersTowersCount() const;

private:
    void initialize() override;
    void deinitialize() override { counts_.clear(); }
    void onAdd(const BuildingEvent& event);
    void onRemove(const BuildingEvent& event);

    Weak<LocationBuildingManager> buildings_;
    Weak<LocationShakeManager> shakeManager_;
    /// Side and king towers together, by player.
    std::map<int, int> counts_;
};

/// The crowns. It announces "change" whenever a tower comes or falls.
class LocationStarsManager : public LocationManager {
public:
    static void describe(Describe<LocationStarsManager>& type);

    /// One for each side tower of the opponent's that is down, and all three for the king.
    int getStars(int ownerId) const;

private:
    void initialize() override;
    void deinitialize() override;
    void onAdd(const BuildingEvent& event);
    void onRemove(const BuildingEvent& event);

    Weak<LocationBuildingManager> buildings_;
    Weak<SoundManager> soundManager_;
    /// By player: the side towers that stand, and 1 while the king's does.
    std::map<int, int> towers_, kings_;
};

}
