/*
 * Stores the shop's special offer and turns its duration into an end time: 60 seconds arriving at
 * clock time 100 end at 160.
 */
#include "game/managers/offers/OfferManager.h"

#include "game/managers/timers/TimerManager.h"

namespace game::managers {

void OfferManager::describe(Describe<OfferManager>& type) {
    type.base<EventDispatcher>().inject("timer", &OfferManager::timer_);
}

void OfferManager::setOffer(Offer* offer) {
    offer_ = offer;
    finishTime_ = offer ? timer_->time() + offer->time : -1;
    dispatchEventWith(Event::CHANGE);
}

// No value means no offer, which callers can tell from an offer whose card list is empty.
std::optional<RecordList<ItemCount>> OfferManager::cards() const {
    if (!offer_) return std::nullopt;
    return offer_->cards;
}

}
