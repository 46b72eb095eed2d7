#pragma once

#include "server/world/Request.h"

namespace server {

/// Puts a player, with the selected deck shuffled, on one side of a fight to come.
void enlist(World& world, FightRecord& record, Side side, const Account& account);

/// The few bots nearest to a rating, shuffled.
std::vector<const Account*> botsNear(World& world, int rating);

/// Stores a finished battle.
FightRecord& archive(World& world, FightRecord record, const Battle& battle);

/// Folds the unsaved views into the fights that are still kept, for the caller's transaction to save.
void saveViews(World& world);

/// Drops the fights that are neither on TV nor in anyone's journal.
void forgetUnlistedFights(World& world);

}
