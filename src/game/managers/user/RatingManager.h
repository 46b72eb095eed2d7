#pragma once

#include "game/Prelude.h"

namespace game::managers {

/// No packet feeds it: the player's rating is the `UserManager`'s.
class RatingManager : public Object {
public:
    static void describe(Describe<RatingManager>& type) { type.field("rating", &RatingManager::rating); }

    int rating = 0;
};

}
