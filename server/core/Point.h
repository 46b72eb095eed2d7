#pragma once

#include "server/core/Described.h"

#include <cmath>

namespace server {

/// A place or an offset on the board, in hundredths of a cell. Only exactly rounded operations are used on it,
/// so a battle comes out the same on every run.
struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;

    double dot(Point other) const { return x * other.x + y * other.y; }
    double length() const { return std::sqrt(dot(*this)); }
    Point perpendicular() const { return {-y, x}; }

    /// Of length 1, unless it has no length.
    Point direction() const { return *this == Point() ? Point() : *this * (1 / length()); }
};

inline double distance(Point a, Point b) {
    return (a - b).length();
}

/// A point as it is sent and saved.
struct Coords {
    int x = 0;
    int y = 0;

    static Coords of(Point point) {
        return {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))};
    }
    Point point() const { return {static_cast<double>(x), static_cast<double>(y)}; }
    bool operator==(const Coords&) const = default;
};
JSON_FIELDS(Coords, x, y)

}
