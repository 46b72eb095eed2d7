/*
 * Holds one `Card` per id, in a list for walking and an index for lookup, and tells listeners what
 * changed. `update` rebuilds both from the card records and then lays the server's cards over
 * them. Between such lists, `upgradeCard` and `updateItemCount` change single cards in place.
 * `getCard` creates what is missing, so list and index grow together there.
 */
#include "game/managers/cards/CardManager.h"

#include "game/managers/items/ItemManager.h"
#include "game/net/ServerRequest.h"
#include "game/records/CardRecord.h"

namespace game::managers {

void CardManager::describe(Describe<CardManager>& type) {
    type.base<EventDispatcher>().constructor<CardRecordMap&, CardUpgradeRecordMap&, ServerRequest&, ItemManager&>();
}

CardManager::CardManager(CardRecordMap& cardRecodMap, CardUpgradeRecordMap& cardUpgradeMap, ServerRequest& request,
                         ItemManager& itemManager)
    : records_(cardRecodMap), upgrades_(cardUpgradeMap), request_(request), items_(itemManager) {}

void CardManager::update(const RecordList<Card>& cards) {
    cards_.clear();
    // The index has to be emptied with the list: otherwise `getCard` would find the old cards and
    // add nothing to the new list.
    byId_.rebuild(cards_);
    for (const Ref<CardRecord>& record : records_->collection())
        getCard(record->id);
    for (const Ref<Card>& card : cards)
        getCard(card->id)->copyFrom(*card);
    cards_.sortBy(&Card::id);
    announce(CardEvent::CHANGE, nullptr);
}

Ref<Card> CardManager::getCard(int id) {
    if (Ref<Card> card = byId_.find(id)) return card;
    byId_.add(cards_.emplace_back(make<Card>(id)));
    return cards_.back();
}

bool CardManager::isOpened(int cardId) const {
    const Ref<Card> card = byId_.find(cardId);
    return card && card->level > 0 && isCollectable(cardId);
}

bool CardManager::hasUpgradedCard() const {
    // Level 1 only means found, so an upgrade starts at 2. Hidden cards count here too.
    return std::any_of(cards_.begin(), cards_.end(), [](const Ref<Card>& card) { return card->level > 1; });
}

bool CardManager::isCollectable(int cardId) const {
    const Ref<CardRecord> record = records_->getById(cardId);
    return record && !record->hide;
}

RecordList<Card> CardManager::listed(bool found) const {
    // Level 0 means not yet found. The collectable test applies to both halves, so a hidden card
    // falls out of each.
    return cards_.where([&](const Card& card) { return (card.level > 0) == found && isCollectable(card.id); });
}

bool CardManager::availableToUpgrade(int cardId, bool checkGold) {
    const Ref<CardRecord> record = records_->getById(cardId);
    if (!record) return false;
    const Ref<Card> card = getCard(cardId);
    if (!record->availableToUpgrade(card->level)) return false;
    // Both prices are those of the level to be reached, and holding exactly the price is enough.
    if (checkGold && upgrades_->getGold(record->cardType, nextLevel(card->level)) > items_->golds()) return false;
    return upgrades_->getCardCount(record->cardType, nextLevel(card->level)) <= card->count;
}

void CardManager::upgradeCard(int cardId) {
    request_->upgradeCard(cardId);
    const Ref<CardRecord> record = records_->getById(cardId);
    if (!record) return;

    const Ref<Card> card = getCard(cardId);
    // The level rises first, so the price is looked up for the new level, as in
    // `availableToUpgrade`. At level 3 with 25 copies and a price of 20 for level 4, the card ends
    // at level 4 with 5 copies, and the events carry -20, then 1.
    card->level = nextLevel(card->level);
    const int cost = upgrades_->getCardCount(record->cardType, card->level);
    card->count = toInt(double(card->count) - cost);
    if (cost != 0) announce(CardEvent::COUNT_CHANGE, card.get(), -cost);
    announce(CardEvent::LEVEL_CHANGE, card.get(), 1);
    announce(CardEvent::CHANGE, card.get());
}

void CardManager::updateItemCount(int id, int count) {
    const Ref<Card> card = getCard(id);
    if (const int before = std::exchange(card->count, count); before != count) {
        // The first copies open the card without being spent: going from 0 to 3 gives level 1 and
        // a count of 3. An unchanged count skips this block and sends only "change".
        if (card->level == 0 && count > 0) {
            card->level = 1;
            announce(CardEvent::LEVEL_CHANGE, card.get(), 1);
        }
        announce(CardEvent::COUNT_CHANGE, card.get(), toInt(double(count) - before));
    }
    announce(CardEvent::CHANGE, card.get());
}

void CardManager::announce(std::string_view event, Card* card, int value) {
    // Exactly one argument is passed, even when it is 0, so a pooled event cannot keep an earlier
    // value.
    dispatchEventAs<CardEvent>(event, false, card, {value});
}

}
