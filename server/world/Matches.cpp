/*
 * Pairs players with each other or with a bot, runs their battles by the clock and pays out the
 * results. `start` adds a match and shows it to the contenders who are online. Plays from requests
 * wait in `pending` until `runStep` hands them to the battle and sends what happened to the
 * watchers. `tick` drives the rest: it ends a search that has lasted too long, runs the steps that
 * are due, and removes a match once its result is saved.
 */
#include "server/world/Matches.h"

#include "server/core/Lists.h"
#include "server/world/Accounts.h"
#include "server/world/Archive.h"
#include "server/world/FightPackets.h"
#include "server/world/Rewards.h"

#include <fmt/format.h>

namespace server {

namespace {

/// How long a lone player waits for another before a bot steps in.
constexpr Millis SEARCH_PATIENCE = 3 * SECOND;

// The pause after a result could not be saved. `retryAt_` is shared, so one failure holds back the
// settling of other finished matches too.
constexpr Millis RETRY_INTERVAL = SECOND;

// Anyone who is not contender 0 counts as side 1, even a stranger. Callers must know that the user
// takes part, or compare the id again as `of` does.
Side sideOf(const Match& match, int userId) {
    return match.playerId(0) == userId ? 0 : 1;
}

int averagePower(const Rules& rules, const std::vector<CardLevel>& deck) {
    int sum = 0;
    for (const CardLevel& card : deck)
        sum += rules.card(card.id).power(card.level);
    // Integer division drops the remainder. The divisor is the size of a full deck, so a shorter
    // one would come out weaker than its cards.
    return sum / DECK_SIZE;
}

/// A deck and towers that are a fair match for the player's.
Contender equalOf(World& world, const Account& player, int ownerId) {
    const int power = averagePower(world.rules, fightDeck(player));
    return {.ownerId = ownerId,
            .level = world.levelOf(player),
            .deck = buildDeck(world.rules, world.arenaOf(player), power, world.random)};
}

}

// Casting const away is sound here, because this method is not const and so neither are the
// matches it reaches.
Match* Matches::find(int userId) {
    return const_cast<Match*>(of(userId));
}

const Match* Matches::of(int userId) const {
    for (const Match& match : matches_) {
        // A battle that is over is passed by even while its result waits to be saved, which leaves
        // the player free to begin another.
        if (!match.battle.over() && match.playerId(sideOf(match, userId)) == userId) return &match;
    }
    return nullptr;
}

Match& Matches::start(FightRecord record, bool ranked) {
    Match& match = matches_.emplace_back(world_.rules, std::move(record));
    // Set before the loop below, where `rejoin` reads it to tell the client the type of the fight.
    match.ranked = ranked;
    match.startedAt = world_.now;
    world_.options.log(fmt::format("fight of {} and {} begins", match.playerId(0), match.playerId(1)));
    for (const Side side : SIDES) {
        if (world_.post.isOnline(match.playerId(side))) rejoin(match.playerId(side));
    }
    return match;
}

void Matches::startTraining(int userId) {
    // A player left in the search could be drawn into a second fight by the next one who searches.
    stopSearch(userId);
    if (rejoin(userId)) return;

    const Account& player = world_.account(userId);
    FightRecord record{.arena = world_.arenaOf(player)};
    enlist(world_, record, 0, player);
    record.contenders[1] = equalOf(world_, player, TRAINER_ID);
    record.fighters[1].name = world_.texts.get("trainer_name", player.preferences.language);
    if (player.inTraining()) record.contenders[1].towerHpPercent = TEACHER_TOWER_PERCENT;

    // Worked out first, because the next line moves `record` away.
    const Skill skill = player.inTraining() ? Skill::teacher() : Skill::forArena(record.arena);
    start(std::move(record), false).bots.emplace_back(1, skill, world_.random.next());
}

void Matches::startSearch(int userId) {
    // One player at most waits in `search_`. Asking again while waiting changes nothing, and a
    // player with a fight still running is returned to it.
    if (rejoin(userId) || (search_ && search_->userId == userId)) return;
    if (!search_) {
        search_ = {userId, world_.now};
        return;
    }

    // Empties the seat and takes the waiting player in one go. If A waits and B searches, A gets
    // side 0 and B side 1, and arenas 3 and 5 make it a fight in arena 5.
    const Account& first = world_.account(std::exchange(search_, std::nullopt)->userId);
    const Account& second = world_.account(userId);
    FightRecord record{.arena = std::max(world_.arenaOf(first), world_.arenaOf(second))};
    enlist(world_, record, 0, first);
    enlist(world_, record, 1, second);
    start(std::move(record), true);
}

void Matches::startAgainstBot(int userId) {
    const Account& player = world_.account(userId);
    const Account& bot = *botsNear(world_, player.rating).front();
    const Side side = world_.random.between(0, 1);
    FightRecord record{.arena = world_.arenaOf(player)};
    enlist(world_, record, side, player);
    enlist(world_, record, opponentOf(side), bot);
    // Replaces the bot's own level and deck with a match for the player's, under the bot's id. Its
    // entry in `fighters` stays as enlisted.
    record.contenders[opponentOf(side)] = equalOf(world_, player, bot.id);

    const Skill skill = Skill::forArena(record.arena);
    start(std::move(record), true).bots.emplace_back(opponentOf(side), skill, world_.random.next());
}

void Matches::stopSearch(int userId) {
    if (search_ && search_->userId == userId) search_.reset();
}

void Matches::play(int userId, int cardId, Coords coords) {
    Match& match = required(find(userId), "not in a fight");
    const Side side = sideOf(match, userId);
    const auto isRepeat = [&](const Play& play) { return play.side == side && play.cardId == cardId; };
    // A contender who has left is still part of the match but no longer watches it, and has to
    // rejoin before playing.
    require(contains(match.watchers, userId), "not in a fight");
    require(findBy(match.record.contenders[side].deck, &CardLevel::id, cardId), "the card is not in the deck");
    require(!findBy(match.pending, isRepeat, true), "the card is being played");
    // Only queued here. If the battle turns the play down in the next step, `runStep` sends
    // "cancelUseCard".
    match.pending.push_back({side, cardId, coords});
}

void Matches::surrender(int userId) {
    Match* match = find(userId);
    if (!match) return;
    // Has to come before the surrender is queued, since `leave` erases the plays that this side
    // has pending. It also ends the watching, so the player is sent neither the last actions nor
    // the result.
    leave(userId);
    // At once, so that the player is free for the very next request.
    match->pending.push_back({sideOf(*match, userId), Play::SURRENDER});
    runStep(*match);
}

bool Matches::rejoin(int userId) {
    Match* match = find(userId);
    if (!match) return false;
    // A client that is watching already has the fight, so it is not sent again.
    if (contains(match->watchers, userId)) return true;
    match->watchers.push_back(userId);
    const FightType type = match->ranked ? FightType::Ranked : FightType::Training;
    world_.post.send(userId, "fightInfo", fightInfoPayload(world_, match->record, match->battle, type));
    return true;
}

void Matches::leave(int userId) {
    stopSearch(userId);
    Match* match = find(userId);
    if (!match) return;
    std::erase(match->watchers, userId);
    // The next client would be told of a play that it has not paid for.
    std::erase_if(match->pending, [&](const Play& play) { return play.side == sideOf(*match, userId); });
}

void Matches::tick() {
    // A search begun at second 10 gets its bot at the first tick from second 13 on.
    if (search_ && world_.now >= search_->since + SEARCH_PATIENCE)
        world_.attempt([&] { startAgainstBot(std::exchange(search_, std::nullopt)->userId); });
    // Matches are stepped and settled while the container is being filtered, so nothing under
    // `advance` may add a match.
    std::erase_if(matches_, [&](Match& match) { return advance(match); });
}

/// True when the match is done with. A result that cannot be saved is kept and tried again.
bool Matches::advance(Match& match) {
    // Counted from the start of the match and not from the last tick, so a late tick catches up in
    // the loop and rounding does not add up. If a step took 50 ms, one second at speed 2 would
    // make 40 steps due.
    const Millis dueSteps = (world_.now - match.startedAt) * world_.options.speed / STEP_TIME;
    const bool ran = world_.attempt([&] {
        while (!match.battle.over() && match.battle.step() < dueSteps)
            runStep(match);
    });
    // A match whose step failed is dropped without being archived, rated or rewarded.
    if (!ran) return true;
    if (!match.battle.over() || world_.now < retryAt_) return false;
    if (world_.attempt([&] { settle(match); })) return true;
    retryAt_ = world_.now + RETRY_INTERVAL;
    return false;
}

void Matches::runStep(Match& match) {
    for (Bot& bot : match.bots)
        bot.act(match.battle);
    // Bots have acted by now; the queued plays follow in the order they came. The queue is emptied
    // first, so each play is offered to the battle once.
    for (const Play& play : std::exchange(match.pending, {})) {
        if (!match.battle.play(play))
            world_.post.send(match.playerId(play.side), "cancelUseCard", {{"cardId", play.cardId}});
    }

    const int step = match.battle.step();
    const actions::List happened = match.battle.advance();
    for (const int userId : match.watchers)
        world_.post.send(userId, "actions", actionsPayload(step, happened));
}

void Matches::settle(const Match& match) {
    FightRecord& record = archive(world_, match.record, match.battle);
    // Comes before the messages below, which report the rating change from the record.
    if (match.ranked) rate(record);
    for (const Side side : SIDES) {
        const int userId = match.playerId(side);
        if (userId == TRAINER_ID) continue;
        // The prize is given even to a player who has left; only the message below depends on
        // watching.
        const Prize prize = reward(world_, record, side, match.ranked);
        // A result that had to wait for its save may find the player in the next fight, which it would end.
        if (!contains(match.watchers, userId) || of(userId)) continue;
        // A battle now at step 201 is reported as ending at 200, and the number is never below 1.
        // A chest id of zero stands for no chest and goes out as -1.
        world_.post.send(userId, "finishBattle",
                         {{"step", std::max(1, match.battle.step() - 1)},
                          {"ratingChange", record.fighters[side].ratingChange},
                          {"gold", prize.gold},
                          {"chestId", prize.chestId ? prize.chestId : -1}});
    }
    world_.options.log(fmt::format("fight of {} and {} ends {}:{}", match.playerId(0), match.playerId(1),
                                   record.fighters[0].crowns, record.fighters[1].crowns));
    // Kept for last, because `record` refers to the archived fight and is in use up to the line
    // above.
    forgetUnlistedFights(world_);
}

namespace {

// Makes a handler from a method that needs nothing but the user's id.
template <void (Matches::*operation)(int)>
void forward(const Request& request) {
    (request.world.matches.*operation)(request.userId);
}

void useCard(const Request& request) {
    constexpr double FAR_OFF_THE_BOARD = 1e6;
    const Json* coords = request.fields.if_contains("coords");
    // Coordinates of the wrong shape earn an error reply, while the refusal two lines below only
    // leads to `cancelUseCard`.
    if (!coords || !coords->is_object()) throw ShapeError("coords: expected a point");
    const Point point = {fieldOf<double>(coords->get_object(), "x"), fieldOf<double>(coords->get_object(), "y")};
    require(point.length() < FAR_OFF_THE_BOARD, "off the board");
    // The request's step is a second in the past, and is of no use.
    request.world.matches.play(request.userId, request.number("cardId"), Coords::of(point));
}

// The restatement after a refused play: the client gets its card id back in the same message that
// `runStep` uses. Without an id in the request nothing is sent.
void cancelUseCard(const Request& request) {
    if (const Json* id = request.fields.if_contains("cardId")) request.reply("cancelUseCard", {{"cardId", *id}});
}

}

// "selectCard" does nothing but needs its route, since an unknown name is answered with an error.
Routes matchRoutes() {
    return {
        {"startTrainingFight", forward<&Matches::startTraining>},
        {"startSearchFight", forward<&Matches::startSearch>},
        {"stopSearchFight", forward<&Matches::stopSearch>},
        {"stopFight", forward<&Matches::surrender>},
        {"selectCard", [](const Request&) {}},
        {"useCard", useCard, cancelUseCard},
    };
}

}
