/*
 * Combines rectangles and finds the scales that fit one size into another or cover it.
 */
#include "stage/geometry/Rect.h"

#include <algorithm>

namespace stage::geometry {

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Apart, the difference is negative and becomes 0: {0, 0, 10, 10} and {20, 0, 5, 5} give a
    // width of 0 at x 20.
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Rect Rect::united(const Rect& other) const {
    // An empty rectangle still counts by its position and can widen the result.
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

double containScale(double sourceWidth, double sourceHeight, double targetWidth, double targetHeight) {
    // Source sizes must not be zero. For 100 by 50 in 200 by 200 the ratios are 2 and 4; this
    // takes 2, `coverScale` 4.
    return std::min(targetWidth / sourceWidth, targetHeight / sourceHeight);
}

double coverScale(double sourceWidth, double sourceHeight, double targetWidth, double targetHeight) {
    return std::max(targetWidth / sourceWidth, targetHeight / sourceHeight);
}

}
