#pragma once

#include "game/locations/LocationManagers.h"
#include "game/locations/components/LocationObjectComponent.h"
#include "game/locations/events/LocationEvents.h"
#include "stage/animation/Juggler.h"

namespace game::locations {

/// On the manager, then on the game's bus.
struct LocationSelectEvent : EventOf<LocationSelectEvent, BuildingEvent> {
    using EventOf::EventOf;

    static constexpr std::string_view SELECT = "locationSelectEvent.select";
    static constexpr std::string_view UNSELECT = "locationSelectEvent.unselect";

    /// Those selected along with the building; both are dropped when the event is disposed.
    std::vector<Weak<LocationBuilding>> collection;
    Weak<Location> location;

    void dispose() override;

private:
    /// The arguments are the collection, as a list, and the battle.
    void initializeEvent(Arguments args) override;
};

class ILocationSelectManager : public virtual Object {
public:
    using Buildings = std::vector<Weak<LocationBuilding>>;

    virtual LocationBuilding* target() const = 0;
    /// Those that are selected along with the target.
    virtual const Buildings& collection() const = 0;
    virtual void select(LocationBuilding& building, Buildings collection = {}) = 0;
    virtual void unselect() = 0;
    virtual bool isSelected(const LocationBuilding& building) const = 0;
};

class LocationSelectManager : public LocationManager, public ILocationSelectManager {
public:
    static void describe(Describe<LocationSelectManager>& type);

    LocationBuilding* target() const override { return target_.get(); }
    const Buildings& collection() const override { return collection_; }
    void select(LocationBuilding& building, Buildings collection = {}) override;
    void unselect() override;
    bool isSelected(const LocationBuilding& building) const override;

private:
    void initialize() override;
    void deinitialize() override { forget(); }
    void onRemove(const BuildingEvent& event);
    void announce(std::string_view key);
    void forget();

    Weak<IDispatcher> dispatcher_;
    Weak<LocationBuilding> target_;
    Buildings collection_;
};

/// Four small squares around a selected building.
class SelectComponent : public LocationObjectComponent {
public:
    static void describe(Describe<SelectComponent>& type);

    void setBrightness(double brightness);

private:
    void initialize() override;
    void deinitialize() override;

    Weak<Container> squares_;
};

/// Lets the marker pulse.
class SelectAnimation : public LocationObjectComponent, public IAnimatable {
public:
    static void describe(Describe<SelectAnimation>& type);

    void advanceTime(double time) override;

private:
    void initialize() override;

    Weak<Juggler> juggler_;
    double phase_ = 0;
};

}
