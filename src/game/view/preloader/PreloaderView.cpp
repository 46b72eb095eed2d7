#include "game/view/preloader/PreloaderView.h"

#include "stage/Engine.h"
#include "stage/animation/Tween.h"

namespace game::view {

namespace {

constexpr double FADE_IN_SECONDS = 0.1, FADE_OUT_SECONDS = 2;

}

void PreloaderView::describe(Describe<PreloaderView>& type) {
    type.base<LoadingPicture, IPreloaderViewMediator>();
}

PreloaderView::PreloaderView() : fade_(make<Tween>()) {
    showProgress(Progress::PACKAGE);
}

void PreloaderView::open() {
    if (std::exchange(opened_, true)) return;
    container_->insert(this);
    fade(1, FADE_IN_SECONDS);
}

void PreloaderView::close() {
    if (!std::exchange(opened_, false)) return;
    fade(0, FADE_OUT_SECONDS);
    fade_->onComplete({this, &PreloaderView::cutFromParent});
}

void PreloaderView::fade(double toAlpha, double secondsForAll) {
    setTouchable(opened_);
    fade_->reset(*this, std::abs(toAlpha - alpha()) * secondsForAll).fadeTo(toAlpha).start(stage::mainClock());
}

}
