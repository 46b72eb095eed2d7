/*
 * Answers geometric questions about the board: which cells are closed or guarded, where a point
 * must move to stay on land, and how to cross the river. The functions keep no state. `waypoint`
 * gives one leg of the way, so it has to be asked again as the walker moves on. `isGuarded`
 * expects cells as the placing player sees them, with the opponent at the top, which is what
 * `seenBy` provides.
 */
#include "server/battle/Board.h"

#include <algorithm>

namespace server::board {

namespace {

/// The rows from here to the river open when the side tower of their lane falls.
constexpr int FIRST_LANE_ROW = 11;

/// The first and last rows exist only behind the kings.
constexpr int BACK_ROW_HALF_WIDTH = 300;

constexpr double EDGE_MARGIN = 20;
constexpr double BRIDGE_WALKWAY = BRIDGE_HALF_WIDTH - 40;

bool inRiverRows(double y) {
    // The shorelines themselves count as land, so a point that `keptOnLand` moves to a shore needs
    // no further move.
    return y > RIVER_TOP && y < RIVER_BOTTOM;
}

double offsetFromLane(Point point) {
    return point.x - LANES[laneOf(point)];
}

double onWalkway(double x, double lane) {
    return std::clamp(x, lane - BRIDGE_WALKWAY, lane + BRIDGE_WALKWAY);
}

/// -1 above the river, 1 below it, 0 on it.
int bankOf(Point point) {
    return inRiverRows(point.y) ? 0 : point.y <= RIVER_TOP ? -1 : 1;
}

double shoreOf(int bank) {
    return bank < 0 ? RIVER_TOP : RIVER_BOTTOM;
}

}

Point seenBy(Side side, Point point) {
    // A half turn undoes itself, so the same call leads into a side's view and back.
    return side == 0 ? point : Point{WIDTH - point.x, HEIGHT - point.y};
}

int laneOf(Point point) {
    return point.x < WIDTH / 2.0 ? 0 : 1;
}

bool isBlocked(int column, int row) {
    if (column < 0 || column >= COLUMNS || row < 0 || row >= ROWS) return true;
    const Point centre = Point{column + 0.5, row + 0.5} * CELL;
    if (row == 0 || row == ROWS - 1) return std::abs(centre.x - KING.x) > BACK_ROW_HALF_WIDTH;
    return inRiverRows(centre.y) && std::abs(offsetFromLane(centre)) > BRIDGE_HALF_WIDTH;
}

bool isGuarded(int column, int row, std::array<bool, 2> sideTowerStands) {
    if (row < FIRST_LANE_ROW) return true;
    return row * CELL < RIVER_BOTTOM && sideTowerStands[column < COLUMNS / 2 ? 0 : 1];
}

Point keptOnBoard(Point point) {
    return {std::clamp(point.x, EDGE_MARGIN, WIDTH - EDGE_MARGIN),
            std::clamp(point.y, EDGE_MARGIN, HEIGHT - EDGE_MARGIN)};
}

Point keptOnLand(Point point) {
    point = keptOnBoard(point);
    if (!inRiverRows(point.y)) return point;
    const Point bridge = {onWalkway(point.x, LANES[laneOf(point)]), point.y};
    const Point shore = {point.x, shoreOf(point.y < HEIGHT / 2.0 ? -1 : 1)};
    return distance(point, bridge) <= distance(point, shore) ? bridge : shore;
}

Point waypoint(Point from, Point goal) {
    constexpr double FOOTHOLD = 30;
    goal = keptOnLand(goal);
    const int bank = bankOf(from);
    const int goalBank = bankOf(goal);
    const double nearLane = LANES[laneOf(from)];

    if (bank == 0) {
        if (goalBank == 0 && laneOf(goal) == laneOf(from)) return goal;
        // A goal on the other bridge has no bank of its own, so the walker first leaves by the
        // nearer shore.
        const int exit = goalBank != 0 ? goalBank : from.y < HEIGHT / 2.0 ? -1 : 1;
        return {onWalkway(goal.x, nearLane), shoreOf(exit) + exit * FOOTHOLD};
    }
    if (bank == goalBank) return goal;

    const auto wayOver = [&](double lane) {
        const Point middle = {lane, HEIGHT / 2.0};
        return distance(from, middle) + distance(middle, goal);
    };
    const double farLane = WIDTH - nearLane;
    // On equal distances the near lane wins.
    const double lane = goalBank == 0 ? LANES[laneOf(goal)] : wayOver(farLane) < wayOver(nearLane) ? farLane : nearLane;
    const double x = std::clamp(from.x, lane - BRIDGE_WALKWAY + FOOTHOLD, lane + BRIDGE_WALKWAY - FOOTHOLD);
    // The point lies 30 past the shoreline, on the bridge: a walker sent exactly to the shore
    // would still count as on the bank and get the same point again.
    return {x, shoreOf(bank) - bank * FOOTHOLD};
}

}
