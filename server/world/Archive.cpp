/*
 * Keeps finished fights and plays them back. A fight is stored as its contenders, the plays made
 * and the rules version; watching it runs the plays through a new battle, which is offered only
 * under the same rules. Players reach fights through their own journal or the TV list, which tops
 * itself up with bot exhibitions. New views gather in world.unsavedViews until saveViews adds them
 * to the records, so a displayed count is the sum of both.
 */
#include "server/world/Archive.h"

#include "server/core/Lists.h"
#include "server/world/Accounts.h"
#include "server/world/FightPackets.h"
#include "server/world/PlayerState.h"
#include "server/world/Rewards.h"

#include <algorithm>
#include <set>

namespace server {

namespace {

constexpr std::size_t SHOWS_PER_ARENA = 3;
constexpr Millis SHOW_RUN = DAY;
constexpr std::size_t REPLAYS_KEPT = 32;

// Joins the simulation number and the card digest, so a change to either makes earlier records
// count as not replayable.
std::string rulesVersion(const World& world) {
    return std::to_string(SIMULATION_VERSION) + ":" + world.rules.cardsDigest;
}

// A record with 40 saved views and 3 waiting ones shows 43.
int viewsOf(const World& world, const FightRecord& record) {
    const auto unsaved = world.unsavedViews.byFight.find(record.id);
    return record.views + (unsaved == world.unsavedViews.byFight.end() ? 0 : unsaved->second);
}

void countView(World& world, const FightRecord& record) {
    UnsavedViews& unsaved = world.unsavedViews;
    // Marks when the waiting batch began; later views leave the time alone while the map has
    // entries.
    if (unsaved.byFight.empty()) unsaved.since = world.now;
    ++unsaved.byFight[record.id];
}

bool canBeReplayed(const World& world, const FightRecord& record) {
    return record.rulesVersion == rulesVersion(world);
}

/// The client puts the sign before the rating change by itself, from the crowns of the side that it shows first.
JsonObject combatPayload(const World& world, const FightRecord& record, Side firstShown) {
    const auto user = [&](Side side) {
        return JsonObject{{"id", record.contenders[side].ownerId},
                          {"name", record.fighters[side].name},
                          {"clanInfo", clanBadge(world, record.fighters[side].clanId)},
                          {"rating", record.fighters[side].rating},
                          {"crown", record.fighters[side].crowns},
                          {"cards", toJson(record.contenders[side].deck)}};
    };
    return {{"id", record.id},
            {"ratingChange", std::abs(record.fighters[firstShown].ratingChange)},
            {"time", secondsSince(record.endedAt, world.now)},
            {"views", viewsOf(world, record)},
            {"available", canBeReplayed(world, record)},
            {"users", jsonList(SIDES, user)}};
}

void getFightLogs(const Request& request) {
    std::vector<int> newestFirst = request.account().journal;
    std::reverse(newestFirst.begin(), newestFirst.end());
    const auto combat = [&](int id) {
        // Counts on each journalled fight still being stored, which is why forgetUnlistedFights
        // spares the listed ids.
        const FightRecord& record = request.world.store.fights.at(id);
        return combatPayload(request.world, record, record.contenders[0].ownerId == request.userId ? 0 : 1);
    };
    request.reply("combatJournal", {{"combats", jsonList(newestFirst, combat)}});
}

/// An exhibition between two bots of an arena: it changes neither of them.
const FightRecord& recordShow(World& world, int arena) {
    constexpr int RATING_MARGIN = 120;
    constexpr int MAX_EARLIER_VIEWS = 400;
    constexpr int MAX_AGE_MINUTES = 180;

    // For an arena with rating 1000 this takes bots around 1120. The list must hold at least two
    // bots for the sides to differ, since one is its front and the other its back.
    const auto bots = botsNear(world, world.rules.progress.arenas[arena].rating + RATING_MARGIN);
    FightRecord show{.arena = arena, .onTv = true, .views = world.random.between(1, MAX_EARLIER_VIEWS)};
    for (const Side side : SIDES)
        enlist(world, show, side, *(side == 0 ? bots.front() : bots.back()));
    Battle battle(world.rules, show.contenders);
    playOut(battle, Skill::forArena(arena), world.random);

    FightRecord& record = archive(world, std::move(show), battle);
    // Has to follow archive, which sets endedAt to the present. The shows then seem to have ended
    // at different times, 1 to 180 minutes ago.
    record.endedAt -= world.random.between(1, MAX_AGE_MINUTES) * MINUTE;
    rate(record);
    return record;
}

void getTvBattles(const Request& request) {
    World& world = request.world;
    // The TV page waits for an answer whatever it has asked.
    const int arena = std::clamp(request.number("arenaLevel"), 0, world.rules.arenaCount() - 1);
    std::vector<const FightRecord*> shows;
    for (const FightRecord* record : world.store.fights.all()) {
        if (!record->onTv || record->arena != arena) continue;
        // Shows that ended a day ago or were fought under other rules are dropped here, when
        // somebody asks for their arena.
        if (canBeReplayed(world, *record) && world.now < record->endedAt + SHOW_RUN)
            shows.push_back(record);
        else
            world.store.fights.remove(record->id);
    }
    // Shows are made on demand: with one left from before, two more are fought now.
    while (shows.size() < SHOWS_PER_ARENA)
        shows.push_back(&recordShow(world, arena));

    sortBy(shows, [](const FightRecord* show) { return -show->endedAt; });
    const auto combat = [&](const FightRecord* show) { return combatPayload(world, *show, 0); };
    request.reply("TVBattles", {{"combats", jsonList(shows, combat)}});
}

/// A battle run again is much work, and one fight is often watched many times over.
std::string replayFrame(World& world, const FightRecord& record) {
    // The contents serve as the key rather than the id, since an id can be given out again to
    // another fight.
    std::string fight = serialize(JsonArray{toJson(record.contenders), toJson(record.plays)});
    auto& kept = world.replays;
    if (const auto found = std::ranges::find(kept, fight, &Replay::fight); found != kept.end()) {
        // The one watched last goes last.
        std::rotate(found, found + 1, kept.end());
        return kept.back().frame;
    }
    // Written as text: a fight's thousands of actions would take longer to build as a document.
    Battle battle(world.rules, record.contenders);
    std::string text = "{\"actionsList\":{\"actions\":";
    int step = 0;
    appendList(text, replay(battle, record.plays),
               [&](std::string& text, const actions::List& happened) { appendActions(text, step++, happened); });
    text += "}}";
    // Hits are moved to the back, so the front is the replay left unwatched the longest. Dropping
    // it before the push keeps the list at 32 or fewer.
    if (kept.size() == REPLAYS_KEPT) kept.pop_front();
    kept.push_back({std::move(fight), frameOf(text)});
    return kept.back().frame;
}

void getFight(const Request& request) {
    World& world = request.world;
    const FightRecord& record = required(world.store.fights.find(request.number("id")), "no such fight");
    require(record.onTv || contains(request.account().journal, record.id), "someone else's fight");
    require(canBeReplayed(world, record), "fought under other rules");
    require(!world.matches.of(request.userId), "in a fight");
    world.matches.stopSearch(request.userId);
    // Comes after the checks, so a refused request adds no view.
    countView(world, record);

    // Gives the opening state for the info packet. replayFrame builds a battle of its own from the
    // same contenders to run the plays on.
    Battle battle(world.rules, record.contenders);
    request.reply("fightInfo", fightInfoPayload(world, record, battle, FightType::Replay));
    world.post.sendFrame(request.connection, replayFrame(world, record));
}

}

void enlist(World& world, FightRecord& record, Side side, const Account& account) {
    record.fighters[side] = {account.name, account.rating, account.membership.clanId};
    record.contenders[side] = {.ownerId = account.id, .level = world.levelOf(account), .deck = fightDeck(account)};
    // The shuffled order is kept in the record, so a replay built from these contenders starts
    // with the same deck order.
    world.random.shuffle(record.contenders[side].deck);
}

std::vector<const Account*> botsNear(World& world, int rating) {
    constexpr std::size_t CHOICE = 6;
    auto bots = world.store.accounts.where([](const Account& account) { return account.isBot; });
    // The nearest go last, ready for keepLast: around 500, ratings 480, 700 and 510 sort as 700,
    // 480, 510. The shuffle afterwards lets a caller take the front or back without favouring the
    // nearest.
    sortBy(bots, [&](const Account* bot) { return -std::abs(bot->rating - rating); });
    keepLast(bots, CHOICE);
    world.random.shuffle(bots);
    return bots;
}

FightRecord& archive(World& world, FightRecord record, const Battle& battle) {
    record.endedAt = world.now;
    record.rulesVersion = rulesVersion(world);
    record.plays = battle.plays();
    for (const Side side : SIDES)
        record.fighters[side].crowns = battle.crowns(side);
    FightRecord& added = world.store.fights.add(std::move(record));
    // The id may be that of a fight dropped before its views were saved.
    world.unsavedViews.byFight.erase(added.id);
    return added;
}

// Leaves the map as it is. Until the entries are cleared, viewsOf would add the same views a
// second time on top of the edited records.
void saveViews(World& world) {
    for (const auto& [id, views] : world.unsavedViews.byFight) {
        // A fight may have been dropped since it was watched; its views are then passed over.
        if (world.store.fights.find(id)) world.store.fights.edit(id).views += views;
    }
}

// Gathers the ids from the journals of all accounts first, so a fight shared by two players stays
// until neither lists it. TV shows are left to getTvBattles, which drops them by age and rules.
void forgetUnlistedFights(World& world) {
    std::set<int> listed;
    for (const Account* account : world.store.accounts.all())
        listed.insert(account->journal.begin(), account->journal.end());
    for (const FightRecord* record : world.store.fights.all()) {
        if (!record->onTv && !listed.contains(record->id)) world.store.fights.remove(record->id);
    }
}

Routes archiveRoutes() {
    return {
        {"getFightLogs", getFightLogs},
        {"getTVBattles", getTvBattles},
        {"getFight", getFight},
    };
}

}
