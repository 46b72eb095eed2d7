#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/ItemPayloads.h"
#include "game/records/Codes.h"

namespace game::managers {

/// `CHANGE_ITEM` carries the item's id; one `CHANGE` follows the last of them.
struct ItemManagerEvent : EventOf<ItemManagerEvent> {
    using EventOf::EventOf;
    static constexpr std::string_view CHANGE = "itemManagerEvent.change", CHANGE_ITEM = "itemManagerEvent.change_item";
};

/// Counts by item id. One that was never set is 0, and any may go below that.
class ItemStorage : public EventDispatcher {
public:
    static void describe(Describe<ItemStorage>& type);

    // These two announce a change even where there is none.
    void update(const RecordList<ItemCount>& list);
    void debugSetValue(int id, int value) { update({make<ItemCount>(id, value)}); }

    // These three answer the new count.
    int setItemValue(int itemId, int value);
    int increaseItemValue(int itemId, int value);
    int decreaseItemValue(int itemId, int value);
    int getItemValue(int itemId) const { return valueAt(counts_, itemId); }

    void dispose() override;

private:
    std::map<int, int> counts_;
};

/// The player's gems and gold. What is spent here is spent ahead of the server, whose next word replaces it.
class ItemManager : public ItemStorage {
public:
    static void describe(Describe<ItemManager>& type);

    static int goldToGems(int golds) { return golds / GOLD_PER_GEM; }
    /// Buys exactly that much, for gems.
    void buyGold(int golds);
    /// The gems that end a wait of so many seconds.
    static int getPriceByTime(double remainingTime) { return toInt(remainingTime / SECONDS_PER_GEM) + 1; }
    int golds() const { return getItemValue(ItemType::GOLD); }
    int gems() const { return getItemValue(ItemType::GEM); }

private:
    static constexpr int GOLD_PER_GEM = 25, SECONDS_PER_GEM = 400;

    Weak<ServerRequest> request_;
};

class GoldManager : public Object {
public:
    static void describe(Describe<GoldManager>& type);

    explicit GoldManager(ServerRequest& request);

    /// Buys the shop's gold pack of that id. The balances change when the server answers.
    void buyGold(int goldId);

private:
    Weak<ServerRequest> request_;
};

}
