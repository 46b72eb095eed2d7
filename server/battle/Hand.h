#pragma once

#include "server/rules/Card.h"

namespace server {

/// Four cards to choose from and the rest in a queue. The hand is refilled at most once in two seconds.
class Hand {
public:
    static constexpr std::size_t SIZE = 4;

    explicit Hand(const std::vector<CardLevel>& deck);

    /// The cards that can be played in that step.
    std::vector<CardLevel> ready(int step) const;

    /// Sends a card of the hand to the back of the queue.
    void cycle(int cardId, int step);

    /// The hand, then the queue. Cards still on their way come last in the hand, where a rejoining client puts them.
    std::vector<CardLevel> order(int step) const;

    /// Steps until a played card would be replaced at once.
    int lag(int step) const;

private:
    struct Slot {
        CardLevel card;
        int readyStep = 0;
    };

    std::vector<Slot> slots_;
    std::vector<CardLevel> queue_;
    int nextRefillStep_ = 0;
};

}
