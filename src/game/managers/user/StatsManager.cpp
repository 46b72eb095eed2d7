/*
 * Keeps the latest summary for each player by id and tells listeners of every arrival.
 */
#include "game/managers/user/StatsManager.h"

#include "game/net/ServerRequest.h"

namespace game::managers {

void StatsManager::describe(Describe<StatsManager>& type) {
    type.base<EventDispatcher>().inject("request", &StatsManager::request_);
}

Ref<StatSummary> StatsManager::getStats(int userId) const {
    return valueAt(byUser_, userId);
}

void StatsManager::update(StatSummary& data) {
    // A summary without userInfo is not stored, yet CHANGE is still dispatched.
    if (data.userInfo) {
        lastUserId_ = data.userInfo->id;
        byUser_[lastUserId_] = &data;
    }
    dispatchEventWith(Event::CHANGE);
}

void StatsManager::updateLast() {
    if (lastUserId_ != -1) request_->getStats(lastUserId_);
}

}
