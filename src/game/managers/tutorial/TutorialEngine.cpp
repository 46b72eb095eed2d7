/*
 * Moves `index_` along a chain of steps, driven by the current step's own events: "complete" leads
 * to `next` and "cancel" to `prev`. Both stop listening to the old step before another one runs.
 */
#include "game/managers/tutorial/TutorialEngine.h"

namespace game::managers {

void TutorialEngine::describe(Describe<TutorialEngine>& type) {
    type.base<EventDispatcher>();
}

void TutorialEngine::run() {
    if (current_) return;
    index_ = -1;
    next();
}

void TutorialEngine::goTo(int index) {
    // From step 0 to 2, completing step 0 runs step 1, and completing that runs step 2, which is
    // left running.
    while (index_ < index && index_ < count()) {
        if (!current_) next();
        if (current_) current_->completeImmediately();
    }
    while (index_ > index && index >= 0)
        current_ ? current_->cancelImmediately() : prev();
}

void TutorialEngine::dispose() {
    if (!current_) return;
    // Released first, so that nothing the step dispatches while it is disposed of can move the
    // chain.
    release();
    std::exchange(current_, nullptr)->dispose();
    index_ = -1;
}

void TutorialEngine::next() {
    release();
    if (++index_ < count()) return runStep();
    // The last step stays current while the end is told, so that a listener cannot start the chain again inside it.
    dispatchEventWith(Event::COMPLETE);
    current_ = nullptr;
}

void TutorialEngine::prev() {
    release();
    if (--index_ >= 0 && index_ < count()) runStep();
}

void TutorialEngine::runStep() {
    current_ = steps_[index_];
    // The step is current and heard before it runs, because it may complete inside `run` and
    // re-enter `next`.
    current_->addEventListener(Event::COMPLETE, {this, &TutorialEngine::next});
    current_->addEventListener(Event::CANCEL, {this, &TutorialEngine::prev});
    current_->run();
}

void TutorialEngine::release() {
    if (!current_) return;
    current_->removeEventListener(Event::COMPLETE, {this, &TutorialEngine::next});
    current_->removeEventListener(Event::CANCEL, {this, &TutorialEngine::prev});
}

}
