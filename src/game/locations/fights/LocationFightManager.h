#pragma once

#include "game/locations/LocationManagers.h"
#include "game/locations/events/LocationEvents.h"
#include "game/locations/fights/FightActionQueue.h"
#include "game/locations/support/LocationConverter.h"
#include "stage/animation/Juggler.h"

namespace game::locations {

/// The step clock, which plays the server's actions back a second late. When they stop coming it pauses the battle,
/// and when they are far ahead it hurries. It announces `StepEvent`s, extra time and the finish.
class LocationFightManager : public LocationManager, public IAnimatable {
public:
    static void describe(Describe<LocationFightManager>& type);

    static constexpr double STEP_TIME = LocationConstants::STEP_TIME;
    /// Empty steps before the battle pauses.
    static constexpr int MAX_FAIL_STEP = LocationConstants::MAX_FAIL_STEP;
    /// Seconds before the first step, and again after a stall.
    static constexpr double DELAY = 1;
    static constexpr int ADDITIONAL_TIME = 60;

    /// The next to run.
    int step() const { return state_.step; }
    double remainingTime() const { return std::max(0.0, state_.timeLeft); }
    bool isAdditionalTime() const { return state_.isAdditionalTime; }
    bool isFinished() const { return state_.finished; }
    int fightType() const;

    /// Null until the server has named the end, and in a replay.
    const FinishBattle* finishData() const { return state_.finishData.get(); }
    void setFinishData(FinishBattle& finish) { state_.finishData = &finish; }
    /// -1 without finish data.
    int chestId() const;

    /// Null reports a step in which nothing happened.
    void enqueue(int step, Action* action);
    void execute(int step);
    void advanceTime(double time) override;
    /// The fight finishes once that step has run.
    void end(int step);
    /// Runs one step at once, for the console.
    void nextStep();

private:
    struct State {
        int step = 0, endStep = -1, emptySteps = 0;
        /// What has passed and not yet become steps.
        double time = 0;
        double timeLeft = 0, delay = DELAY;
        bool isAdditionalTime = false, finished = false;
        Ref<FinishBattle> finishData;
    };

    void initialize() override;
    void deinitialize() override;
    void grantAdditionalTime();
    void runDueSteps();
    void skipIdleSteps();
    bool isStarving(int step) const;
    void countEmptySteps(double count);
    void heardFromServer();

    Weak<ActionCommandManager> commands_;
    Weak<LocationTowersManager> towersManager_;
    FightActionQueue queue_;
    State state_;
};

}
