#pragma once

#include "game/locations/animations/UnitBehaviour.h"
#include "game/locations/animations/components/DefaultComponents.h"

namespace game::locations {

/// A building with a part that turns to its target. At rest it looks across the board.
class TurretAnimationComponent : public DefaultAnimationComponent {
public:
    static void describe(Describe<TurretAnimationComponent>& type);

    int direction() const { return direction_; }
    virtual void setDirection(int direction) = 0;
    int directionsCount() const { return 16; }
    /// Toward the cell above, or below, through the same sectors as an attack.
    void lookUp();
    void lookDown();

protected:
    /// `threshold`: the degrees by which a target must be outside the present direction before it turns.
    explicit TurretAnimationComponent(double threshold) : threshold_(threshold) {}

    /// Shows the rest pose, then looks across the board.
    void initialize() override;
    /// What is shown before it looks: the look may leave the direction as it was.
    virtual void showRest() = 0;
    /// The direction toward that cell from the present one; the present one for none.
    int facingToward(std::optional<Point> target) const;

    int direction_ = 0;

private:
    double threshold_;
};

/// The barrel kicks back a moment after each attack, opposite to where it points.
class CannonAnimationComponent : public TurretAnimationComponent, public IAnimatable {
public:
    static void describe(Describe<CannonAnimationComponent>& type);

    static constexpr double RECOIL_DISTANCE = 20;

    CannonAnimationComponent() : TurretAnimationComponent(0) {}

    void setDirection(int direction) override { setBehaviour(direction); }
    void attack(int enemyObjectId, std::optional<Point> targetCoords) override;
    void advanceTime(double time) override;

    /// The return of the barrel: the cube of the ratio.
    static double easeIn(double ratio) { return ratio * ratio * ratio; }

protected:
    void showRest() override;
    void deinitialize() override;
    /// Shows the barrel for the direction when it is new, or when forced.
    void setBehaviour(int direction, bool forse = false);

    /// Seconds from the attack to the recoil, and of the recoil.
    double animationDelay_ = 0.5;
    double animationTime_ = 1;

private:
    void placeTurret(double distance);

    double timeLeft_ = 0, delayLeft_ = 0;
    /// The barrel's elements on the "shadow" and "objects" layers of the id "top"; null where there is none.
    Weak<DisplayObject> shadowTurret_, turret_;
};

/// An anti-air gun: a cannon whose recoil is over in half a second.
class PVOAnimationComponent : public CannonAnimationComponent {
public:
    static void describe(Describe<PVOAnimationComponent>& type);

    PVOAnimationComponent() { animationTime_ = 0.5; }
};

/// A figure on a building, which plays its attack once for every shot.
class TowerAnimationComponent : public TurretAnimationComponent {
public:
    static void describe(Describe<TowerAnimationComponent>& type);

    TowerAnimationComponent();

    const UnitBehaviour& behaviour() const { return *behaviour_; }
    void setBehaviour(const UnitBehaviour& behaviour) { setBehaviour(behaviour, direction_); }
    void setDirection(int direction) override { setBehaviour(*behaviour_, direction); }
    void walk() { setBehaviour(UnitBehaviour::WALK); }
    void idle() { setBehaviour(UnitBehaviour::IDLE); }
    void attack(int enemyObjectId, std::optional<Point> targetCoords) override;

protected:
    void showRest() override { setBehaviour(UnitBehaviour::IDLE, 0, true); }
    /// A new behaviour starts its state over; a new direction only changes it. `forse` shows it in any case.
    void setBehaviour(const UnitBehaviour& behaviour, int direction, bool forse = false);

private:
    void onComplete();

    const UnitBehaviour* behaviour_ = &UnitBehaviour::IDLE;
};

}
