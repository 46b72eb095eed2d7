/*
 * Turns outlines and lines into loose triangles, appended three points at a time to the caller's
 * list. Filling cuts off one ear of the outline after another; stroking lays a pair of triangles
 * along each segment. Both first drop repeated points, which would give segments without a
 * direction.
 */
#include "stage/geometry/Polygon.h"

#include <algorithm>
#include <cmath>

namespace stage::geometry {
namespace {

constexpr double EPSILON = 1e-7;
constexpr double LONGEST_MITRE = 4;

/// Twice the signed area of the triangle.
double turn(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool coincide(Point a, Point b) {
    return std::abs(a.x - b.x) < EPSILON && std::abs(a.y - b.y) < EPSILON;
}

std::vector<Point> withoutRepeats(std::span<const Point> path, bool closed) {
    std::vector<Point> points(path.begin(), path.end());
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    if (closed && points.size() > 1 && coincide(points.front(), points.back())) points.pop_back();
    return points;
}

double signedArea(const std::vector<Point>& ring) {
    // Sums a fan of triangles from the first point. Parts outside a concave ring cancel out, so
    // the sign tells which way it is wound.
    double area = 0;
    for (size_t i = 2; i < ring.size(); ++i)
        area += turn(ring[0], ring[i - 1], ring[i]);
    return area;
}

bool isEar(const std::vector<Point>& ring, Point before, Point tip, Point after) {
    // An ear turns the positive way and has no other point of the ring inside it or on its edge.
    // Points that coincide with its corners do not count against it.
    return turn(before, tip, after) > 0 && std::none_of(ring.begin(), ring.end(), [&](Point point) {
               const bool isCorner = coincide(point, before) || coincide(point, tip) || coincide(point, after);
               return !isCorner && triangleContains(before, tip, after, point);
           });
}

Point normal(Point from, Point to) {
    const Point along = to - from;
    return Point{-along.y, along.x} * (1 / std::hypot(along.x, along.y));
}

/// From a corner to the edge of a line two units wide.
Point mitre(Point incoming, Point outgoing) {
    // For a straight join the sum of the normals is halved, giving the normal itself; for a right
    // angle (1, 0) and (0, 1) give (1, 1). The floor of 2 / 16 keeps the result at most 4 long and
    // avoids a division by zero when the line doubles back.
    const double closeness = 1 + incoming.x * outgoing.x + incoming.y * outgoing.y;
    return (incoming + outgoing) * (1 / std::max(closeness, 2 / (LONGEST_MITRE * LONGEST_MITRE)));
}

}

bool triangleContains(Point a, Point b, Point c, Point point) {
    // All three signs must agree, so either winding works, and a point on an edge counts as
    // inside.
    const double sides[] = {turn(a, b, point), turn(b, c, point), turn(c, a, point)};
    return (sides[0] >= 0 && sides[1] >= 0 && sides[2] >= 0) || (sides[0] <= 0 && sides[1] <= 0 && sides[2] <= 0);
}

void triangulate(std::span<const Point> outline, std::vector<Point>& triangles) {
    std::vector<Point> ring = withoutRepeats(outline, true);
    // `isEar` accepts only positive turns, so the ring must be wound that way.
    if (signedArea(ring) < 0) std::reverse(ring.begin(), ring.end());

    size_t index = 0;
    // Counts refusals in a row. A full round without an ear ends the loop, so an outline that
    // crosses itself cannot keep it running. A square gives one ear, then a second from the three
    // points left, and stops at two.
    for (size_t refused = 0; ring.size() >= 3 && refused < ring.size();) {
        // Erasing the last point leaves the index one past the end.
        index %= ring.size();
        const Point before = ring[(index + ring.size() - 1) % ring.size()];
        const Point tip = ring[index];
        const Point after = ring[(index + 1) % ring.size()];
        const bool flat = std::abs(turn(before, tip, after)) < EPSILON;
        if (!flat && !isEar(ring, before, tip, after)) {
            ++index;
            ++refused;
            continue;
        }
        // A flat corner is removed without a triangle, since it covers no area.
        if (!flat) triangles.insert(triangles.end(), {before, tip, after});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(index));
        refused = 0;
    }
}

void stroke(std::span<const Point> path, bool closed, double width, std::vector<Point>& triangles) {
    const std::vector<Point> points = withoutRepeats(path, closed);
    const size_t count = points.size();
    if (count < 2) return;

    const auto segmentNormal = [&](size_t i) { return normal(points[i % count], points[(i + 1) % count]); };
    const auto offset = [&](size_t i) {
        const bool first = !closed && i == 0;
        const bool last = !closed && i == count - 1;
        // An open end uses its only segment's normal twice, so it is cut off square. Adding
        // `count` before subtracting keeps the unsigned index from wrapping at 0.
        return mitre(segmentNormal(first ? i : i + count - 1), segmentNormal(last ? i - 1 : i)) * (width / 2);
    };
    for (size_t i = 0; i < (closed ? count : count - 1); ++i) {
        const size_t next = (i + 1) % count;
        const Point from = points[i], to = points[next];
        // Neighbouring segments compute the same offset for their shared corner, so their edges
        // meet without overlap or gap.
        const Point fromOffset = offset(i), toOffset = offset(next);
        triangles.insert(triangles.end(), {from + fromOffset, from - fromOffset, to + toOffset, from - fromOffset,
                                           to - toOffset, to + toOffset});
    }
}

}
