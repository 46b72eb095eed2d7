/*
 * Creates accounts, starts their days and applies the basic changes to balances, ratings, cards
 * and decks. createAccount adds the record, gives it the starting deck and optionally turns it
 * into a veteran, then has startDay set up the daily state from the result. The other functions
 * work on an account or balance passed by reference and save nothing themselves. Achievement
 * levels are computed from the account's counters, while claimed levels are read from its claims.
 */
#include "server/world/Accounts.h"

#include "server/core/Lists.h"

namespace server {

namespace {

constexpr int MAX_BALANCE = 999'999'999;
constexpr int SEASON_DAYS = 28;

void makeVeteran(const Rules& rules, Account& account) {
    constexpr int ARENA = 3;
    constexpr int LEVEL = 5;
    constexpr int GOLD = 20000;
    constexpr int GEMS = 2000;
    constexpr int RATING_MARGIN = 100;
    // Indexed by the number of the card's rarity, so the order must match the enum.
    constexpr std::array SPARE_COPIES = {40, 10, 1, 1};

    // Falls back to the last arena when the table has fewer than four.
    const int arena = std::min(ARENA, rules.arenaCount() - 1);
    account.trainingWins = TRAINING_WINS;
    account.gold = GOLD;
    account.gems = GEMS;
    // Levels count from 1 and the table from 0, so level 5 reads entry 4.
    account.experience = rules.progress.experiencePerLevel[std::min(LEVEL, rules.maxLevel()) - 1];
    setRating(account, rules.progress.arenas[arena].rating + RATING_MARGIN);

    // The cards of the veteran's own arena are left to find.
    account.cards.clear();
    // The starting deck is kept whatever its cards' arenas, since fightDeck refuses a deck with a
    // card that is not owned.
    for (const Card& card : rules.cards) {
        if (card.collectible() && (card.arena < arena || contains(account.decks[0], card.id)))
            account.cards.push_back({card.id, card.levelAt(LEVEL), SPARE_COPIES[static_cast<int>(card.rarity)]});
    }
}

}

Account& createAccount(World& world) {
    const StartRules& start = world.rules.progress.start;
    Account& account = world.store.accounts.add({.createdAt = world.now, .gems = start.gems, .gold = start.gold});
    account.name = "Sailor " + std::to_string(account.id);
    account.decks.fill(start.deck);
    for (const int id : start.deck)
        account.cards.push_back({id});
    if (world.options.veteran) makeVeteran(world.rules, account);
    // Comes last because the day's starting rating and the arena of the shop's cards depend on the
    // rating a veteran has just been given.
    startDay(world, account);
    return account;
}

void startDay(World& world, Account& account) {
    // Seasons are whole blocks of SEASON_DAYS: going from day 55 to day 56 moves from block 1 to
    // block 2 and stores the rating. A new account has day 0 and no past season to store.
    if (account.daily.day && account.daily.day / SEASON_DAYS < world.today() / SEASON_DAYS)
        account.pastSeasonRating = account.rating;
    // Replaces the whole record, which also empties the shop, the donation count and the clan's
    // starting rating.
    account.daily = {.day = world.today(), .startRating = account.rating};
    if (account.isBot) return;

    for (const Rarity rarity : world.rules.shop.dailyCards) {
        std::vector<int> ids = world.rules.cardsOf(rarity, world.arenaOf(account));
        // Leaves out cards already put in today's shop, so a rarity listed twice offers two
        // different cards. When none are left, that entry is skipped.
        std::erase_if(ids, [&](int id) { return findBy(account.daily.shop, &CardCount::id, id); });
        if (ids.empty()) continue;
        const Card& card = world.rules.card(world.random.pick(ids));
        account.daily.shop.push_back({card.id, world.rules.rarity(card).dailyCopies});
    }
}

void earn(int& balance, int amount) {
    // Compares with the room left instead of adding first, so the sum cannot overflow: at
    // 999,999,990 an amount of 25 adds only 9.
    balance += std::min(amount, MAX_BALANCE - balance);
}

void spend(int& balance, int price) {
    require(balance >= price, "cannot afford it");
    balance -= price;
}

void spendGold(Account& account, int price) {
    spend(account.gold, price);
    // With 300 gifted, a price of 100 leaves 200 and a price of 500 leaves 0, the rest coming from
    // other gold.
    account.giftedGold = std::max(0, account.giftedGold - price);
}

void gainExperience(const Rules& rules, Account& account, int amount) {
    // The last entry of the table is the ceiling, so experience stops growing at the top level.
    account.experience = std::min(account.experience + amount, rules.progress.experiencePerLevel.back());
}

// A loss cannot take the rating below 0, and the best rating only rises.
void setRating(Account& account, int rating) {
    account.rating = std::max(0, rating);
    account.stats.bestRating = std::max(account.stats.bestRating, account.rating);
}

void addCopies(Account& account, int cardId, int count) {
    // For a new card countOf adds an entry with a count of 0, which earn then raises. The
    // reference is used at once, as a later addition to the cards could invalidate it.
    earn(countOf(account.cards, cardId), count);
}

std::vector<CardLevel> fightDeck(const Account& account) {
    std::vector<CardLevel> deck;
    for (const int id : account.decks.at(account.selectedDeck))
        deck.push_back({id, required(findBy(account.cards, &OwnedCard::id, id), "a deck card is not owned").level});
    return deck;
}

void equip(Account& account, const std::vector<CardLevel>& deck) {
    account.cards.clear();
    for (const CardLevel& card : deck) {
        // The number of cards added so far is the next free slot, so the slot is set before the
        // card is pushed. More than DECK_SIZE cards make at throw.
        account.decks[0].at(account.cards.size()) = card.id;
        account.cards.push_back({card.id, card.level});
    }
    // Fills from a copy, because fill takes a reference and would otherwise read from the array it
    // is overwriting.
    account.decks.fill(std::array(account.decks[0]));
}

int progressOf(const Account& account, Measure measure) {
    switch (measure) {
    case Measure::Wins: return account.stats.wins;
    case Measure::ThreeCrownWins: return account.stats.threeCrownWins;
    case Measure::CardsFound: return static_cast<int>(account.cards.size());
    case Measure::Upgrades: return account.stats.upgrades;
    case Measure::ChestsOpened: return account.stats.chestsOpened;
    case Measure::BestRating: return account.stats.bestRating;
    case Measure::CardsDonated: return account.stats.cardsDonated;
    }
    return 0;
}

int completedLevels(const Account& account, const Achievement& achievement) {
    int levels = 0;
    // Stops at the first goal not reached: with goals of 10, 50 and 200, a progress of 60
    // completes 2 levels. The goals therefore need to ascend.
    while (levels < achievement.maxLevel() &&
           progressOf(account, achievement.measure) >= achievement.level(levels + 1).goal)
        ++levels;
    return levels;
}

int claimedLevels(const Account& account, const Achievement& achievement) {
    const Claim* claim = findBy(account.claims, &Claim::achievementId, achievement.id);
    // An achievement without a claim entry counts as 0 levels claimed.
    return claim ? claim->levels : 0;
}

}
