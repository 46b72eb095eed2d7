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
};

/// Moves buildings by whole cells. While they are dragged, they are out of the occupancy grid.
class LocationDragManager : public LocationManager {
public:
    static void describe(Describe<LocationDragManager>& type);

    using Buildings = std::vector<LocationBuilding*>;

    const Buildings& targets() const { return targets_; }
    bool isDragNow() const { return !targets_.empty(); }
    bool isDrag(const LocationBuilding& building) const;
    bool isStopDragAvailable() const;

    /// `globalPosition` is the finger's, and `offsetPosition` where it holds the first target, from that one's cell.
    void drag(const Buildings& targets, Point offsetPosition, Point globalPosition);
    /// Puts them down; where there is no room, back where they came from.
    void stopDrag();

private:
    void initialize() override;
    void deinitialize() override { targets_.clear(); }
    void onRemove(const BuildingEvent& event);
    void lift(const Buildings& targets);
    void shiftTo(Point cell);
    void announce(std::string_view key);

    Weak<ILocationGeodataManager> geodata_;
    /// They are the registry's, and leave this list when they leave that.
    Buildings targets_;
    /// The cell that the first target came from.
    Point start_;
};

}
