#pragma once

#include "server/battle/Board.h"
#include "server/rules/Card.h"

namespace server {

constexpr int STEP_TIME = 100;
constexpr int STEPS_PER_SECOND = 1000 / STEP_TIME;
constexpr int NORMAL_PACE = 100;

/// A card at a level, on a side: whatever a blow, a shot or a spawn needs to know of its cause.
struct Source {
    const Card* card = nullptr;
    int level = 1;
    Side side = 0;

    int scaled(int base) const { return card->scaled(base, level); }
};

/// A unit, a building or a spell lying on the ground. Times are milliseconds.
struct Actor : Source {
    int id = 0;
    Point position;
    int hp = 0;
    int maxHp = 0;
    int age = 0;
    int deployLeft = 0;
    bool asleep = false; ///< A king that nobody has provoked yet.

    int targetId = 0;
    bool engaged = false;  ///< It has attacked the target, and keeps to it while it is in reach.
    bool swinging = false; ///< An attack has begun and not yet landed.
    int swingLeft = 0;
    int reloadLeft = 0;
    int blowsOnTarget = 0;
    int spawnLeft = 0;
    double runUp = 0;
    bool rushing = false;

    int stunLeft = 0;
    int slowLeft = 0;
    int rageLeft = 0;
    int pace = NORMAL_PACE; ///< Percent.

    // For this step's report.
    Point heading; ///< Zero unless it walked.
    bool hurt = false;
    Point reportedPosition;
    int reportedHp = 0;

    bool is(Kind kind) const { return card->kind == kind; }
    bool walked() const { return heading != Point(); }
};

/// Whether `card` would pick `victim`'s kind as its target.
inline bool canTarget(const Card& card, const Card& victim) {
    if (victim.kind == Kind::Spell) return false;
    switch (card.targets) {
    case Targets::None: return false;
    case Targets::Ground: return !victim.flies;
    case Targets::Air: return victim.flies;
    case Targets::All: return true;
    case Targets::Buildings: return victim.kind == Kind::Building;
    }
    return false;
}

}
