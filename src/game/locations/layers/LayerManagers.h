#pragma once

#include "game/locations/LocationManagers.h"
#include "stage/animation/Juggler.h"

namespace game::locations {

/// Draws what is nearer in front. It runs before the step clock, so it goes by the places of the frame before.
class LocationSortManager : public LocationManager, public IAnimatable {
public:
    static void describe(Describe<LocationSortManager>& type);

    void advanceTime(double time) override;

private:
    void initialize() override { join(juggler()); }

    Weak<LocationLayerProvider> layers_;
};

/// Lets the hosting screen's animation follow the battle's pause and speed.
class LocationJugglerManager : public LocationManager {
public:
    static void describe(Describe<LocationJugglerManager>& type);

private:
    void initialize() override;
    void deinitialize() override;

    Weak<IBaseBattleScreenMediator> screen_;
};

/// Lets all layers wander for a moment, and puts them back.
class LocationShakeManager : public LocationManager, public IAnimatable {
public:
    static void describe(Describe<LocationShakeManager>& type);

    /// During a shake, the longer time and the later power hold.
    void shake(double time = 1, double power = 4);
    /// Below 0 once a shake is over, and falling.
    double remainingTime() const { return remainingTime_; }
    void advanceTime(double time) override;

private:
    void initialize() override;
    void deinitialize() override { settle(); }
    /// Puts the layers back where they stood, if the last frame moved them.
    void settle();

    Weak<LocationLayerProvider> layers_;
    double remainingTime_ = 0, power_ = 0;
    /// Where the layers stood before the shake; set while a frame has moved them.
    std::optional<Point> rest_;
};

}
