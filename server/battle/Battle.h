#pragma once

#include "server/battle/Field.h"
#include "server/battle/Hand.h"
#include "server/battle/Setup.h"

namespace server {

/// Raise this with any change that makes recorded plays turn out differently.
constexpr int SIMULATION_VERSION = 1;

constexpr int REGULAR_STEPS = 180 * STEPS_PER_SECOND;
constexpr int EXTRA_STEPS = 60 * STEPS_PER_SECOND;
constexpr int DOUBLE_ELIXIR_STEP = 120 * STEPS_PER_SECOND;
constexpr int MAX_ELIXIR = 10;
constexpr int ELIXIR_INTERVAL = 2800;
constexpr int MAX_CROWNS = 3;

/// A card of the hand as it would be played now: for the mirror, the card that it repeats.
struct Option : Source {
    int handCardId = 0;
    int cost = 0;
};

/// One battle: the clock, the elixir, the hands and the crowns around a field. It knows nothing of real time.
class Battle {
public:
    Battle(const Rules& rules, const Contenders& contenders);

    /// The step that `advance` runs next.
    int step() const { return step_; }
    bool inExtraTime() const { return extraTime_; }
    bool over() const { return over_; }
    int crowns(Side side) const;

    const Field& field() const { return field_; }
    const Hand& hand(Side side) const { return players_[side].hand; }
    int elixir(Side side) const { return players_[side].elixir; }

    /// Milliseconds to the next point of elixir, at the single pace.
    int elixirLeft() const { return elixirLeft_; }

    /// What the hand offers, affordable or not.
    std::vector<Option> options(Side side) const;

    /// The point snapped to the grid, if `side` may put that card there.
    std::optional<Point> placeFor(Side side, const Card& card, Point point) const;

    /// Makes a play as part of the next step. False, changing nothing, if the rules forbid it.
    bool play(Play play);

    /// The plays that were accepted.
    const std::vector<Play>& plays() const { return plays_; }

    actions::List advance();

private:
    struct Player {
        int ownerId;
        Hand hand;
        int elixir;
        const Card* lastPlayed = nullptr;
    };

    bool playCard(const Play& play);
    void giveElixir(Side side, bool fromCard);
    void regenerate();
    void judge();

    const Rules* rules_;
    Field field_;
    std::array<Player, 2> players_;
    std::vector<Play> plays_;
    int step_ = 0;
    int elixirLeft_ = ELIXIR_INTERVAL;
    bool extraTime_ = false;
    bool over_ = false;
};

/// Runs a fresh battle to its end with recorded plays, and returns the actions of each step.
std::vector<actions::List> replay(Battle& battle, const std::vector<Play>& plays);

}
