/*
 * Turns angles into 16 facings and back. getDirection16 finds the sector that holds an angle, and
 * calculateDirection16 moves to that sector only once the angle is well outside the current one.
 * turnToward works on facings alone, one step a call.
 */
#include "game/locations/support/DirectionSupport.h"

#include "game/utils/Math2.h"

namespace game::locations {

namespace {

constexpr double SECTOR = 360.0 / DirectionSupport::COUNT;
constexpr double DOWN = 270;
constexpr int RIGHT = 12;

int wrapped(int direction) {
    // The remainder keeps the sign in C++, so COUNT is added first: -1 becomes 15.
    return (direction + DirectionSupport::COUNT) % DirectionSupport::COUNT;
}

/// NaN for what is no direction.
double angleOf(int direction, double offset) {
    if (direction < 0 || direction > DirectionSupport::COUNT) return NaN;
    return Math2::fixDegrees(DOWN - SECTOR * direction + offset);
}

/// Above -180, and up to 180.
double shortWay(double degrees) {
    // Lets bounds be compared across 0: from 5 degrees to the lower bound of right, 348.75, is
    // 343.75, which becomes -16.25 and so counts as inside.
    const double turned = Math2::fixDegrees(degrees);
    return turned > 180 ? turned - 360 : turned;
}

}

int DirectionSupport::getDirectionPointToPoint(Point from, Point to, int, int current, double threshold) {
    return calculateDirection16(Math2::degreesPoint(from, to), current, std::isnan(threshold) ? THRESHOLD : threshold);
}

int DirectionSupport::calculateDirection16(double gradus, int direction, double threshold) {
    const int candidate = getDirection16(gradus);
    // Facing 0 spans 258.75 to 281.25. With a threshold of 15 it still holds at 290, though that
    // angle lies in sector 15, and gives way from 296.25.
    const bool outside =
        shortWay(getMin(direction) - gradus) >= threshold || shortWay(gradus - getMax(direction)) >= threshold;
    return outside ? candidate : direction;
}

int DirectionSupport::getDirection16(double gradus) {
    // Right holds both ends of the circle, and whatever a single turn leaves below 0.
    const double angle = Math2::fixDegrees(gradus);
    // This sector runs from 348.75 through 0 to 11.25, so its lower bound is above its upper one
    // and the loop's test could not match it.
    if (angle <= getMax(RIGHT) || angle > getMin(RIGHT)) return RIGHT;
    for (int direction = 0; direction < COUNT; ++direction)
        if (getMin(direction) < angle && angle <= getMax(direction)) return direction;
    throw Error("");
}

double DirectionSupport::getMin(int direction) {
    return angleOf(direction, -SECTOR / 2);
}

double DirectionSupport::getMax(int direction) {
    return angleOf(direction, SECTOR / 2);
}

double DirectionSupport::getDegByDirection16(int direction) {
    const double middle = angleOf(direction, 0);
    return std::isnan(middle) ? 0 : middle;
}

int DirectionSupport::turnToward(int current, int target) {
    if (current == target) return current;
    const int direct = target > current ? 1 : -1;
    // From 1 to 15 the gap is 14, so it steps down to 0 and then to 15. A gap of exactly 8 also
    // goes through zero: 0 toward 8 gives 15.
    const bool throughZero = std::abs(target - current) >= COUNT / 2;
    return wrapped(current + (throughZero ? -direct : direct));
}

}
