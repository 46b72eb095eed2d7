/*
 * Holds the parts of the affine map that need more than plain arithmetic: rotation, bounds,
 * inverse and mean scale.
 */
#include "stage/geometry/Matrix.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace stage::geometry {

Matrix Matrix::rotation(double radians) {
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos, sin, -sin, cos, 0, 0};
}

Rect Matrix::mapBounds(const Rect& rect) const {
    const Point origin = map({rect.x, rect.y});
    // The two edges are mapped without the translation, and negative parts pull the corner back. A
    // quarter turn of {0, 0, 4, 2} gives edges (0, 4) and (-2, 0), hence the box {-2, 0, 2, 4}.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {origin.x + std::min(0.0, across.x) + std::min(0.0, down.x),
            origin.y + std::min(0.0, across.y) + std::min(0.0, down.y), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    const double k = determinant == 0 ? std::numeric_limits<double>::quiet_NaN() : 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

double Matrix::meanScale() const {
    // The root of the area's growth, a geometric mean: scaling by 2 and 8 gives 4. Mirroring does
    // not matter.
    return std::sqrt(std::abs(a * d - b * c));
}

}
