/*
 * Settles a finished fight in two stages. rate must come first: it writes the rating changes into
 * the record, and reward then applies them to the account of one side at a time, along with stats,
 * journal, crowns and prize.
 */
#include "server/world/Rewards.h"

#include "server/core/Lists.h"
#include "server/world/Accounts.h"
#include "server/world/Chests.h"
#include "server/world/Clans.h"

namespace server {

namespace {

constexpr int EVEN_STAKE = 30;
constexpr int MAX_STAKE_SHIFT = 15;
constexpr int RATING_GAP_PER_POINT = 12;

/// A loss costs less than a win brings, so that an even record still climbs.
constexpr int LOSS_PERCENT = 70;

constexpr std::size_t JOURNAL_LENGTH = 25;

}

void rate(FightRecord& record) {
    for (const Side side : SIDES) {
        Fighter& winner = record.fighters[side];
        Fighter& loser = record.fighters[opponentOf(side)];
        // Holds for the loser's side and for both sides of a draw, which therefore leaves the
        // ratings alone.
        if (winner.crowns <= loser.crowns) continue;
        // A winner at 600 against 720 gets a shift of 10, so 40 points, and the loser gives up 28.
        // A far weaker loser brings 15 and pays 10, or all it has if that is less.
        const int shift = (loser.rating - winner.rating) / RATING_GAP_PER_POINT;
        winner.ratingChange = EVEN_STAKE + std::clamp(shift, -MAX_STAKE_SHIFT, MAX_STAKE_SHIFT);
        loser.ratingChange = -std::min(loser.rating, winner.ratingChange * LOSS_PERCENT / 100);
    }
}

Prize reward(World& world, const FightRecord& record, Side side, bool ranked) {
    Account& account = world.store.accounts.edit(record.contenders[side].ownerId);
    const Fighter& fighter = record.fighters[side];
    const bool won = fighter.crowns > record.fighters[opponentOf(side)].crowns;
    // Read before `trainingWins` goes up below, so the win that ends the training still counts as
    // part of it.
    const bool counts = ranked || account.inTraining();

    // Done first, so the arena looked up for the gold is judged on the new rating.
    setRating(account, account.rating + fighter.ratingChange);
    if (fighter.ratingChange) announceRating(world, account.membership.clanId);
    account.stats.wins += counts && won;
    account.stats.threeCrownWins += counts && won && fighter.crowns == MAX_CROWNS;
    // Bots keep ratings and wins, but no journal, crowns or prizes.
    if (account.isBot) return {};

    account.journal.push_back(record.id);
    keepLast(account.journal, JOURNAL_LENGTH);
    for (const Play& play : record.plays) {
        // A surrender is stored among the plays without being a card.
        if (play.side == side && play.cardId != Play::SURRENDER) ++countOf(account.stats.cardsPlayed, play.cardId);
    }
    if (counts) collectCrowns(account, fighter.crowns);
    if (!counts || !won) return {};

    const Prize prize = {ranked ? world.rules.progress.arenas[world.arenaOf(account)].winGold : 0,
                         awardChest(world, account)};
    earn(account.gold, prize.gold);
    // The client counts this win by itself, so it is not told.
    if (account.inTraining()) ++account.trainingWins;
    return prize;
}

}
