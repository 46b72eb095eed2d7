#pragma once

#include "stage/geometry/Point.h"

#include <span>
#include <vector>

namespace stage::geometry {

/// Appends, three points each, triangles that fill a closed outline. It may be concave and wound either way, but must
/// not cross itself.
void triangulate(std::span<const Point> outline, std::vector<Point>& triangles);

/// Appends triangles for a line of the given width along a path. Corners are mitred, so that a translucent line does
/// not cover itself.
void stroke(std::span<const Point> path, bool closed, double width, std::vector<Point>& triangles);

bool triangleContains(Point a, Point b, Point c, Point point);

}
