#pragma once

#include "server/world/World.h"

namespace server {

struct Prize {
    int gold = 0;
    int chestId = 0;
};

/// Fills in the rating changes of a finished fight.
void rate(FightRecord& record);

/// Enters a finished fight in the account of one side.
Prize reward(World& world, const FightRecord& record, Side side, bool ranked);

}
