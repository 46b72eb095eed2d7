/*
 * Fades each arriving screen in from transparent by installing itself as the navigator's default
 * transition. The tween's end calls the navigator's callback, the navigator announces completion,
 * and settle then restores the screen.
 */
#include "stage/controls/ScreenFadeTransitionManager.h"

#include "stage/Describing.h"
#include "stage/Engine.h"
#include "stage/animation/Tween.h"
#include "stage/render/Filters.h"

namespace stage::controls {

void ScreenFadeTransitionManager::describe(Describe<ScreenFadeTransitionManager>&) {}

ScreenFadeTransitionManager::ScreenFadeTransitionManager(ScreenNavigator& navigator)
    : navigator_(navigator), tween_(make<Tween>()) {
    navigator.setTransition(
        [self = Weak<ScreenFadeTransitionManager>(this)](DisplayObject*, DisplayObject& to, Listener<> done) {
            // The navigator may outlive the manager. Then the switch has to finish at once, or it
            // would stay in transition.
            if (self) return self->fade(to, std::move(done));
            done();
        });
    navigator.addEventListener(ScreenNavigator::TRANSITION_COMPLETE, {this, &ScreenFadeTransitionManager::settle});
}

void ScreenFadeTransitionManager::fade(DisplayObject& to, Listener<> done) {
    fading_ = to;
    to.setAlpha(0);
    // Drawn as one picture, so that what lies inside it does not show through itself.
    to.setFilter(make<render::FlattenFilter>());
    tween_->reset(to, duration, ease).fadeTo(1).onComplete(std::move(done)).start(mainClock());
}

void ScreenFadeTransitionManager::settle() {
    // When a new switch cuts the fade short the tween is still running, and would go on changing
    // the alpha that is restored below.
    tween_->stop();
    const Ref<DisplayObject> faded = std::exchange(fading_, nullptr).lock();
    if (!faded) return;
    faded->setAlpha(1);
    faded->setFilter(nullptr);
}

}
