#pragma once

#include "server/battle/Battle.h"
#include "server/core/Random.h"

namespace server {

struct Plan {
    Option option;
    Point point;
};

/// The best play now, or none when saving elixir is better. In order: a spell that pays, defence, attack.
std::optional<Plan> choosePlan(const Battle& battle, Side side, bool casts, Random& random);

}
