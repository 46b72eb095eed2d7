/*
 * Holds item counts by id and announces their changes. Setting, increasing and decreasing a count
 * all end in `ItemStorage::update`, which stores it and dispatches. `ItemManager::buyGold` moves
 * both balances itself right after sending its request, while `GoldManager::buyGold` only sends
 * one.
 */
#include "game/managers/items/ItemManager.h"

#include "game/net/ServerRequest.h"

namespace game::managers {

void ItemStorage::describe(Describe<ItemStorage>& type) {
    type.base<EventDispatcher>();
}

// A count is stored before its event goes out, so a listener reads the new value, though items
// later in the list still show their old ones. Ids missing from the list keep their counts.
void ItemStorage::update(const RecordList<ItemCount>& list) {
    for (const Ref<ItemCount>& item : list) {
        counts_[item->id] = item->count;
        dispatchEventAs<ItemManagerEvent>(ItemManagerEvent::CHANGE_ITEM, false, item->id);
    }
    dispatchEventAs<ItemManagerEvent>(ItemManagerEvent::CHANGE);
}

int ItemStorage::setItemValue(int itemId, int value) {
    if (value != getItemValue(itemId)) update({make<ItemCount>(itemId, value)});
    return value;
}

// The sum is formed in double, which holds the sum of any two ints exactly, so it cannot overflow
// before `toInt`.
int ItemStorage::increaseItemValue(int itemId, int value) {
    return setItemValue(itemId, toInt(double(getItemValue(itemId)) + value));
}

int ItemStorage::decreaseItemValue(int itemId, int value) {
    return setItemValue(itemId, toInt(double(getItemValue(itemId)) - value));
}

void ItemStorage::dispose() {
    counts_.clear();
    EventDispatcher::dispose();
}

void ItemManager::describe(Describe<ItemManager>& type) {
    type.base<ItemStorage>().inject("request", &ItemManager::request_);
}

// For 100 gold, GOLD rises by 100 and GEM falls by 100 / 25 = 4. The two steps dispatch
// separately, so listeners see the gold arrive before the gems are gone.
void ItemManager::buyGold(int golds) {
    request_->buyGold(golds);
    increaseItemValue(ItemType::GOLD, golds);
    decreaseItemValue(ItemType::GEM, goldToGems(golds));
}

void GoldManager::describe(Describe<GoldManager>& type) {
    type.constructor<ServerRequest&>();
}

GoldManager::GoldManager(ServerRequest& request) : request_(request) {}

void GoldManager::buyGold(int goldId) {
    request_->buyGoldChest(goldId);
}

}
