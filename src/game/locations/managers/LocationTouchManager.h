#pragma once

#include "game/locations/LocationManagers.h"
#include "stage/input/Touch.h"

namespace game::locations {

struct LocationTouch {
    int id;
    TouchPhase phase;
    /// In the units of the battle's layers.
    Point pixel;
};

/// Dispatched on the layers, by a screen that lets buildings be picked. The battle screens do not.
struct LocationTouchEvent : EventOf<LocationTouchEvent> {
    using EventOf::EventOf;

    static constexpr std::string_view TOUCH = "locationTouchEvent.touch";

    /// The first in that phase, or null.
    const LocationTouch* getTouch(TouchPhase phase) const;

    std::vector<LocationTouch> touches;
};

/// A tap selects a building or lets go of it, and a selected one can be dragged.
class LocationTouchManager : public LocationManager {
public:
    static void describe(Describe<LocationTouchManager>& type);

private:
    void initialize() override;
    void onTouch(const LocationTouchEvent& event);
    void onBegan(int touchId, Point position);
    void onEnded(int touchId);
    LocationBuilding* buildingAt(Point position) const;

    Weak<LocationLayerProvider> layers_;
    Weak<ILocationSelectManager> selection_;
    Weak<LocationDragManager> dragManager_;

    Weak<LocationBuilding> touched_;
    int touchId_ = -1;
    Point grab_;
};

}
