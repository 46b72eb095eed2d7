#include "game/view/preloader/PreloaderView.h"

#include "game/application/Environment.h"
#include "host/Clock.h"
#include "host/Host.h"
#include "stage/Engine.h"
#include "stage/display/Stage.h"

namespace game::view {

namespace {

constexpr double FADE_IN_SECONDS = 0.1, FADE_OUT_SECONDS = 2;
/// Where the percentage stands on this view; the first stage of the start-up has it 2 units further left.
constexpr double TEXT_X = 167;

}

void PreloaderView::describe(Describe<PreloaderView>& type) {
    type.base<LoadingPicture, IPreloaderViewMediator>();
}

PreloaderView::PreloaderView() : LoadingPicture(TEXT_X) {
    // Like any native object over the GPU stage, it lets every touch through to the game.
    setTouchable(false);
    showProgress(Progress::PACKAGE);
    listen(true);
}

void PreloaderView::open() {
    if (std::exchange(opened_, true)) return;
    if (!parent()) container_->insert(this);
    listen(true);
}

void PreloaderView::close() {
    opened_ = false;
}

void PreloaderView::onFrame() {
    const double now = currentHost().clock().now();
    const double seconds = lastTime_ > 0 ? (now - lastTime_) / 1000 : 0;
    lastTime_ = now;
    if (opened_) {
        if (alpha() < 1) setAlpha(std::min(1.0, alpha() + seconds / FADE_IN_SECONDS));
        return;
    }
    if (alpha() > 0) setAlpha(std::max(0.0, alpha() - seconds / FADE_OUT_SECONDS));
    if (alpha() > 0 || !parent()) return;
    cutFromParent();
    listen(false);
}

void PreloaderView::listen(bool on) {
    Engine* engine = Engine::findCurrent();
    if (!engine || std::exchange(listening_, on) == on) return;
    const stage::events::EventListener frame{this, &PreloaderView::onFrame};
    lastTime_ = 0;
    if (on)
        engine->nativeStage().addEventListener(stage::Event::ENTER_FRAME, frame);
    else
        engine->nativeStage().removeEventListener(stage::Event::ENTER_FRAME, frame);
}

}
