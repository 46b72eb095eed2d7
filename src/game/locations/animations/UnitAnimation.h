#pragma once

#include "game/locations/animations/Animation.h"
#include "game/locations/animations/UnitBehaviour.h"

namespace game::locations {

/// A figure's behaviour and the direction that it faces, which together choose its state.
class UnitAnimation : public Animation {
public:
    static constexpr double DEFAULT_WALK_SPEED_RATIO = 1;

    UnitAnimation(LocationObject& locationObject, AnimationFactory& factory);

    void setup(std::string_view source) override;

    const UnitBehaviour& behaviour() const { return *behaviour_; }
    void setBehaviour(const UnitBehaviour& behaviour) { setBehaviour(behaviour, direction_); }
    void walk() { setBehaviour(UnitBehaviour::WALK); }
    void idle() { setBehaviour(UnitBehaviour::IDLE); }
    /// Lasts until the unit idles or attacks: being told to walk does not end it.
    void rush() { setBehaviour(UnitBehaviour::RUSH); }
    bool isWalk() const { return behaviour_ == &UnitBehaviour::WALK; }
    bool isIdle() const { return behaviour_ == &UnitBehaviour::IDLE; }
    bool isRush() const { return behaviour_ == &UnitBehaviour::RUSH; }
    /// The unit idles again once the blow is struck.
    void attack(int enemyObjectId = 0, std::optional<Point> targetCoords = {}) override;

    int direction() const { return direction_; }
    void setDirection(int direction) { setBehaviour(*behaviour_, direction); }
    int directionsCount() const override { return 16; }
    void lookUp();
    void lookDown();

    void walkSpeed(double ratio);
    double walkSpeedRatio() const { return walkSpeedRatio_; }

private:
    void setBehaviour(const UnitBehaviour& behaviour, int direction, bool forse = false);
    int directionTowards(Point point) const;
    double pace() const;
    void onComplete();

    const UnitBehaviour* behaviour_ = &UnitBehaviour::IDLE;
    int direction_ = 0;
    double walkSpeedRatio_ = DEFAULT_WALK_SPEED_RATIO;
};

}
