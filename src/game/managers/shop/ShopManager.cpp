/*
 * Keeps the lists on sale and the daily cards, with their remaining copies, price and expiry.
 * Server answers enter through `update` and `updateCards`, which store them and then announce
 * them. `updateCards` also starts a check on each tick that asks for new cards when the time is
 * up. Buying a card changes gold and counts here at once, while buying a chest only sends the
 * request.
 */
#include "game/managers/shop/ShopManager.h"

#include "game/managers/arenas/ArenaManager.h"
#include "game/managers/cards/CardManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/net/ServerRequest.h"
#include "game/records/CardRecord.h"
#include "game/utils/Math2.h"

namespace game::managers {

void ShopManager::describe(Describe<ShopManager>& type) {
    type.base<EventDispatcher>()
        .constructor<TimerManager&, CardRecordMap&, ServerRequest&, ItemManager&, CardManager&, ArenaManager&>();
}

ShopManager::ShopManager(TimerManager& timer, CardRecordMap& records, ServerRequest& request, ItemManager& items,
                         CardManager& cardManager, ArenaManager& arenas)
    : timer_(timer), records_(records), request_(request), items_(items), cardManager_(cardManager),
      finishTime_(timer.time()) {
    arenas.addEventListener(Event::CHANGE, {this, [this] { request_->updateShop(); }});
}

void ShopManager::update(const Shop& shop) {
    // The flag and all three lists are set before the first event, so a listener to one of them
    // never sees a mix of old and new.
    hasLists_ = true;
    chests_ = shop.chests;
    golds_ = shop.golds;
    gems_ = shop.gems;
    announce(ShopEvent::CHEST_CHANGE);
    announce(ShopEvent::GEMS_CHANGE);
    announce(ShopEvent::GOLD_CHANGE);
}

void ShopManager::updateCards(const ShopCards& shop) {
    // Turns a duration into a moment on the timer's clock: 3600 seconds left, arriving at 100,
    // gives 3700.
    finishTime_ = timer_->time() + shop.remainingTime;
    cards_ = shop.cards;
    announce(ShopEvent::CARDS_CHANGE);
    timer_->addEventListener(TimerEvent::TICK, {this, &ShopManager::onTick});
}

void ShopManager::announce(std::string_view event) {
    dispatchEventAs<ShopEvent>(event, false, ShopEvent::WHOLE_LIST);
}

void ShopManager::onTick() {
    if (remainingTime() > 0) return;
    // Taken off before asking, or each further tick until the answer would send another request.
    // `updateCards` puts it back.
    timer_->removeEventListener(TimerEvent::TICK, {this, &ShopManager::onTick});
    request_->getShopCards();
}

void ShopManager::buyChest(int chestId) {
    request_->buyChest(chestId);
}

Ref<ItemCount> ShopManager::getCardById(int cardId) const {
    // Null both when there is no list and when the card is not on it; `getCountByCardId` turns
    // either into 0.
    return cards_ ? cards_->firstWith(&ItemCount::id, cardId) : Ref<ItemCount>();
}

int ShopManager::getCountByCardId(int cardId) const {
    const Ref<ItemCount> entry = getCardById(cardId);
    return entry ? entry->count : 0;
}

double ShopManager::remainingTime() const {
    return timer_->timeUntil(finishTime_);
}

std::string ShopManager::formatedRemainingTime() const {
    return timer_->formatWith(remainingTime());
}

int ShopManager::getPrice(int cardId) const {
    // A count below 0 is none left too: the server's count would otherwise make the loop below run for ever.
    const int left = getCountByCardId(cardId);
    if (left <= 0) return 0;
    const CardRecord& record = *records_->getById(cardId);
    // With a daily maximum of 10, 7 left and a start price of 5, 3 are bought and the price goes
    // 5, 10, 15, 20. If more are left than the maximum, the loop does not run and the start price
    // stands.
    const int bought = CardType::getMaxDaily(record.cardType) - left;
    const int start = CardType::getStartDailyPrice(record.cardType);
    // Each copy bought today adds the start price once more, brought to a whole number at each step.
    int price = start;
    for (int copy = 0; copy < bought; ++copy)
        price = utils::Round::round(price + start);
    return utils::Round::round(price);
}

bool ShopManager::canBuy(int cardId) const {
    return getPrice(cardId) <= items_->golds();
}

void ShopManager::buyCard(int cardId) {
    request_->buyCard(cardId);
    // The gold goes before the count drops, because `getPrice` works from that count. The other
    // way round, the player would pay the price of the following copy.
    items_->decreaseItemValue(ItemType::GOLD, getPrice(cardId));
    ItemCount& entry = *getCardById(cardId);
    entry.count = toInt(entry.count - 1.0);
    cardManager_->updateItemCount(cardId, toInt(cardManager_->getCard(cardId)->count + 1.0));
}

}
