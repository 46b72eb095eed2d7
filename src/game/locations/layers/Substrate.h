#pragma once

#include "game/locations/LocationManagers.h"
#include "game/locations/components/LocationObjectComponent.h"
#include "game/locations/events/LocationEvents.h"
#include "stage/display/Container.h"
#include "stage/display/Shape.h"

namespace game::locations {

/// A diamond one cell wide and high, hanging from its origin.
class Romb : public stage::Shape {
public:
    explicit Romb(std::uint32_t color = 0xFFFFFF);
};

/// A diamond for each cell under a building. No layer shows it: the arenas have pads of their own.
class SubstrateComponent : public LocationObjectComponent {
public:
    static void describe(Describe<SubstrateComponent>& type);

    void setSize(int size);
    void hide() { view_->setVisible(false); }
    void show();
    Container& view() const { return *view_; }

private:
    /// It comes back from its pool shown, as a new one would: a building that fell while dragged left it hidden.
    void deinitialize() override {
        view_->cutFromParent();
        view_->setVisible(true);
    }

    Ref<Container> view_ = make<Container>();
};

/// Keeps a substrate under each building, except while it is dragged.
class LocationSubstrateManager : public LocationManager {
public:
    static void describe(Describe<LocationSubstrateManager>& type);

private:
    void initialize() override;
    void onAdd(const BuildingEvent& event);
    void onRemove(const BuildingEvent& event);
    void onDrag(const Event& event);

    Weak<LocationBuildingManager> buildings_;
    Weak<LocationDragManager> dragManager_;
};

}
