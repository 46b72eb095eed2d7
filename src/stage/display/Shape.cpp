/*
 * Keeps all figures as one flat list of triangles, three points each, with a second list marking
 * where each figure ends and how it is tinted. The drawing methods add triangles and then close
 * the figure; bounds, painting and touches read the result.
 */
#include "stage/display/Shape.h"

#include "stage/Describing.h"
#include "stage/geometry/Polygon.h"
#include "stage/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage::display {

void Shape::describe(Describe<Shape>& type) {
    type.base<DisplayObject>();
}

void Shape::clear() {
    // Both lists go together, since the figures' ends are positions in the triangle list.
    triangles_.clear();
    figures_.clear();
}

void Shape::fillPolygon(const std::vector<Point>& outline, uint32_t color, double alpha) {
    geometry::triangulate(outline, triangles_);
    // Has to follow the triangulation, because it records the list's size at that moment as the
    // figure's end.
    endFigure(color, alpha);
}

void Shape::outlinePolygon(const std::vector<Point>& outline, double thickness, uint32_t color, double alpha) {
    geometry::stroke(outline, true, thickness, triangles_);
    endFigure(color, alpha);
}

void Shape::drawLine(const std::vector<Point>& path, double thickness, uint32_t color, double alpha) {
    geometry::stroke(path, false, thickness, triangles_);
    endFigure(color, alpha);
}

std::vector<Point> Shape::rectangle(const Rect& rect) {
    return {{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}};
}

std::vector<Point> Shape::ellipse(Point center, double radiusX, double radiusY) {
    // Enough corners to stay within a third of a unit of the curve, and a multiple of four to reach its extremes.
    const int corners = 4 * std::clamp(toInt(std::sqrt(std::max(radiusX, radiusY))) + 1, 3, 32);
    std::vector<Point> outline;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * std::numbers::pi * i / corners;
        outline.push_back(center + Point{radiusX * std::cos(angle), radiusY * std::sin(angle)});
    }
    return outline;
}

Rect Shape::localBounds() const {
    if (triangles_.empty()) return {};
    // Starts at the first point, so that the origin is not drawn into a box that does not reach
    // it.
    Rect box{triangles_[0].x, triangles_[0].y};
    for (Point point : triangles_)
        box = box.united({point.x, point.y});
    return box;
}

void Shape::drawContent(Painter& painter) {
    size_t begin = 0;
    for (const Figure& figure : figures_) {
        // With ends at 6 and 12, the first figure takes points 0 to 5 and the second 6 to 11.
        painter.fillTriangles(std::span(triangles_).subspan(begin, figure.end - begin), figure.tint);
        begin = figure.end;
    }
}

DisplayObject* Shape::hitContent(Point point) {
    for (size_t i = 0; i < triangles_.size(); i += 3)
        if (geometry::triangleContains(triangles_[i], triangles_[i + 1], triangles_[i + 2], point)) return this;
    return nullptr;
}

}
