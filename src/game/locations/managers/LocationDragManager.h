#pragma once

#include "game/locations/LocationManagers.h"
#include "game/locations/events/LocationEvents.h"

namespace game::locations {

/// About the first of the dragged buildings. The positions are cells.
struct BuildingDragEvent : EventOf<BuildingDragEvent, BuildingEvent> {
    using EventOf::EventOf;

    static constexpr std::string_view START_DRAG = "buildingEvent.startDrag";
    static constexpr std::string_view DRAG = "buildingEvent.drag";
    static constexpr std::string_view STOP_DRAG = "buildingEvent.stopDrag";

    Point startDragPosition, previousDragPosition, currentDragPosition;

private:
    /// The arguments are the three points, in that order.
    Event& initializeEvent(Arguments args) override;
};

/// Moves buildings by whole cells. While they are dragged, they are out of the occupancy grid.
class LocationDragManager : public LocationManager {
public:
    static void describe(Describe<LocationDragManager>& type);

    using Buildings = std::vector<Weak<LocationBuilding>>;

    const Buildings& targets() const { return targets_; }
    bool isDragNow() const { return !targets_.empty(); }
    bool isDrag(const LocationBuilding& building) const;
    bool isStopDragAvailable() const;

    /// `globalPosition` is the finger's, and `offsetPosition` where it holds the first target, from that one's cell.
    /// The finger's pixel is not needed.
    void drag(const Buildings& targets, Point offsetPosition, Point globalPosition, Point globalPixel = {});
    /// Puts them down; where there is no room, back where they came from.
    void stopDrag();

private:
    void initialize() override;
    void deinitialize() override { forget(); }
    /// A building that falls while it is dragged leaves the drag, which goes on with the others: its object goes back
    /// to its class's pool, and may come out again as another building.
    void onRemove(const BuildingEvent& event);
    void lift(const Buildings& targets);
    /// Moves them all by whole cells, so that the first stands in that cell.
    void shiftTo(Point cell);
    void announce(std::string_view key);
    void forget();

    Weak<ILocationGeodataManager> geodata_;
    /// They are the registry's, and leave this list when they leave that.
    Buildings targets_;
    /// The cell that each target came from, and where it was at the drag's first move.
    std::map<const LocationBuilding*, Point> startPositions_, previousPositions_;
};

}
