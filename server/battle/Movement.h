#pragma once

#include "server/battle/Actor.h"

#include <deque>

namespace server {

/// What a rush multiplies speed and damage by.
constexpr int RUSH_FACTOR = 2;

/// The nearest place to `point` where that card's figure can be.
Point standingPlace(const Card& card, Point point);

/// The way to take in this step: over a bridge and around buildings, unless the unit flies.
Point headingTo(const Actor& unit, const Actor& target, const std::deque<Actor>& actors);

/// Moves every unit along its heading, then parts those that overlap.
void moveUnits(std::deque<Actor>& actors);

}
