#pragma once

#include "game/locations/animations/components/DefaultComponents.h"

namespace game::locations {

class LocationActorManager;

/// A tower that stretches a ray to its target with each attack, and holds it for one attack interval.
class RayAnimationComponent : public DefaultAnimationComponent, public IAnimatable {
public:
    static void describe(Describe<RayAnimationComponent>& type);

    /// Null when the effect has no description.
    LayerViewer* ray() const { return rayLayers_.empty() ? nullptr : rayLayers_.front().get(); }

    void attack(int enemyObjectId, std::optional<Point> targetCoords) override;
    void advanceTime(double time) override;

protected:
    /// `offset` goes from the tower's foot to the start of the ray.
    RayAnimationComponent(std::string_view effect, double offset) : effect_(effect), offset_(offset) {}

    void initialize() override;
    void deinitialize() override;
    void onMove() override;

private:
    void hideRay();

    Weak<LocationActorManager> actorManager_;
    std::string effect_;
    double offset_;
    LayerSet rayLayers_;
    /// The last attack's target; 0 when none.
    int enemyId_ = 0;
    double timeLeft_ = 0;
};

class TeslaAnimationComponent : public RayAnimationComponent {
public:
    static void describe(Describe<TeslaAnimationComponent>& type);

    static constexpr std::string_view EFFECT = "tesla";
    static constexpr double OFFSET = -80;

    TeslaAnimationComponent() : RayAnimationComponent(EFFECT, OFFSET) {}
};

class InfernoAnimationComponent : public RayAnimationComponent {
public:
    static void describe(Describe<InfernoAnimationComponent>& type);

    static constexpr std::string_view EFFECT = "inferno";
    static constexpr double OFFSET = -100;

    InfernoAnimationComponent() : RayAnimationComponent(EFFECT, OFFSET) {}
};

}
