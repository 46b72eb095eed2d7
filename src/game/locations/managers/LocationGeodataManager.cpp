/*
 * Keeps the board as a grid of occupant pointers, where null means a free cell, and answers
 * whether a square fits, who holds it and where the nearest room is. Squares mostly come in by
 * centre and are turned into a top left corner before cells are touched. Writing cuts a square to
 * the board, while the checks refuse one that sticks out. The search holds its start to the margin
 * and then tries growing rings of corners around it. The sizes must be set from the bounds before
 * any of this has cells to work on.
 */
#include "game/locations/managers/LocationGeodataManager.h"

#include "game/locations/mediators/LocationObject.h"
#include "game/locations/support/LocationConverter.h"

namespace game::locations {

namespace {

Point halfOf(int size) {
    return Point{0.5, 0.5} * size;
}

/// The whole part of a coordinate, held to a range. It may be anything that came over the wire.
int cellWithin(double coordinate, int first, int last) {
    // Clamping comes before the conversion, so a huge coordinate cannot overflow the integer.
    return toInt(std::clamp<double>(std::floor(coordinate), first, last));
}

/// A search's corner held to the margin. Past the far edge it goes back to the last cell; up to the edge it stays.
double heldToMargin(double corner, int margin, int extent) {
    if (corner < margin) return margin;
    // With margin 1 and extent 20, a corner of 0.3 becomes 1 and 19.5 becomes 18, but 19 stays;
    // the position check then refuses it for any real square, and the rings move on.
    return corner > extent - margin ? extent - margin - 1 : corner;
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
    geodata_.assign(std::size_t(width_) * std::size_t(height_), nullptr);
    reserved_.assign(geodata_.size(), 0);
}

void LocationGeodataManager::dispose() {
    // With zero sizes, filling touches nothing and a square of one cell or more is never
    // available, so the emptied grids are not indexed.
    width_ = height_ = margin_ = 0;
    geodata_ = {};
    reserved_ = {};
    LocationManager::dispose();
}

void LocationGeodataManager::map(Point point, int size, int reservedSize, const LocationObject& target) {
    fill(point, size, &target);
    // The reservation's corner is derived from the occupied size, even where the reserved size
    // differs.
    setReserved(point - halfOf(size), reservedSize, true);
}

void LocationGeodataManager::unmap(Point point, int size, int reservedSize) {
    // The cells are emptied whoever holds them, so the centre and size should be those that were
    // entered.
    fill(point, size, nullptr);
    setReserved(point - halfOf(size), reservedSize, false);
}

void LocationGeodataManager::fill(Point centre, int size, const LocationObject* occupant) {
    const Point corner = centre - halfOf(size);
    // The end is exclusive and may equal the board's width. Centre 5 with size 3 gives corner 3.5,
    // so columns 3, 4 and 5 are written.
    for (int x = cellWithin(corner.x, 0, width_); x < cellWithin(corner.x + size, 0, width_); ++x)
        for (int y = cellWithin(corner.y, 0, height_); y < cellWithin(corner.y + size, 0, height_); ++y)
            geodata_[indexOf(x, y)] = occupant;
}

bool LocationGeodataManager::holds(Point corner, int size, const LocationObject* occupant) const {
    // Written as a negated whole so that a NaN coordinate, which fails every comparison, is
    // refused before any index is made from it.
    if (!(corner.x >= 0 && corner.y >= 0 && corner.x + size <= width_ && corner.y + size <= height_)) return false;
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y)
            if (geodata_[indexOf(toInt(corner.x) + x, toInt(corner.y) + y)] != occupant) return false;
    return true;
}

bool LocationGeodataManager::available(Point point, int size) const {
    return holds(point - halfOf(size), size, nullptr);
}

bool LocationGeodataManager::equals(Point position, int size, const LocationObject& building) const {
    return holds(position, size, &building);
}

bool LocationGeodataManager::inBounds(Point point, int size, bool withOffset) const {
    const Point corner = point - halfOf(size);
    const int low = withOffset ? margin_ : 0;
    // The margin limits the corner alone. The far edge is strict: on a width of 20, a square of 2
    // centred at 19 ends at 20 and is refused here, though the availability check lets it touch
    // the edge.
    const bool onBoard = corner.x >= low && corner.x < width_ - low && corner.y >= low && corner.y < height_ - low;
    return onBoard && (size == 0 || (corner.x + size < width_ && corner.y + size < height_));
}

bool LocationGeodataManager::isReserved(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ && reserved_[indexOf(x, y)] > 0;
}

bool LocationGeodataManager::checkPosition(Cell corner, int size) const {
    // With width 20, margin 1 and size 3, corners from 1 to 16 pass.
    const bool clearOfMargin = std::min(corner.x, corner.y) >= margin_ && size <= width_ - margin_ - corner.x &&
                               size <= height_ - margin_ - corner.y;
    return clearOfMargin && holds({double(corner.x), double(corner.y)}, size, nullptr);
}

Point LocationGeodataManager::startOf(const Targets& targets) {
    const Point last = targets.back()->position();
    if (targets.size() < 2) return last;
    const Point previous = targets[targets.size() - 2]->position();
    const double side = targets.front()->size();
    const bool inColumn = last.x == previous.x && std::abs(last.y - previous.y) <= side;
    const bool inRow = last.y == previous.y && std::abs(last.x - previous.x) <= side;
    // Two neighbours in line are continued: after (6, 5) and (8, 5) with side 2, the search starts
    // at (10, 5). Otherwise it starts at the last target's own cell.
    return inColumn || inRow ? last + (last - previous) : last;
}

std::optional<Point> LocationGeodataManager::find(Point targetPoint, int size, const Targets* targets,
                                                  Point* result) const {
    // When there are targets, the given point plays no part.
    const Point corner = targets && !targets->empty() ? startOf(*targets) : targetPoint - halfOf(size);
    const Cell start{toInt(std::floor(heldToMargin(corner.x, margin_, width_))),
                     toInt(std::floor(heldToMargin(corner.y, margin_, height_)))};
    // The limit is generous enough for the rings to reach every cell inside the margin from any
    // start. Nearness is counted in rings, so a diagonal neighbour comes before a cell two steps
    // straight away. If nothing fits, the result is left untouched.
    for (int ring = 0; ring <= start.x + width_ - 2 * margin_ || ring <= start.y + height_ - 2 * margin_; ++ring)
        if (const auto fit = findAvailableCell(start, ring, size)) {
            const Point centre = Point{double(fit->x), double(fit->y)} + halfOf(size);
            if (result) *result = centre;
            return centre;
        }
    return {};
}

/// Straight above, below, to the right and to the left come first; then the rest of the ring, column by column. The
/// cells inside the ring failed in earlier rings, so they are passed over.
std::optional<LocationGeodataManager::Cell> LocationGeodataManager::findAvailableCell(Cell start, int ring,
                                                                                      int size) const {
    const auto [x, y] = start;
    if (ring == 0) return checkPosition(start, size) ? std::optional(start) : std::nullopt;
    for (const Cell cell : {Cell{x, y - ring}, Cell{x, y + ring}, Cell{x + ring, y}, Cell{x - ring, y}})
        if (checkPosition(cell, size)) return cell;
    for (int across = -ring; across <= ring; ++across)
        for (int down = -ring; down <= ring; down += std::abs(across) == ring ? 1 : 2 * ring) {
            // The four straight cells were already tried above.
            const bool edgeMiddle = across == 0 || down == 0;
            if (const Cell cell{x + across, y + down}; !edgeMiddle && checkPosition(cell, size)) return cell;
        }
    return {};
}

/// A square of two or more cells that would reach past the far edge is drawn back whole, not to the last cell.
Point LocationGeodataManager::findInBounds(Point targetPosition, int size, bool floor, Point* result) const {
    Point scratch;
    Point& corner = result ? *result : scratch;
    corner = targetPosition - halfOf(size);
    const auto held = [&](double coordinate, int extent) {
        coordinate = std::max(coordinate, 0.0);
        // With extent 20 and size 3, a corner of 18.4 goes back to 17, giving centre 18.5. A size
        // of zero counts as one cell, so it cannot land on the edge itself.
        if (coordinate + size >= extent) coordinate = extent - std::max(size, 1);
        // The corner is cut, not the centre: size 3 with corner 4.7 gives 4, and so centre 5.5.
        return floor ? std::trunc(coordinate) : coordinate;
    };
    corner = Point{held(corner.x, width_), held(corner.y, height_)} + halfOf(size);
    return corner;
}

}
