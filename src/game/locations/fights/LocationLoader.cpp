/*
 * Hands the description of a fight to the managers that will run it: actors first, then the elixir
 * timing, then user, deck and elixir player by player, and last the occupied cells of the map. The
 * registry of users, which answers by owner's id, lives here as well.
 */
#include "game/locations/fights/LocationLoader.h"

#include "game/csv/CSVMaps.h"
#include "game/locations/Location.h"
#include "game/locations/fights/LocationFightElixirManager.h"
#include "game/locations/fights/deck/LocationDeckManager.h"
#include "game/locations/managers/ActorManagers.h"
#include "game/locations/managers/LocationGeodataManager.h"
#include "game/locations/support/LocationConverter.h"
#include "game/managers/user/UserManager.h"

namespace game::locations {

void LocationUsersManager::describe(Describe<LocationUsersManager>& type) {
    type.base<LocationManager>().inject("userManager", &LocationUsersManager::userManager_);
}

// The pointer leads into the map. Adding other users leaves it valid, adding the same owner again
// changes what it shows, and `deinitialize` ends it.
const FightUser* LocationUsersManager::getUser(int ownerId) const {
    const auto found = users_.find(ownerId);
    return found == users_.end() ? nullptr : &found->second;
}

const FightUser* LocationUsersManager::currentPlayer() const {
    return getUser(userManager_->id);
}

void LocationLoader::describe(Describe<LocationLoader>& type) {
    type.base<IDisposable>()
        .inject("actorManager", &LocationLoader::actorManager_)
        .inject("usersManager", &LocationLoader::usersManager_)
        .inject("elixirManager", &LocationLoader::elixirManager_)
        .inject("deckManager", &LocationLoader::deckManager_)
        .inject("map", &LocationLoader::map_)
        .inject("geodata", &LocationLoader::geodata_)
        .inject("bounds", &LocationLoader::bounds_)
        .inject("converter", &LocationLoader::converter_);
}

void LocationLoader::load(const FightInfo& info) {
    // Actors go in before the players, so code that runs during `add` cannot count on their users,
    // decks or elixir yet.
    for (const Ref<FightActor>& actor : info.fightLocationInfo->actors)
        actorManager_->add(*actor);

    elixirManager_->setup(info.elixirRegenerationSpeed, info.elixirRegenerationLeft);
    for (const Ref<PlayerFightInfo>& player : info.players) {
        usersManager_->addUser(*player);
        deckManager_->setup(player->ownerId, player->deck, player->deckLag);
        // `update` sets the starting amount without an `ElixirEvent`, which `addElixir` would
        // send.
        elixirManager_->update(player->ownerId, player->elixir);
    }

    bounds_->forEachCell([this](int x, int y) {
        // A map value of 0 or less leaves the cell unregistered. The others are converted to a
        // position first, and all are entered as one cell by one under the same shared object.
        if (map_->getBy(x, y) <= 0) return;
        const Point cell = converter_->geodataToPosition({double(x), double(y)}, 1);
        geodata_->map(cell, 1, 1, Location::TEMP_LOCATION_OBJECT);
    });
}

}
