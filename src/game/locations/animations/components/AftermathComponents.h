#pragma once

#include "game/locations/animations/components/DefaultComponents.h"

// What is left on the board once something has landed or died.
namespace game::locations {

class LocationEffectManager;

/// The arrows of a volley, which stand in the ground for a while and then fade.
class ArrowsEffectAnimationComponent : public DefaultEffectComponent {
public:
    static void describe(Describe<ArrowsEffectAnimationComponent>& type);

    static constexpr double DELAY_TIME = 4, FADE_TIME = 1;

protected:
    void initialize() override;
    bool hasSideLook() const override { return true; }
    void onStateComplete() override {}
};

/// A barrel that bursts. It fades once its clips have ended; each one that ends begins the fade anew.
class GoblinsBarrelDestructionAnimationComponent : public DefaultEffectComponent {
public:
    static void describe(Describe<GoblinsBarrelDestructionAnimationComponent>& type);

    static constexpr double FADE_TIME = 1;

protected:
    void onStateComplete() override;
};

class KamikadzeAnimationComponent : public DefaultAnimationComponent {
public:
    static void describe(Describe<KamikadzeAnimationComponent>& type);

    void die() override;

private:
    Weak<LocationEffectManager> effectManager_;
};

}
