#pragma once

#include "stage/geometry/Point.h"

namespace stage::geometry {

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The left and top edges are inside, the right and bottom ones are not.
    bool contains(Point point) const { return point.x >= x && point.y >= y && point.x < right() && point.y < bottom(); }

    /// Has no area when the two do not overlap.
    Rect intersected(const Rect& other) const;
    Rect united(const Rect& other) const;
    Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// The largest scale at which the source lies wholly inside the target.
double containScale(double sourceWidth, double sourceHeight, double targetWidth, double targetHeight);

/// The smallest scale at which the source covers the target.
double coverScale(double sourceWidth, double sourceHeight, double targetWidth, double targetHeight);

}
