/*
 * Shows a spinner over a container and reuses spinners through a pool. showWait() takes a timer
 * from the pool, or builds one, and lists it in shown_; hideWait() just starts the fade. When that
 * ends, the timer's COMPLETE event leads to onFadedOut(), which unlists it and returns it to the
 * pool. Until then the container still counts as having a spinner, so a new showWait() fades that
 * one in again instead of adding a second.
 */
#include "game/view/waiting/WaitingManager.h"

#include "game/modules/uibuilder/IUIBuilderFactory.h"
#include "game/view/kit/Elements.h"
#include "stage/animation/Tween.h"

namespace game::view {

WaitingTimer::WaitingTimer(const Ref<Container>& content, Juggler& juggler)
    : juggler_(juggler), clip_(Elements(content).get<FrameClip>("progress")), fade_(make<Tween>()) {
    insert(content);
    setContentSize(content->width(), content->height());
    // Starts invisible, so that the first fadeIn() has something to fade.
    setAlpha(0);
    alignPivot();
}

void WaitingTimer::startInternal() {
    clip_->setLoop(true);
    juggler_->add(clip_.lock());
    fadeIn();
}

void WaitingTimer::stopInternal() {
    juggler_->remove(clip_.lock());
}

void WaitingTimer::fadeIn() {
    fade_->reset(*this, FADE_IN_TIME).fadeTo(1).start(*juggler_);
}

void WaitingTimer::fadeOut() {
    // The listeners go after the dispatch, so that they still hear it but do not stay on a pooled
    // timer into its next use.
    const auto announce = [this] {
        dispatchEventWith(stage::Event::COMPLETE, false, this);
        removeEventListeners(stage::Event::COMPLETE);
    };
    fade_->reset(*this, FADE_OUT_TIME).fadeTo(0).onComplete({this, announce}).start(*juggler_);
}

void WaitingTimer::setProgress(double ratio) {
    // Off the juggler first, or the clip would play on from the frame set here. With 20 frames, a
    // ratio of 0.5 sets frame 10.
    stopInternal();
    clip_->setCurrentFrame(toInt(ratio * clip_->numFrames()));
}

void WaitingManager::describe(Describe<WaitingManager>& type) {
    type.constructor<IUIBuilderFactory&, Juggler&>();
}

WaitingManager::WaitingManager(IUIBuilderFactory& uiBuilder, Juggler& juggler)
    : uiBuilder_(uiBuilder), juggler_(juggler) {}

void WaitingManager::showProgress(Container& container, double progress, std::optional<Point> position) {
    WaitingTimer* shown = shownOn(container);
    shown ? shown->setProgress(progress) : showWait(container, position);
}

void WaitingManager::showWait(Container& container, std::optional<Point> position) {
    if (WaitingTimer* shown = shownOn(container)) return shown->startInternal();
    const Ref<WaitingTimer> timer = getInstance();
    // Measured before the timer is inserted, so that its own size does not count.
    const Rect room = container.localBounds();
    timer->setPosition(position.value_or(Point{room.width / 2, room.height / 2}));
    container.insert(timer);
    shown_.emplace_back(container, timer);
}

void WaitingManager::hideWait(Container& container) {
    WaitingTimer* shown = shownOn(container);
    if (!shown) return;
    shown->addEventListener(stage::Event::COMPLETE, {this, &WaitingManager::onFadedOut});
    shown->fadeOut();
}

Ref<WaitingTimer> WaitingManager::getInstance() {
    if (pool_.empty())
        pool_.push_back(make<WaitingTimer>(uiBuilder_->createByLayout(LayoutEmbeds::WAITING_TIMER), *juggler_));
    const Ref<WaitingTimer> timer = pool_.back();
    pool_.pop_back();
    timer->startInternal();
    return timer;
}

void WaitingManager::releaseInstance(const Ref<WaitingTimer>& timer) {
    if (!timer) return;
    timer->cutFromParent();
    timer->stopInternal();
    // A timer pooled twice could be handed to two containers at once.
    if (std::find(pool_.begin(), pool_.end(), timer) == pool_.end()) pool_.push_back(timer);
}

WaitingTimer* WaitingManager::shownOn(const Container& container) const {
    for (const auto& [owner, timer] : shown_)
        if (owner == &container) return timer.get();
    return nullptr;
}

void WaitingManager::onFadedOut(stage::Event& event) {
    const auto timer = event.data().as<WaitingTimer>();
    std::erase_if(shown_, [&](const auto& entry) { return entry.second == timer; });
    releaseInstance(timer);
}

}
