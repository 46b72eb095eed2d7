#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/ItemPayloads.h"

namespace game::managers {

/// Dispatched on the `CardManager`. "change" follows the other two; after a whole new collection it has no card.
struct CardEvent : EventOf<CardEvent> {
    using EventOf::EventOf;
    static constexpr std::string_view LEVEL_CHANGE = "levelChange", COUNT_CHANGE = "countChange";

    Ref<Card> card() const { return data().as<Card>(); }

    /// The new level or count less the old one. A pooled event keeps its last value unless exactly one is given.
    int value = 0;

private:
    Event& initializeEvent(Arguments arguments) override {
        if (arguments.size() == 1) value = arguments[0].toInt();
        return *this;
    }
};

/// The player's collection. The server's next list brings new `Card` objects: read them again on "change".
class CardManager : public EventDispatcher {
public:
    static void describe(Describe<CardManager>& type);

    CardManager(CardRecordMap& cardRecodMap, CardUpgradeRecordMap& cardUpgradeMap, ServerRequest& request,
                ItemManager& itemManager);

    /// Takes effect at once, but for the gold. Put it behind the `ItemValidatorManager`.
    void upgradeCard(int cardId);
    bool availableToUpgrade(int cardId, bool checkGold = false);
    // The cards found and not yet found, by ascending id. Hidden ones and those without a record are in neither.
    int closedCount() const { return int(closed().size()); }
    RecordList<Card> closed() const { return listed(false); }
    int openedCount() const { return int(opened().size()); }
    RecordList<Card> opened() const { return listed(true); }
    void update(const RecordList<Card>& cards);
    /// Never empty: a card that is not held is at level 0, without copies.
    Ref<Card> getCard(int id);
    bool hasUpgradedCard() const;
    /// A card's first copy brings it to level 1.
    void updateItemCount(int id, int count);
    bool isOpened(int cardId) const;

private:
    bool isCollectable(int cardId) const;
    RecordList<Card> listed(bool found) const;
    void announce(std::string_view event, Card* card, int value = 0);

    Weak<CardRecordMap> records_;
    Weak<CardUpgradeRecordMap> upgrades_;
    Weak<ServerRequest> request_;
    Weak<ItemManager> items_;
    RecordList<Card> cards_;
    RecordIndex<Card> byId_{&Card::id};
};

}
