#pragma once

#include "game/locations/components/LocationObjectComponent.h"
#include "stage/animation/Juggler.h"

// What shows that something has just been put on the board. Both dispose of themselves when they are done.
namespace game::locations {

/// Drops a unit in: it starts twice as tall, and settles.
class SpawnAnimationComponent : public LocationObjectComponent, public IAnimatable {
public:
    static void describe(Describe<SpawnAnimationComponent>& type);

    void advanceTime(double time) override;

private:
    void initialize() override;
    void stretch(double scale);

    Weak<Juggler> juggler_;
    double scale_ = 1;
};

/// A dial that counts down to the moment when a card begins to act, and then announces "complete".
class DeployTimerComponent : public LocationObjectComponent, public IAnimatable {
public:
    static void describe(Describe<DeployTimerComponent>& type);

    /// In milliseconds. With no time left there is no dial.
    void setTime(int remainingTime, int totalTime, int ownerId);
    void advanceTime(double time) override;

private:
    void initialize() override { join(*juggler_); }
    void deinitialize() override;
    void showProgress();

    Weak<Juggler> juggler_;
    Weak<Location> location_;
    Weak<IUIBuilderFactory> builder_;
    Ref<Container> dial_;
    Weak<FrameClip> progress_;
    double remainingTime_ = 0, totalTime_ = 0;
    int ownerId_ = 0;
};

}
