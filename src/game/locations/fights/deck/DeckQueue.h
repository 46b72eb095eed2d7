#pragma once

#include "game/locations/Fwd.h"

namespace game::locations {

struct DeckCard {
    DeckCard(int cardId, int level) : cardId(cardId), level(level) {}

    /// Of the cards that wait in the hand, the one with the lowest becomes usable first.
    int index = std::numeric_limits<int>::max();
    /// Seconds until it is usable.
    double lag = 0;
    int cardId, level;
    /// The user has played it, and the server has not yet answered.
    bool lock = false;
};

/// One player's hand, and the cards that wait to get into it. However fast cards are played, the hand is refilled with
/// at most one in each `oneCardLagTime`.
class DeckQueue {
public:
    static constexpr int NONE = -1;

    /// `lag` is the wait that is still to run, in seconds.
    DeckQueue(std::vector<DeckCard> deck, int deckCards, double lag, double oneCardLagTime);

    /// The hand.
    const std::vector<DeckCard>& deck() const { return deck_; }
    const std::vector<DeckCard>& queue() const { return queue_; }
    /// `NONE` outside the hand.
    int getId(int index) const { return holds(index) ? deck_[std::size_t(index)].cardId : NONE; }
    bool availableAt(int index) const;
    /// `NONE` for a card that is not in the hand.
    int getCardLevel(int cardId) const;

    /// The card that becomes usable next; null when the whole deck is in the hand, and usable.
    const DeckCard* next() const;
    /// Seconds until then.
    double lag() const;

    /// The number of slots that the hand was made with.
    int deckCards() const { return deckCards_; }
    int selected() const { return selected_; }
    void setSelected(int index) { selected_ = index; }

    void lock(int cardId) { setLock(cardId, true); }
    void unlock(int cardId) { setLock(cardId, false); }
    void unlockAll();
    /// Sends a played card to the back of the queue, whose first card takes its slot.
    void dequeue(int cardId);
    void update(double deltaTime);

private:
    bool holds(int index) const { return index >= 0 && index < int(deck_.size()); }
    std::optional<std::size_t> slotOf(int cardId) const;
    std::optional<std::size_t> firstWaiting() const;
    void setLock(int cardId, bool lock);

    std::vector<DeckCard> deck_, queue_;
    double oneCardLagTime_;
    int deckCards_;
    /// The wait of the next card to enter the hand.
    double lag_;
    int index_ = 0, selected_ = NONE;
};

/// The cards that the user has played, which is how a mirror knows what to repeat.
class DeckUseCards {
public:
    /// One entry of the log: the card played, what it puts on the board, what it cost, and whether the server has
    /// confirmed it.
    struct Play {
        int useCard;
        int spawnCard;
        int price;
        bool spawned = false;
    };

    static constexpr int NONE = -1;

    explicit DeckUseCards(CardRecordMap& cardRecordMap);

    void useCard(int cardId, int price) { plays_.push_back({cardId, getSpawnCardByCard(cardId), price}); }
    /// For a mirror the last other card that was played, or `NONE`; for any other card, itself.
    int getSpawnCardByCard(int cardId) const;
    bool hasSpawnCard() const { return lastOtherCard() != NONE; }
    bool availableToSpawn(int cardId) const { return !isMirror(cardId) || hasSpawnCard(); }

    /// Confirms the oldest open play of that card, and answers its spawn card or `NONE`.
    int cardUsed(int cardId);
    /// Confirms the oldest open play that puts that card down, and answers the card played or `NONE`.
    int spawnCard(int cardId);
    /// The newest open play of that card, or null.
    const Play* lastOpen(int cardId) const;
    /// Takes back the newest play of that card.
    void cancelBy(int cardId);
    /// Takes back the newest play.
    void cancel();
    const std::vector<Play>& plays() const { return plays_; }

private:
    bool isMirror(int cardId) const;
    int lastOtherCard() const;

    Weak<CardRecordMap> cardRecordMap_;
    std::vector<Play> plays_;
};

}
