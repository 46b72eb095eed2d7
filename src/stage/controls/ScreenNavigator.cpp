/*
 * Swaps the active child among a set of named screens and keeps the old one in place until the
 * transition reports its end. showScreen finishes a running switch, records the new one, inserts
 * the screen and starts the transition, whose callback leads to endTransition. Listeners may call
 * showScreen again from the events sent on the way, so each switch has a number.
 */
#include "stage/controls/ScreenNavigator.h"

#include "stage/Describing.h"
#include "stage/display/Stage.h"

namespace stage::controls {

void ScreenNavigator::describe(Describe<ScreenNavigator>& type) {
    type.base<Container>();
}

void ScreenNavigator::addScreen(const std::string& id, Ref<DisplayObject> screen) {
    if (!screens_.emplace(id, std::move(screen)).second)
        throw IllegalOperationError("The screen " + id + " exists already");
}

DisplayObject* ScreenNavigator::getScreen(std::string_view id) const {
    const auto found = screens_.find(id);
    return found == screens_.end() ? nullptr : found->second.get();
}

DisplayObject& ScreenNavigator::showScreen(std::string_view id, const Transition& transition) {
    DisplayObject* screen = getScreen(id);
    if (!screen) throw IllegalOperationError("There is no screen " + std::string(id));
    // Asking for the active screen sends no event and leaves a running transition alone.
    if (active_ == screen) return *screen;
    // A loop, because a listener to the completion event may start another switch, which has to
    // end too.
    while (inTransition_)
        endTransition();

    const unsigned thisSwitch = ++switches_;
    activeId_ = id;
    leaving_ = std::exchange(active_, screen);
    inTransition_ = true;
    dispatchEventWith(TRANSITION_START);
    insert(active_);
    fitScreen();
    // A listener may have asked for yet another screen.
    if (thisSwitch != switches_) return *screen;

    const Listener<> done{this, [this, thisSwitch] {
                              // A late callback from switch 3 does nothing once switch 4 has
                              // begun, and a second call for the same switch is ignored as well.
                              if (thisSwitch == switches_ && inTransition_) endTransition();
                          }};
    if (const Transition& chosen = transition ? transition : transition_)
        chosen(leaving_.get(), *screen, done);
    else
        done();
    return *screen;
}

void ScreenNavigator::endTransition() {
    // Cleared before the event goes out, so that a listener can start a new switch without ending
    // this one twice.
    inTransition_ = false;
    cut(std::exchange(leaving_, nullptr));
    dispatchEventWith(TRANSITION_COMPLETE);
}

void ScreenNavigator::enteredStage() {
    stage()->addEventListener(Event::RESIZE, {this, &ScreenNavigator::fitScreen});
    fitScreen();
}

void ScreenNavigator::leavingStage() {
    if (Stage* left = stage()) left->removeEventListener(Event::RESIZE, {this, &ScreenNavigator::fitScreen});
}

void ScreenNavigator::fitScreen() {
    const Stage* shownOn = stage();
    if (!active_ || !shownOn) return;
    active_->setWidth(shownOn->stageWidth());
    active_->setHeight(shownOn->stageHeight());
}

}
