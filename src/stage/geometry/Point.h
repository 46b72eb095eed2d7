/*
 * A plain pair of coordinates with the arithmetic the geometry code needs; equality is exact, with
 * no tolerance for rounding.
 */
#pragma once

namespace stage::geometry {

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend bool operator==(const Point&, const Point&) = default;
};

}
