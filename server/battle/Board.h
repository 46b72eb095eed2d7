#pragma once

#include "server/core/Point.h"

#include <array>

namespace server {

/// Side 0 defends the bottom of the board (large y) and side 1 the top.
using Side = int;

constexpr std::array<Side, 2> SIDES = {0, 1};

constexpr Side opponentOf(Side side) {
    return 1 - side;
}

}

/// The ground that every battle is fought on. The client's copy is content/tables/map.csv and mapTower.csv.
namespace server::board {

constexpr int CELL = 100;
constexpr int COLUMNS = 18;
constexpr int ROWS = 32;
constexpr int WIDTH = COLUMNS * CELL;
constexpr int HEIGHT = ROWS * CELL;

constexpr int RIVER_TOP = 1500;
constexpr int RIVER_BOTTOM = 1700;
constexpr int BRIDGE_HALF_WIDTH = 150;

/// The x of the bridges and the side towers.
constexpr std::array<double, 2> LANES = {350, 1450};

// Side 0's towers.
constexpr Point KING = {900, 2900};
constexpr double SIDE_TOWER_Y = 2550;

/// Between the board as it is and as `side` sees it, with its own half at the bottom. It is its own inverse.
Point seenBy(Side side, Point point);

/// The index in LANES of the nearer lane.
int laneOf(Point point);

/// Water, or the scenery in the board's corners.
bool isBlocked(int column, int row);

/// Whether the opponent's towers keep a player out of a cell, all as that player sees it.
bool isGuarded(int column, int row, std::array<bool, 2> sideTowerStands);

Point keptOnBoard(Point point);

/// The nearest place where a walker can stand.
Point keptOnLand(Point point);

/// Where a walker should head for next: the goal itself, or an end of a bridge.
Point waypoint(Point from, Point goal);

}
