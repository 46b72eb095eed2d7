#pragma once

#include "game/locations/animations/UnitBehaviour.h"
#include "game/locations/animations/components/DefaultComponents.h"

namespace game::locations {

/// A building with a part that turns to its target. At rest it looks across the board.
class TurretAnimationComponent : public DefaultAnimationComponent {
public:
    static void describe(Describe<TurretAnimationComponent>& type);

    int direction() const { return direction_; }
    void setDirection(int direction);
    int directionsCount() const { return 16; }
    void lookUp();
    void lookDown();

protected:
    /// `threshold`: the degrees by which a target must be outside the present direction before it turns.
    explicit TurretAnimationComponent(double threshold) : threshold_(threshold) {}

    void initialize() override;
    void aimAt(std::optional<Point> target);
    /// Shows the state for the present direction.
    virtual void showState() = 0;

private:
    double threshold_;
    int direction_ = 0;
};

/// The barrel kicks back a moment after each attack.
class CannonAnimationComponent : public TurretAnimationComponent, public IAnimatable {
public:
    static void describe(Describe<CannonAnimationComponent>& type);

    explicit CannonAnimationComponent(double animationTime = 1)
        : TurretAnimationComponent(0), animationTime_(animationTime) {}

    void attack(int enemyObjectId, std::optional<Point> targetCoords) override;
    void advanceTime(double time) override;

protected:
    void deinitialize() override;
    void showState() override;

private:
    double kickDistance() const;

    double animationTime_;
    /// Since the recoil began; negative while it waits.
    double elapsed_ = 0;
};

class PVOAnimationComponent : public CannonAnimationComponent {
public:
    static void describe(Describe<PVOAnimationComponent>& type);

    PVOAnimationComponent() : CannonAnimationComponent(0.5) {}
};

/// A figure on a building, which plays its attack once for every shot.
class TowerAnimationComponent : public TurretAnimationComponent {
public:
    static void describe(Describe<TowerAnimationComponent>& type);

    TowerAnimationComponent();

    const UnitBehaviour& behaviour() const { return *behaviour_; }
    void setBehaviour(const UnitBehaviour& behaviour);
    void walk() { setBehaviour(UnitBehaviour::WALK); }
    void idle() { setBehaviour(UnitBehaviour::IDLE); }
    void attack(int enemyObjectId, std::optional<Point> targetCoords) override;

protected:
    void initialize() override;
    void showState() override;

private:
    void onComplete();

    const UnitBehaviour* behaviour_ = &UnitBehaviour::IDLE;
};

}
