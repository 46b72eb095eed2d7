#pragma once

#include "game/locations/LocationManagers.h"
#include "game/locations/fights/info/FightInfo.h"

namespace game::locations {

class LocationUsersManager : public LocationManager {
public:
    static void describe(Describe<LocationUsersManager>& type);

    void addUser(PlayerFightInfo& player) { users_.insert_or_assign(player.ownerId, FightUser(player)); }
    const FightUser* getUser(int ownerId) const;
    /// Null while the user only watches.
    const FightUser* currentPlayer() const;

private:
    void deinitialize() override { users_.clear(); }

    Weak<UserManager> userManager_;
    std::map<int, FightUser> users_;
};

/// Fills the managers from the description of a fight, once all of them are initialised. It keeps nothing between
/// loads, and is injected anew before each.
class LocationLoader : public IDisposable {
public:
    static void describe(Describe<LocationLoader>& type);

    void load(const FightInfo& info);
    void dispose() override {}

private:
    Weak<LocationActorManager> actorManager_;
    Weak<LocationUsersManager> usersManager_;
    Weak<LocationFightElixirManager> elixirManager_;
    Weak<LocationDeckManager> deckManager_;
    Weak<MapCsvMap> map_;
    Weak<ILocationGeodataManager> geodata_;
    Weak<LocationBounds> bounds_;
    Weak<ILocationConverter> converter_;
};

}
