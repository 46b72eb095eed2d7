#include "game/managers/tutorial/TutorialStep.h"

#include "game/managers/screens/ScreenManager.h"
#include "game/managers/user/UserManager.h"

namespace game::managers {

void ITutorialStep::describe(Describe<ITutorialStep>& type) {
    type.base<IEventListener, IDisposable>();
}

void TutorialStep::describe(Describe<TutorialStep>& type) {
    type.base<EventDispatcher, ITutorialStep>()
        .inject("user", &TutorialStep::user_)
        .inject("screens", &TutorialStep::screens_);
}

void TutorialStep::run() {
    complete();
    onRun();
}

void TutorialStep::completeImmediately() {
    complete();
    dispatchComplete();
}

void TutorialStep::cancelImmediately() {
    complete();
    dispatchCancel();
}

void TutorialStep::dispose() {
    complete();
    removeEventListeners();
}

void TutorialStep::complete() {
    ++runs_;
    for (const auto& unsubscribe : std::exchange(subscriptions_, {}))
        unsubscribe();
    cleanUp();
}

bool TutorialStep::trainingWithAWin() const {
    return user_->trainingMode() && user_->trainingCountWin() > 0;
}

bool TutorialStep::onMainScreen() const {
    return screens_->anyScreen(ScreenId::MAIN);
}

}
