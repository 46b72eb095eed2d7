#include "server/battle/Movement.h"

#include <algorithm>
#include <vector>

namespace server {

namespace {

constexpr double LOOK_AHEAD = 200;

/// The share of an overlap that is undone in one step: crowds give way softly.
constexpr double STIFFNESS = 0.6;

/// A shove between walkers is turned aside by this much, so that two who meet head on slip past each other.
constexpr double SIDESTEP = 0.5;

/// How near a walker's centre may come to a building's. It stays inside the footprint, so there is always a way
/// between two buildings, or a building and the water.
double clearance(const Actor& unit, const Actor& building) {
    constexpr int PASSAGE = 8;
    return std::min(building.card->radius + unit.card->radius, building.card->size * board::CELL / 2 - PASSAGE);
}

/// From `b` towards `a`. Actors on the very same spot part along a line of their own.
Point away(const Actor& a, const Actor& b) {
    if (a.position != b.position) return (a.position - b.position).direction();
    return Point{static_cast<double>(a.id % 3) - 1, a.side == 0 ? 1.0 : -1.0}.direction();
}

const Actor* obstacle(const Actor& unit, Point goal, const Actor& target, const std::deque<Actor>& actors) {
    const Point heading = (goal - unit.position).direction();
    const Actor* nearest = nullptr;
    double nearestAhead = distance(unit.position, goal);
    for (const Actor& building : actors) {
        if (!building.is(Kind::Building) || &building == &target) continue;
        const Point offset = building.position - unit.position;
        const double ahead = offset.dot(heading);
        const double radius = clearance(unit, building);
        if (ahead > 0 && ahead < std::min(nearestAhead, radius + LOOK_AHEAD) &&
            std::abs(offset.dot(heading.perpendicular())) < radius) {
            nearest = &building;
            nearestAhead = ahead;
        }
    }
    return nearest;
}

void part(const Actor& a, const Actor& b, Point& shoveA, Point& shoveB) {
    const double overlap = a.card->radius + b.card->radius - distance(a.position, b.position);
    if (overlap <= 0) return;
    Point push = away(a, b);
    if (a.walked() || b.walked()) {
        const Point aside = push.perpendicular();
        push = push + aside * (aside.dot(a.heading - b.heading) < 0 ? -SIDESTEP : SIDESTEP);
    }
    push = push * (overlap * STIFFNESS / (a.card->mass + b.card->mass));
    shoveA = shoveA + push * b.card->mass;
    shoveB = shoveB - push * a.card->mass;
}

void keepOutOfBuildings(Actor& unit, const std::deque<Actor>& actors) {
    for (const Actor& building : actors) {
        if (building.is(Kind::Building) && distance(unit.position, building.position) < clearance(unit, building))
            unit.position = building.position + away(unit, building) * clearance(unit, building);
    }
}

}

Point standingPlace(const Card& card, Point point) {
    if (card.kind != Kind::Unit) return point;
    return card.flies ? board::keptOnBoard(point) : board::keptOnLand(point);
}

Point headingTo(const Actor& unit, const Actor& target, const std::deque<Actor>& actors) {
    if (unit.card->flies) return (target.position - unit.position).direction();

    const Point goal = board::waypoint(unit.position, target.position);
    const Point straight = (goal - unit.position).direction();
    const Actor* building = obstacle(unit, goal, target, actors);
    if (!building) return straight;

    // Along the tangent, on the side that is the smaller turn.
    const Point offset = building->position - unit.position;
    const double sine = std::min(1.0, clearance(unit, *building) / offset.length());
    const Point towards = offset.direction();
    const Point aside = towards.perpendicular() * (towards.perpendicular().dot(straight) < 0 ? -1 : 1);
    return towards * std::sqrt(1 - sine * sine) + aside * sine;
}

void moveUnits(std::deque<Actor>& actors) {
    std::vector<Actor*> units;
    for (Actor& actor : actors) {
        if (actor.is(Kind::Unit)) units.push_back(&actor);
    }

    for (Actor* unit : units) {
        if (!unit->walked()) continue;
        const int speed = unit->card->speed * (unit->rushing ? RUSH_FACTOR : 1);
        const double stride = static_cast<double>(speed) * unit->pace / NORMAL_PACE / STEPS_PER_SECOND;
        unit->position = unit->position + unit->heading * stride;
        unit->runUp += stride;
    }

    // All shoves are worked out before any is applied, so the order of the units does not matter.
    std::vector<Point> shoves(units.size());
    for (std::size_t a = 0; a < units.size(); ++a) {
        for (std::size_t b = a + 1; b < units.size(); ++b) {
            if (units[a]->card->flies == units[b]->card->flies) part(*units[a], *units[b], shoves[a], shoves[b]);
        }
    }
    for (std::size_t index = 0; index < units.size(); ++index) {
        Actor& unit = *units[index];
        unit.position = unit.position + shoves[index];
        if (!unit.card->flies) keepOutOfBuildings(unit, actors);
        unit.position = standingPlace(*unit.card, unit.position);
    }
}

}
