#pragma once

#include "game/Prelude.h"

namespace game::utils {

/// Halves go up: 2.5 gives 3 and -2.5 gives -2.
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

struct Round {
    /// What is within 1e-7 of a half counts as the half.
    static int round(double x) {
        const bool nearHalf = std::abs(std::abs(x - roundHalfUp(x)) - 0.5) <= 1e-7;
        return toInt(roundHalfUp(nearHalf ? x + 0.1 : x));
    }
};

struct Math2 {
    static constexpr double PI = 3.141592653589793;

    /// NaN stays NaN.
    static double clamp(double input, double left, double right) {
        return input < left ? left : input > right ? right : input;
    }
    static double interpolate(double left, double right, double amount) { return left * (1 - amount) + right * amount; }
    static double deg2rad(double deg) { return deg / 180 * PI; }
    static double rad2deg(double rad) { return rad / PI * 180; }

    // These three count counter-clockwise as seen on screen.
    static double radiansPoint(Point from, Point to) { return std::atan2(-(to.y - from.y), to.x - from.x); }
    static double degreesPoint(Point from, Point to) { return degrees(from.x, from.y, to.x, to.y); }
    /// From 0 to under 360.
    static double degrees(double fromx, double fromy, double tox, double toy) {
        const double deg = rad2deg(radiansPoint({fromx, fromy}, {tox, toy}));
        return deg < 0 ? deg + 360 : deg;
    }

    /// A negative angle turns once, whole turns above 360 are dropped, and 360 is 0: -30 gives 330, but -400 gives -40.
    static double fixDegrees(double deg) {
        if (deg < 0) deg += 360;
        if (deg > 360) deg -= std::trunc(deg / 360) * 360;
        return deg == 360 ? 0 : deg;
    }

    // These are rounded to whole units. Those given a result write into it and return it.
    static Point polarRad(double len, double angleRad) {
        return {roundHalfUp(len * std::cos(angleRad)), roundHalfUp(len * std::sin(angleRad))};
    }
    static Point polarDeg(double len, double angleDeg) { return polarRad(len, angleDeg * PI / 180); }
    static Point polarFromRad(Point start, double len, double angleRad) { return start + polarRad(len, angleRad); }
    static Point polarFromDeg(Point start, double len, double angleDeg) { return start + polarDeg(len, angleDeg); }
    static Point& polarRad(double len, double angleRad, Point& result) { return result = polarRad(len, angleRad); }
    static Point& polarDeg(double len, double angleDeg, Point& result) { return result = polarDeg(len, angleDeg); }
    /// `result` may be `start` itself.
    static Point& polarFromRad(Point start, double len, double angleRad, Point& result) {
        return result = polarFromRad(start, len, angleRad);
    }
    static Point& polarFromDeg(Point start, double len, double angleDeg, Point& result) {
        return result = polarFromDeg(start, len, angleDeg);
    }
};

}
