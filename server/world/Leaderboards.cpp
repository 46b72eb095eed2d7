/*
 * Answers "top" with a ranked list of players or clans, from the whole world or from the asking
 * player's region. Rows are gathered from the store afresh for each request, and then `ranked`
 * sorts, cuts and numbers them. Both kinds of row pass through it, so both need a "rating".
 */
#include "server/core/Lists.h"
#include "server/world/Clans.h"
#include "server/world/PlayerState.h"

namespace server {

namespace {

/// The client knows the values by number.
enum class Board { Players, Clans, LocalPlayers, LocalClans, Count };

constexpr std::size_t MAX_ROWS = 100;

/// A player is where their clan is; without one, in the first region.
const std::string& regionOf(const World& world, const Account& account) {
    const Clan* clan = world.store.clans.find(account.membership.clanId);
    return clan ? clan->region : world.rules.clans.regions.front();
}

JsonArray ranked(std::vector<JsonObject> rows) {
    // Negated to put the highest first: 1200 and 900 are compared as -1200 and -900. `as_int64`
    // throws unless the rating was stored as a signed integer.
    sortBy(rows, [](const JsonObject& row) { return -row.at("rating").as_int64(); });
    // Cut only after sorting, so that the best rows are the ones kept.
    rows.resize(std::min(rows.size(), MAX_ROWS));
    // Equal ratings still get positions of their own: 900, 900 and 800 become 1, 2 and 3.
    int position = 0;
    for (JsonObject& row : rows)
        row["position"] = ++position;
    return JsonArray(rows.begin(), rows.end());
}

/// `region` is empty for the whole world.
JsonArray playerRows(const World& world, const std::string& region, bool pastSeason) {
    std::vector<JsonObject> rows;
    for (const Account* account : world.store.accounts.all()) {
        if (!region.empty() && regionOf(world, *account) != region) continue;
        // A past rating of zero keeps the player off last season's board.
        if (pastSeason && !account->pastSeasonRating) continue;
        // The change is the gain since the day's start: from 1000 to 1030 it is 30. A past season
        // has none, so it shows 0.
        rows.push_back({{"userId", account->id},
                        {"name", account->name},
                        {"level", world.levelOf(*account)},
                        {"rating", pastSeason ? account->pastSeasonRating : account->rating},
                        {"ratingChange", pastSeason ? 0 : account->rating - account->daily.startRating},
                        {"clanInfo", clanBadge(world, account->membership.clanId)}});
    }
    return ranked(std::move(rows));
}

JsonArray clanRows(const World& world, const std::string& region) {
    std::vector<JsonObject> rows;
    for (const Clan* clan : world.store.clans.all()) {
        if (!region.empty() && clan->region != region) continue;
        rows.push_back(clanSummary(world, *clan));
        rows.back()["ratingChange"] = clanRatingChangeToday(world, clan->id);
    }
    return ranked(std::move(rows));
}

void top(const Request& request) {
    const World& world = request.world;
    const auto board = static_cast<Board>(request.index("ratingType", static_cast<int>(Board::Count)));
    const bool pastSeason = request.flag("isPastSeason");
    // The reply has both lists, and the one that was not asked for is empty.
    const bool ofClans = board == Board::Clans || board == Board::LocalClans;
    // Relies on the order of `Board`, where the local boards come last: 2 and 3 are narrowed to
    // the player's region, 0 and 1 are not. A new board has to be placed with this in mind.
    const std::string region = board >= Board::LocalPlayers ? regionOf(world, request.account()) : "";
    request.reply("top", {{"ratingType", static_cast<int>(board)},
                          {"isPastSeason", pastSeason},
                          {"users", ofClans ? JsonArray() : playerRows(world, region, pastSeason)},
                          {"clans", ofClans ? clanRows(world, region) : JsonArray()}});
}

}

Routes leaderboardRoutes() {
    return {{"top", top}};
}

}
