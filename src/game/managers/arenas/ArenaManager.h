#pragma once

#include "game/managers/Fwd.h"

namespace game::managers {

/// The arena that the player's rating has reached. Dispatches "change" when it is another.
class ArenaManager : public EventDispatcher {
public:
    static void describe(Describe<ArenaManager>& type);

    ArenaManager(UserManager& userManager, CardRecordMap& cardRecordMap, ArenaRecordMap& arenaRecordMap);

    /// As last announced. It is -1 until the first rating, and below the first arena. The server sends the arenas
    /// before the rating; a new table of arenas counts from the next rating.
    int level() const { return level_; }
    /// The cards that are first found in that arena.
    std::vector<int> getCardIdsByArenaLevel(int arenaLevel) const;
    bool availableArena(int level) const;
    /// Worked out now: the last of the arenas that are reached without a gap.
    int currentArenaLevel() const;
    /// Runs on each new rating.
    void updateByRating();

private:
    Weak<UserManager> user_;
    Weak<CardRecordMap> cards_;
    Weak<ArenaRecordMap> arenas_;
    int level_ = -1;
};

}
