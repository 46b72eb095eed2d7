#include "game/view/waiting/AwaitedContent.h"

#include "stage/animation/Tween.h"

namespace game::view {

namespace {

constexpr double FADE_SECONDS = 1;

}

void AwaitedContent::describe(Describe<AwaitedContent>& type) {
    type.inject("waiting", &AwaitedContent::waiting_).inject("juggler", &AwaitedContent::juggler_);
}

void AwaitedContent::await() {
    waiting_->showWait(*window_);
    juggler_->removeTweens(*part_);
    part_->setAlpha(0);
    part_->setTouchable(false);
}

void AwaitedContent::reveal() {
    waiting_->hideWait(*window_);
    // A fade cut short by the next answer gives way to that answer's fade, from where the content stands.
    juggler_->removeTweens(*part_);
    juggler_->tween(*part_, FADE_SECONDS).fadeTo(1);
    part_->setTouchable(true);
}

}
