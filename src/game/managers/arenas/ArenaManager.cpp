/*
 * Works out the arena level from the user's rating and announces when it changes. The constructor
 * subscribes to rating changes, and each one compares a newly computed level with the stored one.
 */
#include "game/managers/arenas/ArenaManager.h"

#include "game/managers/user/UserManager.h"
#include "game/records/ArenaRecord.h"
#include "game/records/CardRecord.h"

namespace game::managers {

void ArenaManager::describe(Describe<ArenaManager>& type) {
    type.base<EventDispatcher>().constructor<UserManager&, CardRecordMap&, ArenaRecordMap&>();
}

ArenaManager::ArenaManager(UserManager& userManager, CardRecordMap& cardRecordMap, ArenaRecordMap& arenaRecordMap)
    : user_(userManager), cards_(cardRecordMap), arenas_(arenaRecordMap) {
    userManager.addEventListener(UserEvent::RATING_CHANGE, {this, &ArenaManager::updateByRating});
}

int ArenaManager::currentArenaLevel() const {
    // With arenas at ratings 0, 400 and 800, a rating of 500 passes two and gives 1. The count
    // matches the arena's level only if the table runs upwards from level 0 without gaps.
    int level = -1;
    for (const Ref<ArenaRecord>& arena : arenas_->collection()) {
        if (!availableArena(arena->level)) break;
        ++level;
    }
    return level;
}

bool ArenaManager::availableArena(int level) const {
    const Ref<ArenaRecord> arena = arenas_->getByLevel(level);
    // A level that is not in the table counts as not reached.
    return arena && user_->rating() >= arena->rating;
}

std::vector<int> ArenaManager::getCardIdsByArenaLevel(int arenaLevel) const {
    std::vector<int> ids;
    for (const Ref<CardRecord>& card : cards_->collection())
        if (card->requirementArenaLevel == arenaLevel && !card->hide) ids.push_back(card->id);
    return ids;
}

void ArenaManager::updateByRating() {
    const int level = currentArenaLevel();
    // The new level is stored before the event goes out, so listeners that call level() already
    // see it.
    if (std::exchange(level_, level) != level) dispatchEventWith(Event::CHANGE);
}

}
