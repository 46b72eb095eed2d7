#pragma once

#include "game/locations/animations/components/DefaultComponents.h"

// What is left on the board once something has landed or died.
namespace game::locations {

class LocationEffectManager;

/// The arrows of a volley, which stand in the ground for a while and then fade by a whole opacity a second.
class ArrowsEffectAnimationComponent : public DefaultEffectComponent, public IAnimatable {
public:
    static void describe(Describe<ArrowsEffectAnimationComponent>& type);

    static constexpr double DELAY_TIME = 4;

    void advanceTime(double time) override;

protected:
    void initialize() override;
    void deinitialize() override;
    bool hasSideLook() const override { return true; }
    /// Its clips play their landing once and hold it: their ends mean nothing.
    void listenClipComplete(LayerViewer&) override {}

private:
    double timeLeft_ = 0;
};

/// A barrel that bursts. It fades once its clips have ended; each one that ends begins the fade anew.
class GoblinsBarrelDestructionAnimationComponent : public DefaultEffectComponent, public IAnimatable {
public:
    static void describe(Describe<GoblinsBarrelDestructionAnimationComponent>& type);

    static constexpr double FADE_TIME = 1;

    void advanceTime(double time) override;

protected:
    void initialize() override;
    void deinitialize() override;
    void onStateComplete() override;

private:
    double fadeLeft_ = 0;
};

class KamikadzeAnimationComponent : public DefaultAnimationComponent {
public:
    static void describe(Describe<KamikadzeAnimationComponent>& type);

    void die() override;

private:
    Weak<LocationEffectManager> effectManager_;
};

}
