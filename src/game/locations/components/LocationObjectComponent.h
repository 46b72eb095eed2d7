#pragma once

#include "game/locations/BattleComponent.h"

namespace game::locations {

/// A part of a scene object. It is injected from the battle, and initialised, each time that it is added to one.
class LocationObjectComponent : public BattleComponent {
public:
    static void describe(Describe<LocationObjectComponent>& type);

    LocationObject& locationObject() const;

protected:
    /// The same object, for a component that only cards have.
    LocationCard& locationCard() const;

    /// Shows the display in a layer and keeps it at the object's place on the ground, plus the offset.
    void follow(const Ref<DisplayObject>& display, Container& layer, Point offset = {});

private:
    void placeFollower();

    Weak<LocationObject> leader_;
    Weak<DisplayObject> follower_;
    Point offset_;
};

}
