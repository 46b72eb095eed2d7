/*
 * Lets a player choose a deck, swap a card in it and upgrade an owned card. Each handler edits the
 * sender's account directly and throws when a rule is broken, relying on the transaction that the
 * dispatcher puts round it. After a refusal the third entry of the route sends the player's state
 * again.
 */
#include "server/core/Lists.h"
#include "server/world/Accounts.h"
#include "server/world/PlayerState.h"

namespace server {

namespace {

void selectDeck(const Request& request) {
    request.editAccount().selectedDeck = request.index("index", DECK_COUNT);
}

void swapCards(const Request& request) {
    Account& account = request.editAccount();
    auto& deck = account.decks[request.index("deckIndex", DECK_COUNT)];
    const int entering = request.number("cardToDeckId");
    require(findBy(account.cards, &OwnedCard::id, entering), "the card is not owned");
    require(!contains(deck, entering), "the card is in the deck already");
    // The lookup yields the slot itself, so the new card takes the old one's place: with 5, 8, 9
    // in the deck, swapping 8 for 2 leaves 5, 2, 9.
    required(findBy(deck, std::identity(), request.number("cardFromDeckId")), "no such card in the deck") = entering;
}

/// The client takes the selected deck from its last "userInfo".
void restateDecks(const Request& request) {
    sendUserInfo(request);
    sendDecks(request);
}

void upgradeCard(const Request& request) {
    const Rules& rules = request.world.rules;
    Account& account = request.editAccount();
    OwnedCard& owned =
        required(findBy(account.cards, &OwnedCard::id, request.number("cardId")), "the card is not owned");
    const RarityRules& rarity = rules.rarity(rules.card(owned.id));
    require(owned.level < rarity.maxLevel(), "at the highest level");

    // The level rises first: a card at level 3 becomes 4 and costs what `upgradeTo(4)` says. If a
    // later line throws, undoing the new level is left to the transaction.
    const Upgrade upgrade = rarity.upgradeTo(++owned.level);
    spend(owned.count, upgrade.copies);
    spendGold(account, upgrade.gold);
    gainExperience(rules, account, upgrade.experience);
    ++account.stats.upgrades;
}

}

Routes collectionRoutes() {
    return {
        {"selectDeck", selectDeck, restateDecks},
        {"swapCards", swapCards, sendDecks},
        {"upgradeCard", upgradeCard, sendHoldings},
    };
}

}
