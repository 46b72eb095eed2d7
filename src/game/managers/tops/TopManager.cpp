/*
 * Keeps the latest leaderboard of each kind. `store` picks the field by rating type and answers
 * the matching event, which `update` dispatches once the list is in place.
 */
#include "game/managers/tops/TopManager.h"

namespace game::managers {

void TopManager::describe(Describe<TopManager>& type) {
    type.base<EventDispatcher>();
}

void TopManager::update(const Top& top) {
    dispatchEventAs<TopEvent>(store(top), false, -1);
}

std::string_view TopManager::store(const Top& top) {
    switch (top.ratingType) {
    // Only this kind keeps past seasons apart; the other cases ignore `isPastSeason`.
    case TopType::USER:
        (top.isPastSeason ? pastUsers_ : users_) = top.users;
        return top.isPastSeason ? TopEvent::USERS_PS_CHANGE : TopEvent::USERS_CHANGE;
    case TopType::CLAN: clans_ = top.clans; return TopEvent::CLAN_CHANGE;
    case TopType::LOCAL_USER: localUsers_ = top.users; return TopEvent::LOCAL_USERS_CHANGE;
    case TopType::LOCAL_CLAN: localClans_ = top.clans; return TopEvent::LOCAL_CLAN_CHANGE;
    default: return TopEvent::CHANGE;
    }
}

}
