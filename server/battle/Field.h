#pragma once

#include "server/battle/Actions.h"
#include "server/battle/Actor.h"

#include <deque>
#include <utility>

namespace server {

class Rules;

/// Everything on the board, and what it does by itself. The dead leave only at the end of a step, so two actors
/// can fell each other and acting first is no advantage.
class Field {
public:
    Field(const Rules& rules, std::array<int, 2> ownerIds) : rules_(&rules), ownerIds_(ownerIds) {}

    /// In the order they came. Adding one moves none; the end of a step may.
    const std::deque<Actor>& actors() const { return actors_; }
    const Actor* find(int id) const;
    const Actor* king(Side side) const;
    const Actor* sideTower(Side side, int lane) const;

    /// The tower that `side` must fell next in a lane; null once the opponent has none left there.
    const Actor* objective(Side side, int lane) const;

    void raiseTowers(Side side, int level, int hpPercent);
    void deploy(const Source& source, Point point);
    void surrender(Side side);

    /// Returns the elixir that each side's buildings made.
    std::array<int, 2> advance();

    void report(actions::Action action) { actions_.push_back(std::move(action)); }
    actions::List takeActions() { return std::exchange(actions_, {}); }

private:
    struct Shot : Source {
        Point position;
        Point goal;
        int targetId = 0; ///< 0 for a shot at a fixed point.
        int damage = 0;
    };

    Actor* edit(int id);
    Actor& add(const Source& source, Point position);
    void spawn(const Source& source, int count, Point centre, int deployTime, bool byPlayer);
    void spawnFrom(const Source& parent, int count, Point centre, int deployTime);
    std::vector<Actor*> within(Side side, Point centre, double radius);

    void live(Actor& actor);
    void updatePace(Actor& actor);
    void produce(Actor& actor, int elapsed);
    void buryDead();
    void die(Actor& actor);
    void reportChanges(Actor& actor);

    // Combat.cpp
    void fight(Actor& actor, int elapsed);
    const Actor* chooseTarget(const Actor& actor) const;
    void strike(Actor& actor);
    void fly(Shot& shot);
    void land(const Source& source, int damage, Actor* target, Point point);
    void hit(const Source& source, int damage, Actor& victim);

    // Spells.cpp
    void cast(const Source& spell, Point point);
    void callLightning(const Source& spell, Point point, int casterId);
    void burst(const Source& spell, Point point);
    void linger(Actor& area);

    const Rules* rules_;
    std::array<int, 2> ownerIds_;
    std::deque<Actor> actors_;
    std::vector<Shot> shots_;
    actions::List actions_;
    std::array<int, 2> elixirMade_{};
    int lastId_ = 0;
};

}
