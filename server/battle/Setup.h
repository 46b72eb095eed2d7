#pragma once

#include "server/battle/Board.h"
#include "server/rules/Card.h"

namespace server {

struct Contender {
    int ownerId = 0;
    int level = 1; ///< Of the player, and so of the towers.
    int towerHpPercent = 100;
    std::vector<CardLevel> deck; ///< In the order it is drawn.
};
JSON_FIELDS(Contender, ownerId, level, towerHpPercent, deck)

/// Indexed by side. A battle has no luck in it: this and the plays decide everything.
using Contenders = std::array<Contender, 2>;

struct Play {
    /// In the place of a card id.
    static constexpr int SURRENDER = -1;

    Side side = 0;
    int cardId = 0;
    Coords coords;
    int step = 0; ///< Filled in when the play is accepted.
};
JSON_FIELDS(Play, side, cardId, coords, step)

}
