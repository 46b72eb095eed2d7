#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/ShopPayloads.h"

namespace game::managers {

/// Dispatched on the `ShopManager`, for each list that the server has sent.
struct ShopEvent : EventOf<ShopEvent> {
    static constexpr std::string_view CARDS_CHANGE = "cardsChange", CHEST_CHANGE = "chestChange";
    static constexpr std::string_view GOLD_CHANGE = "goldChange", GEMS_CHANGE = "gemsChange";
    static constexpr int WHOLE_LIST = -1;

    explicit ShopEvent(std::string_view type = {}, int id = WHOLE_LIST) : EventOf(type, false, id) {}

    bool changeOne() const { return id() > 0; }
    /// Of the one item that changed.
    int id() const { return data().isNone() ? WHOLE_LIST : data().toInt(); }
};

/// What is on sale. It asks for new daily cards when their time is up, and for the rest in each new arena.
class ShopManager : public EventDispatcher {
public:
    static void describe(Describe<ShopManager>& type);

    ShopManager(TimerManager& timer, CardRecordMap& records, ServerRequest& request, ItemManager& items,
                CardManager& cardManager, ArenaManager& arenas);

    /// Once a "shop" record has come, while the daily cards are there.
    bool initialized() const { return hasLists_ && cards_.has_value(); }
    void update(const Shop& shop);
    void updateCards(const ShopCards& shop);
    int getCountByCardId(int cardId) const;
    Ref<ItemCount> getCardById(int cardId) const;

    /// Today's cards, each with the copies that are left; none after a record without them.
    const std::optional<RecordList<ItemCount>>& cards() const { return cards_; }
    // The ids of the records on sale.
    const std::vector<int>& chests() const { return chests_; }
    const std::vector<int>& golds() const { return golds_; }
    const std::vector<int>& gems() const { return gems_; }
    /// Seconds until there are new daily cards.
    double remainingTime() const;
    std::string formatedRemainingTime() const;

    /// The gold for the next copy, which rises with each one bought today; 0 when none is left.
    int getPrice(int cardId) const;
    /// Put it behind the `ItemValidatorManager`. It takes effect at once, announced by the items and the cards only.
    void buyCard(int cardId);
    bool canBuy(int cardId) const;
    /// Put it behind the `ItemValidatorManager`. The gems go when the server answers.
    void buyChest(int chestId);

private:
    void announce(std::string_view event);
    void onTick();

    Weak<TimerManager> timer_;
    Weak<CardRecordMap> records_;
    Weak<ServerRequest> request_;
    Weak<ItemManager> items_;
    Weak<CardManager> cardManager_;
    std::vector<int> chests_, golds_, gems_;
    std::optional<RecordList<ItemCount>> cards_ = RecordList<ItemCount>();
    double finishTime_ = 0;
    bool hasLists_ = false;
};

}
