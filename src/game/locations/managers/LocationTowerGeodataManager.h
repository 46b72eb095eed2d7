#pragma once

#include "game/locations/LocationManagers.h"
#include "game/locations/events/LocationEvents.h"

namespace game::locations {

/// Keeps the user's cards out of the zone of each enemy tower that stands, and shows that area in red while a card that
/// must respect it is selected.
class LocationTowerGeodataManager : public LocationManager {
public:
    static void describe(Describe<LocationTowerGeodataManager>& type);

    static constexpr double ANIMATION_TIME = 0.4;

    bool kingTower() const { return king_; }
    bool leftTower() const { return left_; }
    bool rightTower() const { return right_; }
    const stage::Shape& overlay() const { return *shape_; }

private:
    void initialize() override;
    void deinitialize() override;
    void onBuilding(const BuildingEvent& event);
    void onTriggered(const Event& event);
    void setZone(int zone, bool blocked);
    void draw();

    Weak<LocationBuildingManager> buildings_;
    Weak<ILocationGeodataManager> geodata_;
    Weak<LocationDeckManager> deckManager_;
    Weak<LocationLayerProvider> layers_;
    Weak<LocationBounds> bounds_;
    Weak<IBaseBattleScreenMediator> screen_;
    Weak<MapTowerCsvMap> zones_;
    Weak<CardRecordMap> cardRecordMap_;

    Ref<stage::Shape> shape_;
    Ref<Tween> tween_;
    bool king_ = false, left_ = false, right_ = false;
};

}
