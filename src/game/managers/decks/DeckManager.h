#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/ItemPayloads.h"

namespace game::managers {

struct CardEvent;

/// The player's three decks, and which of them goes into battle. An edit takes effect at once, and the server's next
/// word on the decks overwrites it. Dispatches "select" after a swap, and "change" after anything else.
class DeckManager : public EventDispatcher {
public:
    static void describe(Describe<DeckManager>& type);

    explicit DeckManager(CardManager& cardManager);

    /// Cut to one decimal: "3.5".
    std::string formatedAverageCost() const;
    /// Of the selected deck, in elixir; NaN when it has no card.
    double averageCost() const;
    const RecordList<Deck>& decks() const { return decks_; }
    /// The card ids of the selected deck, 0 for an empty slot. It is an empty list until the decks have come, and for
    /// an index without a deck.
    const std::vector<int>& current() const;
    bool inDeck(int cardId) const;
    bool inCurrentDeck(int cardId) const;
    int index() const { return index_; }
    /// Takes effect at once. The profile keeps it too, since the next list of decks takes its selection from there.
    void setIndex(int index);
    bool hasInCurrenDeckCardToUpgrade(bool checkGold = false) const {
        return getIndexInCurrenDeckCardToUpgrade(checkGold) != -1;
    }
    /// The first slot whose card can be upgraded; -1 when there is none.
    int getIndexInCurrenDeckCardToUpgrade(bool checkGold = false) const;
    void update(const Decks& decks);
    /// A swap that does not fit the deck is ignored. Without `dispathEvent`, call `invokeSelect` when it is time.
    void swap(int deckIndex, int cardFromDeck, int cardToDeck, bool dispathEvent = true);
    void invokeChange() { dispatchEventWith(Event::CHANGE); }
    void invokeSelect() { dispatchEventWith(Event::SELECT); }
    bool hasInCurrenDeckUpgradedCards() const;
    /// The cards that can be swapped into the selected deck.
    RecordList<Card> opened() const;

private:
    static constexpr int DECKS = 3;

    bool hasDeck(int index) const { return index >= 0 && index < std::ssize(decks_); }
    void onLevelChange(CardEvent& event);

    Weak<CardManager> cards_;
    Weak<UserManager> user_;
    Weak<CardRecordMap> records_;
    Weak<ServerRequest> request_;
    RecordList<Deck> decks_;
    int index_ = 0;
};

}
