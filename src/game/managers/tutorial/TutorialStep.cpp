/*
 * Frames each run of a step: what the last run subscribed to and showed is taken back before the
 * next one begins or the end is announced. Subclasses subscribe through listen(), which files an
 * undo action and ties the listener to the number of the run. Running, completing, cancelling and
 * disposing all share that teardown.
 */
#include "game/managers/tutorial/TutorialStep.h"

#include "game/managers/screens/ScreenManager.h"
#include "game/managers/user/UserManager.h"
#include "stage/events/EventDispatcher.h"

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
    // The teardown comes first, because a listener of the dispatch may run this step again at
    // once, and the new run's subscriptions must survive.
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

template <class Source, class... Args>
void TutorialStep::subscribe(Source& source, std::string_view key, const Listener<Args...>& listener) {
    // A dispatch that is under way still calls a listener that has been removed.
    const Listener<Args...> forThisRun(this, [this, run = runs_, listener](Args... args) {
        // A listener made in run 1 carries 1; once complete() has moved runs_ to 2, a late call is
        // dropped.
        if (run == runs_) listener(args...);
    });
    source.addEventListener(key, forThisRun);
    subscriptions_.push_back([source = Weak<Source>(source), key, forThisRun] {
        if (source) source->removeEventListener(key, forThisRun);
    });
}

void TutorialStep::listen(IEventListener& source, std::string_view key, const EventListener& listener) {
    subscribe(source, key, listener);
}

void TutorialStep::listen(stage::EventDispatcher& source, std::string_view key,
                          const Listener<stage::Event&>& listener) {
    subscribe(source, key, listener);
}

void TutorialStep::complete() {
    ++runs_;
    // The list is emptied before the calls, so each undo action is used once.
    for (const auto& unsubscribe : std::exchange(subscriptions_, {}))
        unsubscribe();
    cleanUp();
}

// True for 1 to 3 wins: at 4 training is over.
bool TutorialStep::trainingWithAWin() const {
    return user_->trainingMode() && user_->trainingCountWin() > 0;
}

bool TutorialStep::onMainScreen() const {
    return screens_->anyScreen(ScreenId::MAIN);
}

}
