#pragma once

#include "stage/geometry/Rect.h"

namespace stage::geometry {

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double radians);

    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// The upright box around the mapped corners.
    Rect mapBounds(const Rect& rect) const;

    /// This map followed by `outer`.
    Matrix then(const Matrix& outer) const {
        const Point origin = outer.map({tx, ty});
        return {a * outer.a + b * outer.c,
                a * outer.b + b * outer.d,
                c * outer.a + d * outer.c,
                c * outer.b + d * outer.d,
                origin.x,
                origin.y};
    }

    /// A map that flattens the plane has no inverse; it yields one that sends every point to NaN, so nothing is hit.
    Matrix inverted() const;

    /// By how much lengths grow, averaged over the two axes.
    double meanScale() const;
};

}
