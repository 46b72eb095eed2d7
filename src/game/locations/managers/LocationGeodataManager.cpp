#include "game/locations/managers/LocationGeodataManager.h"

#include "game/locations/support/LocationConverter.h"

namespace game::locations {

namespace {

Point halfOf(int size) {
    return Point{0.5, 0.5} * size;
}

/// The whole part of a coordinate, held to a range. It may be anything that came over the wire.
int cellWithin(double coordinate, int first, int last) {
    return toInt(std::clamp<double>(std::floor(coordinate), first, last));
}

}

void LocationGeodataManager::describe(Describe<LocationGeodataManager>& type) {
    type.base<LocationManager, ILocationGeodataManager>().inject("bounds", &LocationGeodataManager::bounds_);
}

void LocationGeodataManager::initialize() {
    identity(*bounds_);
}

void LocationGeodataManager::identity(const LocationBounds& bounds) {
    width_ = bounds.width;
    height_ = bounds.height;
    margin_ = bounds.offset;
    cells_.assign(std::size_t(width_) * std::size_t(height_), nullptr);
}

void LocationGeodataManager::fill(Point centre, int size, const LocationObject* occupant) {
    const Point corner = centre - halfOf(size);
    for (int x = cellWithin(corner.x, 0, width_); x < cellWithin(corner.x + size, 0, width_); ++x)
        for (int y = cellWithin(corner.y, 0, height_); y < cellWithin(corner.y + size, 0, height_); ++y)
            cells_[indexOf(x, y)] = occupant;
}

bool LocationGeodataManager::holds(Point corner, int size, const LocationObject* occupant) const {
    if (!(corner.x >= 0 && corner.y >= 0 && corner.x + size <= width_ && corner.y + size <= height_)) return false;
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y)
            if (cells_[indexOf(toInt(corner.x) + x, toInt(corner.y) + y)] != occupant) return false;
    return true;
}

bool LocationGeodataManager::available(Point point, int size) const {
    return holds(point - halfOf(size), size, nullptr);
}

bool LocationGeodataManager::equals(Point position, int size, const LocationObject& building) const {
    return holds(position, size, &building);
}

bool LocationGeodataManager::checkPosition(Cell corner, int size) const {
    const bool clearOfMargin = std::min(corner.x, corner.y) >= margin_ && size <= width_ - margin_ - corner.x &&
                               size <= height_ - margin_ - corner.y;
    return clearOfMargin && holds({double(corner.x), double(corner.y)}, size, nullptr);
}

std::optional<Point> LocationGeodataManager::find(Point targetPoint, int size) const {
    const Point corner = targetPoint - halfOf(size);
    const Cell start{cellWithin(corner.x, margin_, width_ - margin_ - 1),
                     cellWithin(corner.y, margin_, height_ - margin_ - 1)};
    for (int ring = 0; ring < std::max(width_, height_); ++ring)
        if (const auto fit = findAvailableCell(start, ring, size))
            return Point{double(fit->x), double(fit->y)} + halfOf(size);
    return {};
}

/// Straight above, below, to the right and to the left come first; then the rest of the ring, column by column.
std::optional<LocationGeodataManager::Cell> LocationGeodataManager::findAvailableCell(Cell start, int ring,
                                                                                      int size) const {
    const auto [x, y] = start;
    for (const Cell cell : {Cell{x, y - ring}, Cell{x, y + ring}, Cell{x + ring, y}, Cell{x - ring, y}})
        if (checkPosition(cell, size)) return cell;
    for (int across = -ring; across <= ring; ++across)
        for (int down = -ring; down <= ring; down += std::abs(across) == ring ? 1 : 2 * ring)
            if (const Cell cell{x + across, y + down}; checkPosition(cell, size)) return cell;
    return {};
}

Point LocationGeodataManager::findInBounds(Point targetPosition, int size, bool floor) const {
    const auto clamped = [&](double corner, int extent) {
        const double inside = std::max(0.0, corner + size >= extent ? double(extent) - std::max(size, 1) : corner);
        return floor ? std::floor(inside) : inside;
    };
    const Point corner = targetPosition - halfOf(size);
    return Point{clamped(corner.x, width_), clamped(corner.y, height_)} + halfOf(size);
}

}
