#pragma once

#include "server/battle/Battle.h"
#include "server/core/Random.h"

namespace server {

/// The hit points of the towers that a beginner trains against.
constexpr int TEACHER_TOWER_PERCENT = 60;

/// How well a bot plays. Times are steps.
struct Skill {
    int firstPlay = 0;
    int reaction = 0; ///< Between two looks at the board, on average.
    int rest = 0;     ///< After a play.
    int scatter = 0;  ///< How far from the best spot a card may land.
    bool casts = true;

    /// Leaves a beginner time to read the hints, and room to blunder.
    static Skill teacher();
    static Skill forArena(int arena);
};

/// Plays one side with what a person could know: the board, its own hand and its own elixir.
class Bot {
public:
    Bot(Side side, Skill skill, std::uint64_t seed)
        : side_(side), skill_(skill), random_(seed), nextLook_(skill.firstPlay + random_.between(0, skill.reaction)) {}

    /// To be called before every step.
    void act(Battle& battle);

private:
    Side side_;
    Skill skill_;
    Random random_;
    int nextLook_;
};

/// A playable deck of an arena's cards, as near as their rarities allow to one power.
std::vector<CardLevel> buildDeck(const Rules& rules, int arena, int power, Random& random);

/// Lets two bots of one skill play a fresh battle out.
void playOut(Battle& battle, Skill skill, Random& random);

}
