#pragma once

#include "game/locations/Fwd.h"
#include "game/managers/tutorial/PointingStep.h"

namespace game::modules {
class ILogger;
}

// The first training fight, again and again until it is won.
namespace game::managers {

/// Asks for the fight.
class Step0 : public TutorialStep {
public:
    static void describe(Describe<Step0>& type);

private:
    void onRun() override;

    Weak<ServerRequest> request_;
    Weak<ILocationModel> battle_;
};

/// Shows how to play a card, to a player who has not done so after a few seconds.
class Step1 : public PointingStep {
public:
    static void describe(Describe<Step1>& type);

    static constexpr double DELAY = 5;

    void advanceTime(double seconds) override;

private:
    void onRun() override;
    void addCaption();
    void show();
    void onScreenChange();
    void onFrameEvent(stage::Event& event);

    Weak<ILocationModel> battle_;
    Weak<ViewContext> viewContext_;
    Weak<ILogger> logger_;
    double delay_ = 0;
    bool hasCaption_ = false;
};

/// Waits for the main screen, and goes back to the fight unless it was won.
class Step2 : public TutorialStep {
public:
    static void describe(Describe<Step2>& type);

private:
    void onRun() override;

    Weak<TutorialManager> tutorial_;
};

}
