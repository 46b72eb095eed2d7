/*
 * Requests one leaderboard and passes its arrival on once, until the arrival flag is cleared.
 */
#include "game/view/windows/top/TopList.h"

#include "game/managers/tops/TopManager.h"
#include "game/net/ServerRequest.h"

namespace game::view {

void TopFeed::describe(Describe<TopFeed>& type) {
    type.inject("tops", &TopFeed::tops_).inject("request", &TopFeed::request_);
}

void TopFeed::fetch() {
    if (arrived_) return;
    tops_->addEventListener(kind_.event, {this, &TopFeed::onAnswer});
    request_->top(kind_.ratingType, kind_.isPastSeason);
}

void TopFeed::onAnswer() {
    // Removed first, so later announcements of this event do not run the handler again.
    tops_->removeEventListener(kind_.event, {this, &TopFeed::onAnswer});
    arrived_ = true;
    onArrival_();
}

}
