#pragma once

#include "game/locations/mediators/LocationCard.h"

// The three kinds of object that the server simulates and names by id.
namespace game::locations {

class LocationUnit : public LocationCard {
public:
    static void describe(Describe<LocationUnit>& type);

    void setContent(int id, int unitId, int level, int ownerId);
    void changCardId(int cardId, int level) { setCard(cardId, level); }

    int movementType() const;
    MoveComponent& move() const { return *move_; }
    UnitAnimation& animation() const;

private:
    Ref<Animation> makeAnimation(AnimationFactory& factory) override;
    void deinitialize() override;

    Weak<MoveComponent> move_;
};

class LocationBuilding : public LocationCard {
public:
    static void describe(Describe<LocationBuilding>& type);

    void setContent(int objectId, int cardId, int level, int ownerId);
    void changeCardId(int cardId, int level);
    void setLevel(int level);
    bool availableToLevelUp() const;

private:
    Ref<Animation> makeAnimation(AnimationFactory& factory) override;
    /// Sets the animation up for the side and the level, and says so.
    void showLevel();
};

/// A spell that lies on the ground for a while.
class LocationSpell : public LocationCard {
public:
    static void describe(Describe<LocationSpell>& type);

    void setContent(int objectId, int cardId, int level, int ownerId);
    double remainingTime() const { return remainingTime_; }
    void advanceTime(double time);
    SpellAnimation& spellAnimation() const;

private:
    Ref<Animation> makeAnimation(AnimationFactory& factory) override;

    double remainingTime_ = 0;
};

}
