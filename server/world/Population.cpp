/*
 * Fills a new world with computer-run accounts and clans, and lets them behave like members
 * afterwards. populate adds the clans first, then the bots, and then enrols most of them.
 * letBotsAct is the recurring part: clanless players online may be courted, bots answer their
 * invitations, and then the clans of online players get one turn in liveInClan. The bots act
 * through the same clan and chat functions that take an account id, and what they do next is read
 * from the times and lists in the store.
 */
#include "server/world/Population.h"

#include "server/core/Lists.h"
#include "server/world/Accounts.h"
#include "server/world/Chat.h"
#include "server/world/Clans.h"

#include <set>

namespace server {

namespace {

/// Every so-manyth bot stays out of the clans, for players to invite.
constexpr int LONER_INTERVAL = 4;

constexpr Millis SILENCE = 5 * MINUTE;
/// The client knows how old a line is in whole seconds, and shows lines of the same second messages first: a welcome
/// made sooner could stand above the notice of the join that it answers.
constexpr Millis WELCOME_DELAY = SECOND;
constexpr Millis INVITATION_DELAY = 5 * MINUTE;
// Measured from the clan's latest notice, whatever that notice was about.
constexpr Millis RECRUIT_INTERVAL = MINUTE;
constexpr Millis REQUEST_LIFETIME = 8 * HOUR;
// Players count towards this as well as bots.
constexpr std::size_t RECRUITED_CREW = 6;
// Counts the clan's open requests from players too, so bots hold back when players are asking.
constexpr std::size_t BOT_REQUESTS = 2;

// The rating decides the rest of the account: it gives the arena, the arena gives the level, and
// both give the deck.
void createBot(World& world, const std::string& name, int rating) {
    constexpr int SEASON_SWING = 200;
    const Rules& rules = world.rules;
    Random& random = world.random;
    const int arena = rules.arenaAt(rating);
    const int level = std::min(rules.clans.minLevel + arena, rules.maxLevel());

    Account& bot =
        world.store.accounts.add({.isBot = true, .createdAt = world.now, .lastSeenAt = world.now, .name = name});
    bot.trainingWins = TRAINING_WINS;
    // The table begins with level 1, so level 3 reads entry 2. The level must therefore be at
    // least 1.
    bot.experience = rules.progress.experiencePerLevel[level - 1];
    bot.rating = rating;
    // A rating of 100 with a swing of -150 would fall below zero, hence the floor.
    bot.pastSeasonRating = std::max(0, rating + random.between(-SEASON_SWING, SEASON_SWING));
    // A bot's day, like a player's, starts at its rating: the leaderboards show only what its fights have changed.
    bot.daily = {world.today(), rating};
    // Has to come before the stats, which name the bot's first card as its most played one.
    equip(bot, buildDeck(rules, arena, level, random));
    // The figures are scaled to agree with each other: a rating of 1000 gives 125 wins, of which
    // 25 to 50 with three crowns, and a best rating no lower than either season's.
    bot.stats = {.wins = rating / 8,
                 .threeCrownWins = rating / random.between(20, 40),
                 .bestRating = std::max(rating, bot.pastSeasonRating),
                 .cardsDonated = random.between(0, rating / 3),
                 .cardsPlayed = {{bot.cards.front().id, 1}}};
}

// With a `clanId` of 0 this finds the bots that have no clan.
std::vector<const Account*> botsOf(const World& world, int clanId) {
    return world.store.accounts.where(
        [&](const Account& account) { return account.isBot && account.membership.clanId == clanId; });
}

// The texts of a series are numbered from 1: with a length of 3, "bot_talk_" becomes "bot_talk_1"
// to "bot_talk_3". A series without texts leaves the bot silent.
void sayOneOf(World& world, const Account& bot, const std::string& series) {
    const int length = world.texts.seriesLength(series);
    if (length) say(world, bot.id, series + std::to_string(world.random.between(1, length)));
}

/// The strongest come first, so the first member of a clan leads it.
void enrol(World& world, Account& bot) {
    auto clans = world.store.clans.where([&](const Clan& clan) { return clan.requiredRating <= bot.rating; });
    if (clans.empty()) return;
    // The clan with the fewest members comes to the front, which spreads the bots evenly over the
    // clans they qualify for.
    sortBy(clans, [&](const Clan* clan) { return membersOf(world, clan->id).size(); });
    constexpr std::array RANKS = {Rank::Leader, Rank::CoLeader, Rank::Elder, Rank::Elder, Rank::Member};
    // The members already there pick the rank: the first to come leads, the third and fourth are
    // elders, and from the fifth on the place stays at the last entry, Member.
    const std::size_t place = std::min(membersOf(world, clans.front()->id).size(), RANKS.size() - 1);
    bot.membership = {.clanId = clans.front()->id, .rank = RANKS[place], .donated = bot.stats.cardsDonated / 4};
}

// Says at most one line a turn. Answering a player goes before welcoming, and welcoming before
// small talk.
void chatter(World& world, const Clan& clan, const Account& bot) {
    const ChatMessage* last = clan.messages.empty() ? nullptr : &clan.messages.back();
    const Millis lastWord = last ? last->sentAt : 0;
    // A player counts as new while no message is later than the join, so the first line after it,
    // a greeting included, ends the welcome. Without messages `lastWord` is 0 and any player in
    // the clan counts.
    const auto isNewcomer = [&](const Account* member) {
        return !member->isBot && member->membership.joinedAt >= lastWord;
    };
    const auto members = membersOf(world, clan.id);
    const auto* newcomer = findBy(members, isNewcomer, true);
    if (last && !world.account(last->senderId).isBot)
        sayOneOf(world, bot, "bot_reply_");
    else if (newcomer && world.now >= (*newcomer)->membership.joinedAt + WELCOME_DELAY)
        sayOneOf(world, bot, "bot_greeting_");
    else if (!newcomer && world.now >= lastWord + SILENCE)
        sayOneOf(world, bot, "bot_talk_");
}

void giveCards(World& world, const Clan& clan, const std::vector<const Account*>& bots) {
    // Walks a copy, because closing or filling a request can change the clan's own list under the
    // loop.
    for (const CardRequest& request : std::vector(clan.requests)) {
        // Comes before the check for bots, so that their unfilled requests expire as well and make
        // room for new ones.
        if (world.now >= request.sentAt + REQUEST_LIFETIME) {
            closeCardRequest(world, clan.id, request.senderId);
            continue;
        }
        // The bots' own requests are left for the players to fill.
        if (world.account(request.senderId).isBot) continue;
        const auto canGive = [&](const Account* bot) { return !obstacleToDonating(world, *bot, request); };
        // The bots arrive shuffled, so the first who can give is a random one. A request gets one
        // donation a turn at most.
        if (const auto* donor = findBy(bots, canGive, true)) donate(world, (*donor)->id, request.senderId);
    }
}

/// For a card of the first arena, which every player can have.
void askForCards(World& world, const Clan& clan, const Account& bot) {
    const ClanRules& rules = world.rules.clans;
    if (clan.requests.size() >= BOT_REQUESTS || findBy(clan.requests, &CardRequest::senderId, bot.id)) return;
    if (world.now < bot.cardsRequestedAt + rules.timeBetweenRequests * SECOND) return;
    if (world.now < bot.membership.joinedAt + rules.timeBeforeFirstRequest * SECOND) return;
    const int cardId = world.random.pick(world.rules.cardsOf(Rarity::Common, 0));
    addCopies(world.store.accounts.edit(bot.id), cardId, 0);
    requestCards(world, bot.id, cardId);
}

/// A small open clan draws a bot now and then.
void recruit(World& world, const Clan& clan) {
    if (membersOf(world, clan.id).size() >= RECRUITED_CREW) return;
    if (!clan.notices.empty() && world.now < clan.notices.back().sentAt + RECRUIT_INTERVAL) return;
    // Loners are looked for only after the cheaper checks on crew and interval have passed.
    auto loners = botsOf(world, 0);
    std::erase_if(loners, [&](const Account* bot) { return obstacleToJoining(world, *bot, clan); });
    if (!loners.empty()) joinClan(world, world.random.pick(loners)->id, clan.id);
}

// Recruiting comes first, so a bot that has just joined can already take part in this turn.
void liveInClan(World& world, const Clan& clan) {
    recruit(world, clan);
    auto bots = botsOf(world, clan.id);
    if (bots.empty()) return;
    // The shuffle decides who talks, who gives first and who asks. In a clan with a single bot,
    // front and back are the same one.
    world.random.shuffle(bots);
    chatter(world, clan, *bots.front());
    giveCards(world, clan, bots);
    askForCards(world, clan, *bots.back());
}

/// Once in a player's life, the leader of a clan that would have them says so.
void court(World& world, const Account& player) {
    if (player.wasInvitedByBot || world.now < player.createdAt + INVITATION_DELAY) return;
    const auto leaders = world.store.accounts.where([&](const Account& each) {
        return each.isBot && each.membership.rank == Rank::Leader &&
               !obstacleToJoining(world, player, world.store.clans.at(each.membership.clanId));
    });
    // The mark is set only once a leader is found, so a player whom no clan would have yet is
    // tried again on later turns.
    if (leaders.empty()) return;
    world.store.accounts.edit(player.id).wasInvitedByBot = true;
    invite(world, world.random.pick(leaders)->id, player.id);
}

// Only the first invitation is tried in a turn. A refusal is caught for each bot by itself, so it
// does not stop the others or the rest of the turn.
void answerInvitations(World& world) {
    for (const Account* bot : botsOf(world, 0)) {
        if (bot->invitations.empty()) continue;
        try {
            acceptInvitation(world, bot->id, bot->invitations.front().clanId);
        } catch (const Refusal&) {
            // The clan has filled up or closed since.
            world.store.accounts.edit(bot->id).invitations.clear();
        }
    }
}

}

void populate(World& world) {
    const PopulationRules& population = world.rules.population;
    for (const BotClan& row : population.clans) {
        world.store.clans.add({.name = row.name,
                               .icon = row.icon,
                               .description = row.description,
                               .region = row.region,
                               .requiredRating = row.requiredRating});
    }

    // Ratings fall with the square of the place, so most bots are where players begin.
    const int count = static_cast<int>(population.names.size());
    // The strongest is created first. With ten names and a top rating of 1000, place 0 gets 1000,
    // place 5 gets 250 and place 9 gets 10.
    for (int place = 0; place < count; ++place)
        createBot(world, population.names[place],
                  population.topRating * (count - place) / count * (count - place) / count);
    for (const Account* bot : world.store.accounts.all()) {
        if (bot->id % LONER_INTERVAL != 0) enrol(world, world.store.accounts.edit(bot->id));
    }
    // Gives clans with bots an opening line and perhaps a card request, so that the first player
    // to join does not find them mute.
    for (const Clan* clan : world.store.clans.all()) {
        const auto bots = botsOf(world, clan->id);
        if (bots.empty()) continue;
        sayOneOf(world, *bots.front(), "bot_talk_");
        askForCards(world, *clan, *bots.back());
    }
}

void letBotsAct(World& world) {
    // A set, so that a clan with several players online still gets one turn and not one for each
    // of them. Clans with nobody online stand still.
    std::set<int> clanIds;
    for (const int userId : world.post.onlineUsers()) {
        const Account& player = world.account(userId);
        if (player.membership.clanId)
            clanIds.insert(player.membership.clanId);
        else
            court(world, player);
    }
    answerInvitations(world);
    for (const int clanId : clanIds)
        liveInClan(world, world.store.clans.at(clanId));
}

}
