#pragma once

#include "game/Prelude.h"

namespace game::locations {

class AnimationComponent;
class AnimationFactory;
class DefaultSpellAnimationComponent;
class LocationCard;
class LocationObject;

/// The handle through which the battle changes how one object looks. `setup` gives the object a component that does
/// the drawing; until then the handle only records what it is told.
class Animation : public IDisposable {
public:
    static constexpr double DEFAULT_ANIMATION_RATIO = 1;
    static constexpr double DEFAULT_ATTACK_SPEED_RATIO = 1;

    Animation(LocationObject& locationObject, AnimationFactory& factory);

    /// For an object that comes from its pool into another battle.
    void setFactory(AnimationFactory& factory);

    virtual void setup(std::string_view source);
    AnimationComponent* component() const { return component_.get(); }
    LocationObject& locationObject() const { return *locationObject_; }

    /// Empty for none.
    const std::string& state() const { return state_; }
    const std::string& previousState() const { return previousState_; }
    void setState(std::string_view newState, bool startOver = false, double timeScale = 1);

    double alpha() const { return alpha_; }
    void setAlpha(double alpha);

    void play();
    void pause();
    void stop();
    void die();

    // Points are in cells.
    virtual void attack(int /*enemyObjectId*/ = 0, std::optional<Point> /*targetCoords*/ = {}) {}
    void directionTo(LocationObject& target);
    void directionToPoint(Point point);
    void fromTo(Point from, Point to);
    /// How much of its flight a projectile has behind it.
    void ratio(double value);

    /// Takes effect with the next attack.
    void attackSpeed(double ratio) { attackSpeedRatio_ = ratio; }
    double attackSpeedRatio() const { return attackSpeedRatio_; }
    virtual int directionsCount() const { return 0; }

    /// Releases the component. The handle serves again after the next `setup`.
    void dispose() override;

private:
    Weak<LocationObject> locationObject_;
    Weak<AnimationFactory> factory_;
    Ref<AnimationComponent> component_;
    std::string state_, previousState_;
    double alpha_ = 1;
    double attackSpeedRatio_ = DEFAULT_ATTACK_SPEED_RATIO;
};

class BuildingAnimation : public Animation {
public:
    using Animation::Animation;

    void attack(int enemyObjectId = 0, std::optional<Point> targetCoords = {}) override;
};

class SpellAnimation : public Animation {
public:
    using Animation::Animation;

    /// In cells.
    double radius() const { return radius_; }
    void setRadius(double radius);
    double remainingTime() const { return remainingTime_; }
    void setRemainingTime(double seconds);

private:
    DefaultSpellAnimationComponent* area() const;

    double radius_ = 0, remainingTime_ = 0;
};

/// Units and buildings are drawn in the colours of their side.
struct SetupAnimation {
    static std::string getSourceName(bool isBottom, std::string_view source) {
        return (isBottom ? "b_" : "r_") + std::string(source);
    }
    static void setupAnimation(LocationCard& card);
};

}
