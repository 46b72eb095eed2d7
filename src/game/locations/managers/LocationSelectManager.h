#pragma once

#include "game/locations/LocationManagers.h"
#include "game/locations/components/LocationObjectComponent.h"
#include "game/locations/events/LocationEvents.h"
#include "stage/animation/Tween.h"

namespace game::locations {

/// On the manager, then on the game's bus.
struct LocationSelectEvent : EventOf<LocationSelectEvent> {
    using EventOf::EventOf;

    static constexpr std::string_view SELECT = "locationSelectEvent.select";
    static constexpr std::string_view UNSELECT = "locationSelectEvent.unselect";

    LocationBuilding* building() const;

    /// Dropped when the event is disposed, with the selection's collection that it carries.
    Weak<Location> location;

    void dispose() override;

private:
    /// The arguments are the collection, as a list, and the battle.
    Event& initializeEvent(Arguments args) override;

    /// Those selected along with the building, which the event carries without offering them.
    std::vector<Weak<LocationBuilding>> collection_;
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
    void deinitialize() override { forget(); }
    void announce(std::string_view key);
    void forget();

    Weak<IDispatcher> dispatcher_;
    Weak<LocationBuilding> target_;
    Buildings collection_;
};

/// Four small squares around a selected building, in its bottom layer.
class SelectComponent : public LocationObjectComponent {
public:
    static void describe(Describe<SelectComponent>& type);

    static constexpr double SQUARE_SIDE = 10;
    static constexpr std::uint32_t SQUARE_COLOR = 0xF012FC;

    SelectComponent();

    /// Multiplies the squares' colour by that grey.
    void setGrey(std::uint32_t grey);
    const Container& squares() const { return *container_; }

private:
    void initialize() override;
    void deinitialize() override;

    /// The four squares right, top, left and bottom, which each use places around its building.
    Ref<Container> container_;
};

/// Lets the marker pulse between a dim grey and white.
class SelectAnimation : public LocationObjectComponent, public IAnimatable {
public:
    static void describe(Describe<SelectAnimation>& type);

    static constexpr double TWEEN_TIME = 1;

    void advanceTime(double time) override;
    double phase() const { return phase_; }
    /// 100 to 255 in each channel.
    std::uint32_t grey() const;

private:
    void initialize() override;
    void deinitialize() override;

    Weak<Juggler> juggler_;
    /// A second that the clock keeps, and that moves nothing.
    Ref<Tween> tween_;
    double phase_ = 0;
};

}
