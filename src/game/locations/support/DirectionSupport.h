#pragma once

#include "game/Prelude.h"

namespace game::locations {

/// The 16 facings: 0 is down the screen, 4 left, 8 up and 12 right. Angles are degrees, anticlockwise from the right.
struct DirectionSupport {
    static constexpr int COUNT = 16;
    /// How far past its sector an angle must be before a facing gives way, so that it does not flicker.
    static constexpr double THRESHOLD = 15;

    /// `from` and `to` are in cells. Every facing has 16 directions; a threshold that is no number is `THRESHOLD`.
    static int getDirectionPointToPoint(Point from, Point to, int directionCount, int current, double threshold = NaN);
    static int calculateDirection16(double gradus, int direction, double threshold);
    /// A sector has its upper bound, and not its lower. The angle turns once, as `Math2::fixDegrees` turns it: -400
    /// is -40, and faces right. An angle that is not a number is an `Error` without a message.
    static int getDirection16(double gradus);

    // NaN for what is no direction; 16 is 0 again.
    static double getMin(int direction);
    static double getMax(int direction);
    /// The middle of its sector; 0 for what is no direction.
    static double getDegByDirection(int direction) { return getDegByDirection16(direction); }
    static double getDegByDirection16(int direction);

    /// One notch along the shorter way round.
    static int turnToward(int current, int target);
};

}
