/*
 * Deals a deck out into slots and a queue, and passes played cards round from one to the other. A
 * refill takes its slot at once but carries the step from which it can be played.
 */
#include "server/battle/Hand.h"

#include "server/battle/Actor.h"
#include "server/core/Lists.h"

namespace server {

Hand::Hand(const std::vector<CardLevel>& deck) {
    for (const CardLevel& card : deck) {
        if (slots_.size() < SIZE)
            slots_.push_back({card});
        else
            queue_.push_back(card);
    }
}

std::vector<CardLevel> Hand::ready(int step) const {
    std::vector<CardLevel> cards;
    for (const Slot& slot : slots_) {
        if (slot.readyStep <= step) cards.push_back(slot.card);
    }
    return cards;
}

void Hand::cycle(int cardId, int step) {
    constexpr int REFILL_STEPS = 2 * STEPS_PER_SECOND;
    Slot& slot = *findBy(
        slots_, [](const Slot& each) { return each.card.id; }, cardId);
    // Queued before the front is taken, so a deck of just four cards deals the same card again.
    // Plays at steps 100 and 101 on an idle hand bring refills at 100 and at 100 + REFILL_STEPS.
    queue_.push_back(slot.card);
    slot = {queue_.front(), std::max(step, nextRefillStep_)};
    queue_.erase(queue_.begin());
    nextRefillStep_ = slot.readyStep + REFILL_STEPS;
}

std::vector<CardLevel> Hand::order(int step) const {
    std::vector<Slot> slots = slots_;
    // Cards that are ready count as equal; those on their way follow by arrival.
    sortBy(slots, [&](const Slot& slot) { return std::max(slot.readyStep, step); });
    std::vector<CardLevel> cards;
    for (const Slot& slot : slots)
        cards.push_back(slot.card);
    cards.insert(cards.end(), queue_.begin(), queue_.end());
    return cards;
}

int Hand::lag(int step) const {
    return std::max(0, nextRefillStep_ - step);
}

}
