#pragma once

#include "game/locations/LocationManagers.h"
#include "stage/animation/Juggler.h"

namespace game::locations {

/// The overlays that the console switches. The switches are the configuration's, and so outlast the battle.
///
/// It could run on the battle's clock, but has nothing to do there and does not join it.
class LocationDebugManager : public LocationManager, public IAnimatable {
public:
    static void describe(Describe<LocationDebugManager>& type);

    /// A picture of the occupancy grid as it is now.
    void toggleMapGeodata();
    /// An id that is no unit's clears all paths.
    void drawPath(int objectId);
    void toggleGeodata();
    void toggleRadius();
    /// Health is shown whichever way the switch stands: each actor's health is only asked to update.
    void toggleHealth();
    void toggleObjectId();
    void advanceTime(double) override {}

private:
    void deinitialize() override;

    Weak<Configuration> configuration_;
    Weak<LocationActorManager> actorManager_;
    Weak<ILocationBuildingManager> buildingManager_;
    Weak<LocationUnitManager> unitManager_;
    Weak<ILogger> logger_;
    Weak<LocationLayerProvider> layers_;
    Weak<ILocationConverter> converter_;
    Weak<ILocationGeodataManager> geodata_;
    Weak<LocationBounds> bounds_;
    Ref<stage::Shape> occupancy_;
    std::map<int, Ref<stage::Shape>> paths_;
};

}
