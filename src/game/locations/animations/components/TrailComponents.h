#pragma once

#include "game/locations/animations/components/DefaultComponents.h"

namespace game::locations {

/// A shot that leaves particles in the air and their shadows on the ground. The layers with the emitters stay at the
/// origin, so that a particle stays where it was born; any other layer follows the shot.
class TrailAnimationComponent : public LayeredAnimationComponent {
public:
    static void describe(Describe<TrailAnimationComponent>& type);

    /// On the layers that stay put while their emitters follow the object.
    static constexpr std::string_view FLAG_NOT_MOVE = AnimationFlag::NOT_MOVE;

    void stop() override { stopLayers(); }

protected:
    TrailAnimationComponent(std::string_view particleName, std::string_view upperLayer)
        : particleName_(particleName), upperLayer_(upperLayer) {}

    void initialize() override;
    void deinitialize() override;
    void onMove() override;
    /// The clip that stands in for a description keeps its pivot where its pictures put it.
    bool centresStandIn() const override { return false; }

private:
    DisplayObject* pinEmitters(std::string_view layerName);

    std::string particleName_, upperLayer_;
    DisplayObject* upper_ = nullptr;
    DisplayObject* shadow_ = nullptr;
};

/// A trail of fire in the air, and its shadow on the ground.
class RocketAnimationComponent : public TrailAnimationComponent {
public:
    static void describe(Describe<RocketAnimationComponent>& type);

    static constexpr std::string_view SPELL_ROCKET = "spell_rocket";

    RocketAnimationComponent();
};

/// Its trail is sorted among the objects as if it stood where the shot is.
class DragonBulletAnimationComponent : public TrailAnimationComponent {
public:
    static void describe(Describe<DragonBulletAnimationComponent>& type);

    static constexpr std::string_view DRAGON_BULLET = "dragon_bullet";

    DragonBulletAnimationComponent();

protected:
    void onMove() override;
};

class SednaBulletAnimationComponent : public TrailAnimationComponent {
public:
    static void describe(Describe<SednaBulletAnimationComponent>& type);

    static constexpr std::string_view SEDNA_BULLET = "sedna_bullet";

    SednaBulletAnimationComponent();
};

class FireBallAnimationComponent : public TrailAnimationComponent {
public:
    static void describe(Describe<FireBallAnimationComponent>& type);

    /// The particle project that it plays.
    static constexpr std::string_view SPELL_FIRE_BALL = "spell_fire_ball_project";

    FireBallAnimationComponent();

    /// It burns on where it has landed.
    void pause() override {}
};

}
