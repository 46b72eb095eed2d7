#pragma once

#include "game/locations/Fwd.h"

namespace game::locations {

struct LocationEvent : EventOf<LocationEvent> {
    using EventOf::EventOf;

    /// On the holder, then on the game's bus.
    static constexpr std::string_view LOADED = "locationEvent.loaded";
    // On the holder.
    static constexpr std::string_view DISPOSE = "locationEvent.dispose";
    static constexpr std::string_view PAUSE = "locationEvent.pause";
    static constexpr std::string_view RESUME = "locationEvent.resume";
    static constexpr std::string_view TIME_SCALE_CHANGED = "locationEvent.timeScaleChanged";
    // On the step clock.
    static constexpr std::string_view FINISH = "locationEvent.finish";
    static constexpr std::string_view ADDITIONAL_TIME = "locationEvent.additionalTime";

    /// Null except in `LOADED` and `DISPOSE`.
    Location* location() const;
};

/// `COMPLETE` follows a load. During `REMOVED` the battle is still whole, and still the current one.
struct LocationModelEvent : EventOf<LocationModelEvent> {
    using EventOf::EventOf;
};

/// The battle's beat: one of each surrounds the steps of an advance, however many those are.
struct StepEvent : EventOf<StepEvent> {
    using EventOf::EventOf;

    static constexpr std::string_view PRE_STEP = "stepEvent.preStep";
    static constexpr std::string_view POST_STEP = "stepEvent.postStep";

    double time() const { return data().toNumber(); }
};

struct ElixirEvent : EventOf<ElixirEvent> {
    using EventOf::EventOf;

    static constexpr std::string_view ADD = "add";
    static constexpr std::string_view REMOVE = "remove";

    int ownerId() const { return data().toInt(); }
};

/// On the scene object itself. `CHANGE` follows the set-up of a spell.
struct LocationObjectEvent : EventOf<LocationObjectEvent> {
    using EventOf::EventOf;

    static constexpr std::string_view MOVE = "move";

    LocationObject* object() const;
};

struct LocationUnitEvent : EventOf<LocationUnitEvent, LocationObjectEvent> {
    using EventOf::EventOf;

    static constexpr std::string_view CHANGE = "locationObjectEvent.change";

    LocationUnit* unit() const;
};

/// On the registry of buildings. During `REMOVE` the building is still whole.
struct BuildingEvent : EventOf<BuildingEvent> {
    using EventOf::EventOf;

    static constexpr std::string_view ADD = "buildingEvent.add";
    static constexpr std::string_view REMOVE = "buildingEvent.remove";
    static constexpr std::string_view REMOVE_ALL = "buildingEvent.removeAll";
    // Never sent in a battle.
    static constexpr std::string_view MOVE = "buildingEvent.move";
    static constexpr std::string_view MOVE_ERROR = "buildingEvent.moveError";
    static constexpr std::string_view BUILD = "buildingEvent.build";
    static constexpr std::string_view BUILD_ERROR = "buildingEvent.buildError";

    LocationBuilding* building() const;
};

struct LocationBuildingEvent : EventOf<LocationBuildingEvent> {
    using EventOf::EventOf;

    /// On a building, when its look has been set up.
    static constexpr std::string_view CHANGE = "locationBuildingEvent.change";
    // On the build manager, when a ghost has appeared, is about to go, or has been played.
    static constexpr std::string_view BUILD = "locationBuildingEvent.build";
    static constexpr std::string_view BUILD_CANCEL = "locationBuildingEvent.buildCancel";
    static constexpr std::string_view BUILD_SPAWN = "locationBuildingEvent.buildSpawn";

    /// None for a ghost: listeners of the build keys read it from the data.
    LocationBuilding* building() const;
};

}
