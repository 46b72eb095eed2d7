#pragma once

#include "game/locations/Fwd.h"

namespace game::locations {

struct LocationConstants {
    static constexpr double LOCATION_WIDTH = 18, LOCATION_HEIGHT = 32;
    // The board on the canvas.
    static constexpr double LOCATION_PIXEL_X = 286, LOCATION_PIXEL_Y = 170;
    static constexpr double LOCATION_WIDTH_PIXEL = 970, LOCATION_HEIGHT_PIXEL = 1400;
    // One cell on the canvas.
    static constexpr double UNIT_WIDTH = LOCATION_WIDTH_PIXEL / LOCATION_WIDTH;
    static constexpr double UNIT_HEIGHT = LOCATION_HEIGHT_PIXEL / LOCATION_HEIGHT;
    static constexpr double UNIT_ASPECT_RATION = UNIT_HEIGHT / UNIT_WIDTH;

    static constexpr double SERVER_MULTIPLY = 100;
    static constexpr double STEP_TIME = 0.1;
    static constexpr int MAX_FAIL_STEP = 10;
};

/// The server gives its times in milliseconds.
inline constexpr double MILLISECONDS = 1000;

/// The board: its corner in canvas units, its size in cells, and a margin that placement keeps clear.
struct LocationBounds : Object {
    static void describe(Describe<LocationBounds>& type);

    int x = int(LocationConstants::LOCATION_PIXEL_X), y = int(LocationConstants::LOCATION_PIXEL_Y);
    int width = int(LocationConstants::LOCATION_WIDTH), height = int(LocationConstants::LOCATION_HEIGHT);
    int offset = 0;

    /// Column by column. `visit` takes a cell's x and y.
    template <class Visit>
    void forEachCell(Visit visit) const {
        for (int column = 0; column < width; ++column)
            for (int row = 0; row < height; ++row)
                visit(column, row);
    }
};

inline Point centreOfCell(int x, int y) {
    return {x + 0.5, y + 0.5};
}

inline double distance(Point a, Point b) {
    const Point way = b - a;
    return std::sqrt(way.x * way.x + way.y * way.y);
}

/// Converts between the battle's spaces:
///
///     server    hundredths of a cell, with side 0 at the bottom
///     position  cells, with the user at the bottom; an object's position is its centre
///     geodata   the top left corner of an object's square, in cells
///     pixel     canvas units: global ones from the corner of the layers, local ones for lengths
class ILocationConverter : public virtual Object {
public:
    using Board = LocationConstants;

    Point globalToPixel(Point position) const { return origin() + localToPixel(position); }
    Point localToPixel(Point cells) const { return {cells.x * Board::UNIT_WIDTH, cells.y * Board::UNIT_HEIGHT}; }
    Point globalToPosition(Point pixel, bool round = true) const { return localToPosition(pixel - origin(), round); }
    Point localToPosition(Point pixel, bool round = true) const;

    Point fromServerPoint(Point point) const { return {fromServer(point.x), fromServer(point.y)}; }
    Point toServerPoint(Point point) const { return point * Board::SERVER_MULTIPLY; }
    double fromServer(double length) const { return length / Board::SERVER_MULTIPLY; }
    double toServer(double length) const { return length * Board::SERVER_MULTIPLY; }

    Point positionToGeodata(Point position, int size) const { return position - Point{0.5, 0.5} * size; }
    Point geodataToPosition(Point corner, int size) const { return corner + Point{0.5, 0.5} * size; }

    // These three turn the board round for a user on side 1, whoever owns the thing: the owner changes nothing. Each is
    // its own inverse.
    Point convertMirrorPosition(Point position, int /*ownerId*/ = 0) const {
        return mirrored() ? extent() - position : position;
    }
    Point convertMirrorPixel(Point pixel, int /*ownerId*/ = 0) const {
        return mirrored() ? localToPixel(extent()) - pixel : pixel;
    }
    Point invertByOwner(Point offset, int /*ownerId*/ = 0) const { return mirrored() ? Point{} - offset : offset; }

    /// The position of a place that the server names; none when the place, or half of it, is missing.
    std::optional<Point> receive(const std::optional<Point>& serverPoint) const;

    double globalPositionXToPixel(double value) const { return globalToPixel({value, value}).x; }
    double globalPositionYToPixel(double value) const { return globalToPixel({value, value}).y; }
    double localPositionXToPixel(double value) const { return localToPixel({value, value}).x; }
    double localPositionYToPixel(double value) const { return localToPixel({value, value}).y; }
    // These four hand the value back as it is: heights in canvas units pass through them unchanged.
    double globalPixelXToPosition(double value) const { return value; }
    double globalPixelYToPosition(double value) const { return value; }
    double localPixelXToPosition(double value) const { return value; }
    double localPixelYToPosition(double value) const { return value; }

protected:
    virtual Point origin() const = 0;
    /// In cells.
    virtual Point extent() const = 0;
    virtual bool mirrored() const = 0;
};

class LocationConverter : public ILocationConverter {
public:
    static void describe(Describe<LocationConverter>& type);

    LocationConverter() { identity(LocationBounds()); }

    void identity(const LocationBounds& bounds);

private:
    Point origin() const override { return origin_; }
    Point extent() const override { return extent_; }
    /// Asked of the battle each time; a converter outside a battle turns nothing.
    bool mirrored() const override;

    Weak<Location> location_;
    Point origin_, extent_;
};

}
