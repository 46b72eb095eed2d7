/*
 * Holds the board's corner and extent for the conversions in the header, and asks the battle
 * whether to mirror. The constructor starts from the default bounds, and identity replaces them.
 */
#include "game/locations/support/LocationConverter.h"

#include "game/locations/Location.h"
#include "game/utils/Math2.h"

namespace game::locations {

void LocationBounds::describe(Describe<LocationBounds>& type) {
    type.base<>();
}

Point ILocationConverter::localToPosition(Point pixel, bool round) const {
    const Point cells{pixel.x / Board::UNIT_WIDTH, pixel.y / Board::UNIT_HEIGHT};
    return round ? Point{roundHalfUp(cells.x), roundHalfUp(cells.y)} : cells;
}

std::optional<Point> ILocationConverter::receive(const std::optional<Point>& serverPoint) const {
    if (!serverPoint || !std::isfinite(serverPoint->x) || !std::isfinite(serverPoint->y)) return {};
    // Scaling comes first, since the mirror works in cells: {900, 400} is {9, 4}, and on a
    // mirrored board of 18 by 32 it becomes {9, 28}.
    return convertMirrorPosition(fromServerPoint(*serverPoint));
}

void LocationConverter::describe(Describe<LocationConverter>& type) {
    type.base<ILocationConverter>().inject("location", &LocationConverter::location_);
}

void LocationConverter::identity(const LocationBounds& bounds) {
    origin_ = {double(bounds.x), double(bounds.y)};
    extent_ = {double(bounds.width), double(bounds.height)};
}

bool LocationConverter::mirrored() const {
    return location_ && location_->needMirrorCoords();
}

}
