/*
 * Checks the order in which the tutorial engine runs, ends and takes back its steps. Four steps
 * write into one shared trace, and the fixture adds "." when the engine reports the end, so a
 * whole run can be compared as one string. A step either waits to be ended by the test or ends
 * itself while it starts. The engine's step number is -1 when idle and equals the number of steps
 * once the chain has ended.
 */
#include "game/managers/tutorial/TutorialEngine.h"

#include <gmock/gmock.h>

namespace tests {
namespace {

using namespace game;

/// Writes "+N" when it runs, and "-N" when it takes back what it has shown.
class NotingStep : public TutorialStep {
public:
    NotingStep(std::string& trace, int index, EventDispatcher& game) : trace_(trace), index_(index), game_(game) {}

    bool waits = true;

private:
    void onRun() override {
        trace_ += "+" + std::to_string(index_);
        // Ends before anything is marked as shown, so a step that does not wait leaves "+N" in the
        // trace and no "-N".
        if (!waits) return completeImmediately();
        shown_ = true;
        runAgainOn(game_, Event::CHANGE);
    }

    void cleanUp() override {
        // The mark is cleared as it is read, so cleaning up twice still writes a single "-N".
        if (std::exchange(shown_, false)) trace_ += "-" + std::to_string(index_);
    }

    std::string& trace_;
    int index_;
    EventDispatcher& game_;
    bool shown_ = false;
};

class TutorialChain : public testing::Test, public virtual Object {
protected:
    TutorialChain() {
        for (int index = 0; index < 4; ++index)
            engine->enqueue(steps.emplace_back(make<NotingStep>(trace_, index, *game)));
        engine->addEventListener(Event::COMPLETE, {this, [this] { trace_ += "."; }});
    }

    // Hands over the trace and empties it, so each check sees just what has happened since the
    // last one.
    std::string happened() { return std::exchange(trace_, {}); }

    Ref<EventDispatcher> game = make<EventDispatcher>();
    Ref<TutorialEngine> engine = make<TutorialEngine>();
    std::vector<Ref<NotingStep>> steps;

private:
    std::string trace_;
};

TEST_F(TutorialChain, GoesOnAndBackAsItsStepsEnd) {
    steps[0]->waits = steps[3]->waits = false;
    engine->run();
    // The second call must do nothing while the chain is running, or "+0" would appear again.
    engine->run();
    EXPECT_EQ(happened(), "+0+1");

    steps[1]->completeImmediately();
    steps[1]->completeImmediately();
    EXPECT_EQ(happened(), "-1+2") << "only the running step is heard";
    // Completing a step goes forward, but cancelling goes back to the one before it.
    steps[2]->cancelImmediately();
    EXPECT_EQ(happened(), "-2+1");

    steps[2]->waits = false;
    // Step 2 no longer waits and step 3 never did, so ending step 1 carries the chain to its end
    // in one go.
    steps[1]->completeImmediately();
    engine->dispose();
    EXPECT_EQ(happened(), "-1+2+3.");
    EXPECT_EQ(engine->step(), 4);

    engine->run();
    // Disposing cleans up the waiting step 1 and returns the engine to idle. The event that
    // follows must then add nothing.
    engine->dispose();
    game->dispatchEventWith(Event::CHANGE);
    EXPECT_EQ(happened(), "+0+1-1");
    EXPECT_EQ(engine->step(), -1);
}

TEST_F(TutorialChain, WithoutStepsItEndsAsSoonAsItRuns) {
    const auto empty = make<TutorialEngine>();
    int ends = 0;
    empty->addEventListener(Event::COMPLETE, {this, [&] { ++ends; }});
    empty->run();
    EXPECT_EQ(ends, 1);
    // Here 0 is the number of steps, and so means that the end was reached, not that a first step
    // is running.
    EXPECT_EQ(empty->step(), 0);
}

TEST_F(TutorialChain, AJumpRunsEveryStepOnItsWay) {
    // The jumps share one engine, so each starts where the last one ended. Jumping to the current
    // step or to -1 does nothing, while 99 runs on to the end at 4. From there, a jump to 3 steps
    // back onto the last step.
    const std::tuple<int, const char*, int> jumps[] = {
        {2, "+0-0+1-1+2", 2}, {2, "", 2}, {-1, "", 2}, {0, "-2+1-1+0", 0}, {99, "-0+1-1+2-2+3-3.", 4}, {3, "+3", 3},
    };
    for (const auto& [target, trace, reached] : jumps) {
        engine->goTo(target);
        EXPECT_EQ(happened(), trace) << "to " << target;
        EXPECT_EQ(engine->step(), reached);
    }
}

TEST_F(TutorialChain, FromIdleAJumpToTheFirstStepPassesOverItAndComesBack) {
    engine->goTo(0);
    // Step 0 is run and ended, step 1 is run and cancelled, and that leads back to step 0.
    EXPECT_EQ(happened(), "+0-0+1-1+0");
    EXPECT_EQ(engine->step(), 0);
}

TEST_F(TutorialChain, TheChainCannotBeStartedAgainWhileItsEndIsTold) {
    for (const Ref<NotingStep>& step : steps)
        step->waits = false;
    // Added after the fixture's own listener, which writes the ".". A restart from inside this
    // call must be ignored, or the steps would run over and over.
    engine->addEventListener(Event::COMPLETE, {this, [this] { engine->run(); }});
    engine->run();
    EXPECT_EQ(happened(), "+0+1+2+3.");
    EXPECT_EQ(engine->step(), 4);
    engine->run();
    EXPECT_EQ(happened(), "+0+1+2+3.") << "once the end has been told, it starts again";
}

TEST_F(TutorialChain, AStepThatEndsDuringADispatchDoesNotHearTheRestOfIt) {
    // Registered before step 0 starts to listen for the same event. It ends the step in the middle
    // of the dispatch, and the trace must show no further run of it.
    game->addEventListener(Event::CHANGE, {this, [this] { steps[0]->completeImmediately(); }});
    engine->run();
    game->dispatchEventWith(Event::CHANGE);
    EXPECT_EQ(happened(), "+0-0+1");
}

}
}
