#pragma once

#include "game/locations/LocationManagers.h"

namespace game::locations {

/// Where the user may put a card. It knows the map's blocked cells, the zones of the enemy's towers and the user's own
/// buildings, and nothing of units. A square is given by its centre, in cells, and its side; its cells are those from
/// the whole part of its top left corner.
class ILocationGeodataManager : public virtual Object {
public:
    /// The objects that a search may start from.
    using Targets = std::vector<const LocationObject*>;

    // A cell has one occupant, the last to be entered. Cells off the board are passed over. The reserved size goes to
    // the reservation hook.
    virtual void map(Point point, int size, int reservedSize, const LocationObject& target) = 0;

    /// Whether the square lies on the board and is all free. The margin does not count here.
    virtual bool available(Point point, int size) const = 0;
    /// The nearest free square, also written to `result`; none when the board has no room. With targets the search
    /// starts from them rather than from the point.
    virtual std::optional<Point> find(Point targetPoint, int size, const Targets* targets = nullptr,
                                      Point* result = nullptr) const = 0;
    /// The nearest square on the board, free or not, also written to `result`. With `floor` it lies on whole cells.
    virtual Point findInBounds(Point targetPosition, int size, bool floor = false, Point* result = nullptr) const = 0;
    virtual void unmap(Point point, int size, int reservedSize) = 0;
    /// Whether the corner lies on the board, inside the margin too with `withOffset`, and a square of that size short
    /// of its far edges.
    virtual bool inBounds(Point point, int size = 0, bool withOffset = false) const = 0;
    /// Whether that object holds the whole square, which is given by its corner.
    virtual bool equals(Point position, int size, const LocationObject& building) const = 0;
};

class LocationGeodataManager : public LocationManager, public ILocationGeodataManager {
public:
    static void describe(Describe<LocationGeodataManager>& type);

    /// Makes both grids for a board of that size, all free.
    void identity(const LocationBounds& bounds);

    void map(Point point, int size, int reservedSize, const LocationObject& target) override;
    bool available(Point point, int size) const override;
    std::optional<Point> find(Point targetPoint, int size, const Targets* targets = nullptr,
                              Point* result = nullptr) const override;
    Point findInBounds(Point targetPosition, int size, bool floor = false, Point* result = nullptr) const override;
    void unmap(Point point, int size, int reservedSize) override;
    bool inBounds(Point point, int size = 0, bool withOffset = false) const override;
    bool equals(Point position, int size, const LocationObject& building) const override;

    /// Nothing counts reservations yet, so this is false everywhere.
    bool isReserved(int x, int y) const;

    void dispose() override;

protected:
    struct Cell {
        int x, y;
    };

    /// Hears of every square entered (`checked`) or emptied, by its corner.
    virtual void setReserved(Point, int, bool) {}
    /// Whether the square from that corner keeps to the margin and is all free.
    bool checkPosition(Cell corner, int size) const;
    /// The first fit in the ring at that distance from the start.
    std::optional<Cell> findAvailableCell(Cell start, int ring, int size) const;

private:
    void initialize() override;
    void fill(Point centre, int size, const LocationObject* occupant);
    /// Whether the square lies on the board, and all its cells have that occupant.
    bool holds(Point corner, int size, const LocationObject* occupant) const;
    /// The corner that a search from those targets starts at.
    static Point startOf(const Targets& targets);
    std::size_t indexOf(int x, int y) const { return std::size_t(x) * std::size_t(height_) + std::size_t(y); }

    Weak<LocationBounds> bounds_;
    int width_ = 0, height_ = 0, margin_ = 0;
    /// Column by column. Only compared, never followed.
    std::vector<const LocationObject*> geodata_;
    std::vector<int> reserved_;
};

}
