#pragma once

#include "server/world/World.h"

namespace server {

/// The client knows the values by number.
enum class FightType { Ranked = 0, Training = 1, Replay = 3 };

/// The battle as it stands before its next step.
JsonObject fightInfoPayload(const World& world, const FightRecord& record, const Battle& battle, FightType type);

JsonObject actionsPayload(int step, const actions::List& happened);

}
