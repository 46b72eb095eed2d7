/*
 * Leads the player through a training fight and repeats it until there is a win. Step0 asks for
 * the fight and completes when the battle model reports COMPLETE. Step1 gives the hints and ends
 * with a spawn, the fight's finish or a move to another screen. Step2 checks the win count on the
 * main screen and, without a win, jumps back to index 0.
 */
#include "game/managers/tutorial/steps/BattleSteps.h"

#include "game/locations/IBaseBattleScreenMediator.h"
#include "game/locations/Location.h"
#include "game/locations/LocationModel.h"
#include "game/locations/events/LocationEvents.h"
#include "game/locations/fights/LocationFightManager.h"
#include "game/locations/managers/LocationBuildManager.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/managers/tutorial/TutorialManager.h"
#include "game/managers/user/UserManager.h"
#include "game/modules/logs/Logger.h"
#include "game/net/ServerRequest.h"
#include "game/view/ViewContext.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/tutorial/TutorialView.h"
#include "stage/skeleton/Armature.h"

namespace game::managers {

void Step0::describe(Describe<Step0>& type) {
    type.base<TutorialStep>().inject("request", &Step0::request_).inject("battle", &Step0::battle_);
}

void Step0::onRun() {
    // The step starts over from the top when the profile comes, so the win check below reads the
    // server's count.
    if (!user_->initialized()) return runAgainOn(*user_, UserEvent::INITIALIZE);
    if (trainingWithAWin()) return completeImmediately();
    request_->startTrainingFight();
    listen(*battle_, LocationModelEvent::COMPLETE, {this, &Step0::completeImmediately});
}

void Step1::describe(Describe<Step1>& type) {
    type.base<PointingStep>()
        .inject("battle", &Step1::battle_)
        .inject("viewContext", &Step1::viewContext_)
        .inject("logger", &Step1::logger_);
}

void Step1::onRun() {
    if (trainingWithAWin()) return completeImmediately();
    // On the way back to the first step, which cancels this one at once.
    if (!battle_->loaded()) return;

    // The exchange gives false on the first run alone, so running again does not insert a second
    // caption.
    if (!std::exchange(hasCaption_, true)) addCaption();
    delay_ = DELAY;
    prepare();

    auto& ghosts = battle_->location()->get<LocationBuildManager>();
    listen(ghosts, LocationBuildingEvent::BUILD, {this, [this] { hide(); }});
    listen(ghosts, LocationBuildingEvent::BUILD_CANCEL, {this, &Step1::show});
    listen(ghosts, LocationBuildingEvent::BUILD_SPAWN, {this, &Step1::completeImmediately});
    // Won or lost, the finish ends the step; Step2 looks at the result.
    listen(battle_->location()->get<LocationFightManager>(), LocationEvent::FINISH,
           {this, &Step1::completeImmediately});
    listen(*screens_, ScreenEvent::CHANGE, {this, &Step1::onScreenChange});
    // The listeners above belong to the present location's managers, so a newly loaded battle
    // needs a fresh run to attach to its own.
    runAgainOn(*battle_, LocationModelEvent::COMPLETE);
    listen(hand(), stage::Armature::FRAME_EVENT, {this, &Step1::onFrameEvent});
}

void Step1::addCaption() {
    // Its texts stand in the layout as they are shown.
    overlay()->insert(&viewContext_->getObject<ViewKit>()->build(LayoutEmbeds::tutorial_battle_0).root());
}

void Step1::advanceTime(double seconds) {
    PointingStep::advanceTime(seconds);
    // With frames of 2 s the delay goes 5, 3, 1, -1, and the hand shows at the last; the first
    // test then keeps this line from showing it anew each frame.
    if (delay_ > 0 && (delay_ -= seconds) <= 0) show();
}

void Step1::show() {
    point("spawnUnit");
}

void Step1::onScreenChange() {
    // The server has described the fight anew. To ask for it once more would get the same answer, without end.
    if (screens_->anyScreen(ScreenId::BATTLE)) return;
    // With 0 wins the cancel brings back Step0, which asks for another fight; with 1 the step
    // completes.
    user_->trainingCountWin() > 0 ? completeImmediately() : cancelImmediately();
}

void Step1::onFrameEvent(stage::Event& event) {
    logger_->note(formatString("[Step1] frame event of {0}", event.data()["animation"]));
}

void Step2::describe(Describe<Step2>& type) {
    type.base<TutorialStep>().inject("tutorial", &Step2::tutorial_);
}

void Step2::onRun() {
    if (!onMainScreen()) return runAgainOn(*screens_, ScreenEvent::CHANGE);
    user_->trainingCountWin() > 0 ? completeImmediately() : tutorial_->goTo(0);
}

}
