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
    while (index_ < index && index_ < count())
        current_ ? current_->completeImmediately() : next();
    while (index_ > index && index >= 0)
        current_ ? current_->cancelImmediately() : prev();
}

void TutorialEngine::dispose() {
    if (!current_) return;
    std::exchange(current_, nullptr)->dispose();
    index_ = -1;
}

void TutorialEngine::next() {
    release();
    if (++index_ < count())
        runStep();
    else
        dispatchEventWith(Event::COMPLETE);
}

void TutorialEngine::prev() {
    release();
    if (--index_ >= 0) runStep();
}

void TutorialEngine::runStep() {
    current_ = steps_[index_];
    current_->addEventListener(Event::COMPLETE, {this, &TutorialEngine::next});
    current_->addEventListener(Event::CANCEL, {this, &TutorialEngine::prev});
    current_->run();
}

void TutorialEngine::release() {
    if (!current_) return;
    current_->removeEventListener(Event::COMPLETE, {this, &TutorialEngine::next});
    current_->removeEventListener(Event::CANCEL, {this, &TutorialEngine::prev});
    current_ = nullptr;
}

}
