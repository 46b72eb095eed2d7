#pragma once

#include "game/locations/LocationManagers.h"

namespace game::locations {

/// Where the user may put a card. It knows the map's blocked cells, the zones of the enemy's towers and the user's own
/// buildings, and nothing of units. A square is given by its centre, in cells, and its side.
class ILocationGeodataManager : public virtual Object {
public:
    // A cell has one occupant, the last to be entered. Cells off the board are passed over.
    virtual void map(Point point, int size, const LocationObject& target) = 0;
    virtual void unmap(Point point, int size) = 0;

    virtual bool available(Point point, int size) const = 0;
    /// The nearest free square; none when the board has no room.
    virtual std::optional<Point> find(Point targetPoint, int size) const = 0;
    /// The nearest square on the board, free or not. With `floor` it lies on whole cells.
    virtual Point findInBounds(Point targetPosition, int size, bool floor = false) const = 0;
    /// Whether that object holds the whole square, which is given by its corner.
    virtual bool equals(Point position, int size, const LocationObject& building) const = 0;
};

class LocationGeodataManager : public LocationManager, public ILocationGeodataManager {
public:
    static void describe(Describe<LocationGeodataManager>& type);

    /// Makes an empty grid.
    void identity(const LocationBounds& bounds);

    void map(Point point, int size, const LocationObject& target) override { fill(point, size, &target); }
    void unmap(Point point, int size) override { fill(point, size, nullptr); }
    bool available(Point point, int size) const override;
    std::optional<Point> find(Point targetPoint, int size) const override;
    Point findInBounds(Point targetPosition, int size, bool floor = false) const override;
    bool equals(Point position, int size, const LocationObject& building) const override;

private:
    struct Cell {
        int x, y;
    };

    void initialize() override;
    void fill(Point centre, int size, const LocationObject* occupant);
    /// Whether the square lies on the board, and all its cells have that occupant.
    bool holds(Point corner, int size, const LocationObject* occupant) const;
    bool checkPosition(Cell corner, int size) const;
    std::optional<Cell> findAvailableCell(Cell start, int ring, int size) const;
    std::size_t indexOf(int x, int y) const { return std::size_t(x) * std::size_t(height_) + std::size_t(y); }

    Weak<LocationBounds> bounds_;
    int width_ = 0, height_ = 0, margin_ = 0;
    /// Only compared, never followed.
    std::vector<const LocationObject*> cells_;
};

}
