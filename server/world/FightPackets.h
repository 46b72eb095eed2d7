#pragma once

#include "server/world/World.h"

namespace server {

/// The client knows the values by number.
enum class FightType { Ranked = 0, Training = 1, Replay = 3 };

/// The battle as it stands before its next step.
JsonObject fightInfoPayload(const World& world, const FightRecord& record, const Battle& battle, FightType type);

/// The text of `actionsPayload`, written on to the end of `text`.
void appendActions(std::string& text, int step, const actions::List& happened);

JsonObject actionsPayload(int step, const actions::List& happened);

}
