/*
 * Reads the object that an event carries as the type its listeners expect, so one untyped slot of
 * data serves all these events.
 */
#include "game/locations/events/LocationEvents.h"

#include "game/locations/Location.h"
#include "game/locations/mediators/LocationActors.h"
#include "game/locations/mediators/LocationGhost.h"

namespace game::locations {

// `FINISH` carries the fight manager in the same slot, not a battle, hence the null there.
Location* LocationEvent::location() const {
    return as<Location>(data().object());
}

LocationObject* LocationObjectEvent::object() const {
    return as<LocationObject>(data().object());
}

LocationUnit* LocationUnitEvent::unit() const {
    return as<LocationUnit>(data().object());
}

LocationBuilding* BuildingEvent::building() const {
    return as<LocationBuilding>(data().object());
}

LocationBuilding* LocationBuildingEvent::building() const {
    return as<LocationBuilding>(data().object());
}

}
