#pragma once

#include "game/managers/tutorial/TutorialStep.h"

namespace game::managers {

/// Runs a chain of steps, and dispatches "complete" after the last. A step may end inside its own `run`, so one call
/// can go through several.
class TutorialEngine : public EventDispatcher {
public:
    static void describe(Describe<TutorialEngine>& type);

    void enqueue(Ref<ITutorialStep> step) { steps_.push_back(std::move(step)); }
    /// From the first step, unless one is running.
    void run();
    /// Runs each step on the way, and ends it at once. Go back only over steps that wait, or they undo it.
    void goTo(int index);
    /// -1 before the first step, and their number after the last.
    int step() const { return index_; }
    /// Stops the step that is running. The engine's own listeners stay.
    void dispose() override;

private:
    int count() const { return int(steps_.size()); }
    void next();
    void prev();
    void runStep();
    /// Stops hearing the current step; it stays current until another takes its place.
    void release();

    std::vector<Ref<ITutorialStep>> steps_;
    Ref<ITutorialStep> current_;
    int index_ = -1;
};

}
