#include "game/view/touch/TouchController.h"

#include "game/application/Environment.h"
#include "host/Clock.h"
#include "host/Host.h"
#include "stage/Engine.h"
#include "stage/animation/Tween.h"
#include "stage/display/Container.h"
#include "stage/sound/SoundLibrary.h"

namespace game::view {

namespace {

constexpr double PRESS_SCALE = 0.9;
/// A press that ends this far from its start, on either axis, is a drag.
constexpr double DRAG_DISTANCE = 25;
/// A swipe has no direction on an axis along which it went no further than this.
constexpr double SWIPE_NOISE = 20;
constexpr double SHORTEST_REPEAT_DELAY = 0.02;

double numberOr(double value, double otherwise) {
    return std::isnan(value) ? otherwise : value;
}

double directionOf(double travel) {
    return std::abs(travel) <= SWIPE_NOISE ? 0 : std::copysign(1.0, travel);
}

bool reaches(Point travel, double x, double y) {
    return std::abs(travel.x) >= x || std::abs(travel.y) >= y;
}

}

/// Calls back whenever the delay has gathered, at most once a frame.
class TimerTouchController final : public IAnimatable {
public:
    TimerTouchController(double delay, Listener<> callback) : delay_(delay), callback_(std::move(callback)) {}

    void start() { (clock_ = stage::mainClock())->add(this); }
    void stop() {
        if (clock_) clock_->remove(this);
    }
    void setDelay(double delay) { delay_ = delay, elapsed_ = 0; }

    void advanceTime(double seconds) override {
        if (!callback_) return stop();
        if ((elapsed_ += seconds) + 1e-9 < delay_) return;
        elapsed_ = 0;
        callback_();
    }

private:
    double delay_, elapsed_ = 0;
    Listener<> callback_;
    Weak<Juggler> clock_;
};

stage::EventDispatcher* TouchControllerEvent::target() const {
    return object_.get();
}

double TouchControllerEvent::swipeX() const {
    return cast<TouchController>(*currentTarget()).gestureSwipeDirection().x;
}

double TouchControllerEvent::swipeY() const {
    return cast<TouchController>(*currentTarget()).gestureSwipeDirection().y;
}

TouchController::TouchController(DisplayObject& target, TouchOptions options)
    : target_(target), mobile_(Environment::isMobile()), tween_(make<Tween>()) {
    if (!options.sound && options.soundUrl.empty()) {
        options.sound = defaultClickSound;
        if (!options.sound) options.soundUrl = defaultClickSoundUrl;
    }
    if (!options.soundСondition) options.soundСondition = defaultClickSoundСondition;
    setOptions(std::move(options));
    target.addEventListener(TouchEvent::TOUCH, {this, &TouchController::onTouch});
}

TouchController::~TouchController() = default;

TouchController& TouchController::attach(DisplayObject& target, TouchOptions options) {
    const auto controller = make<TouchController>(target, std::move(options));
    target.own(controller);
    return *controller;
}

void TouchController::setOptions(TouchOptions options) {
    const TouchOptions former = std::exchange(options_, std::move(options));
    options_.clickDelay = std::max(numberOr(options_.clickDelay, former.clickDelay), 0.0);
    options_.thresholdX = numberOr(options_.thresholdX, 0);
    options_.thresholdY = numberOr(options_.thresholdY, 0);
    if (!(options_.autoRepeatDelay > SHORTEST_REPEAT_DELAY)) options_.autoRepeatDelay = TouchOptions{}.autoRepeatDelay;
    if (!options_.soundUrl.empty() && options_.soundUrl != former.soundUrl)
        options_.sound = stage::sound::Sound::at(currentHost(), options_.soundUrl);

    if (!options_.autoRepeat) stopRepeat();
    if (repeat_ && options_.autoRepeatDelay != former.autoRepeatDelay) repeat_->setDelay(options_.autoRepeatDelay);
    if (former.useHandCursor && target_) target_->setUseHandCursor(false);
    setEnabled(options_.enabled);
}

void TouchController::setEnabled(bool enabled) {
    options_.enabled = enabled;
    if (options_.useHandCursor && target_) target_->setUseHandCursor(enabled && !mobile_);
    if (!enabled) stopRepeat();
}

void TouchController::reset() {
    options_.exclude.clear();
    stopRepeat();
    removeEventListeners();
}

void TouchController::dispose() {
    reset();
    options_.autoRepeat = down_ = false;
    if (const Ref<DisplayObject> target = std::exchange(target_, nullptr).lock()) {
        target->removeEventListener(TouchEvent::TOUCH, {this, &TouchController::onTouch});
        target->disown(*this);
    }
}

void TouchController::onTouch(TouchEvent& event) {
    const auto& excluded = options_.exclude;
    if (std::find(excluded.begin(), excluded.end(), as<DisplayObject>(event.target())) != excluded.end()) return;
    if (!enabled()) return stopRepeat();
    const Touch* touch = event.getTouch(*target_);
    if (!touch) return stopRepeat();

    const TouchPhase phase = touch->phase();
    if (!down_) {
        if (phase == TouchPhase::Began) press(event, *touch);
    } else if (phase == TouchPhase::Moved) {
        if (hasLeft(*touch)) release(event);
    } else if (phase == TouchPhase::Ended) {
        // The system may have taken the finger away, or another finger closed the window under this one.
        touch->isCancelled() || !target_->stage() ? release(event) : finish(event, *touch);
    }
}

void TouchController::press(const TouchEvent& event, const Touch& touch) {
    down_ = true;
    start_ = touch.position();
    swipeDirection_ = {NaN, NaN};
    if (options_.autoRepeat) startRepeat(event, touch);
    if (options_.useScale) shrink();
    send(TouchControllerEvent::DOWN, event, target());
}

bool TouchController::hasLeft(const Touch& touch) const {
    const Rect box = target_->getBounds(nullptr).inflated(options_.thresholdX, options_.thresholdY);
    const Point at = touch.position();
    return at.x < box.x || at.x > box.right() || at.y < box.y || at.y > box.bottom();
}

void TouchController::finish(const TouchEvent& event, const Touch& touch) {
    down_ = false;
    if (reaches(touch.position() - start_, DRAG_DISTANCE, DRAG_DISTANCE)) dragged_ = true;
    if (options_.gestureSwipe) testSwipe(event, touch);
    release(event);
    // What a pane scrolls moves with the finger, which therefore ends its drag on the object that it began on: that is
    // a scroll, not a click, and the next press starts afresh. An object that holds the pane did not move, and for it
    // the end of any touch is a click.
    if (dragged_ && movedWithPane(touch)) {
        dragged_ = false;
        return;
    }
    click(event);
}

bool TouchController::movedWithPane(const Touch& touch) const {
    const auto* pane = dynamic_cast<const Container*>(touch.claimant());
    return pane && pane != target_.get() && pane->contains(target_.get());
}

void TouchController::testSwipe(const TouchEvent& event, const Touch& touch) {
    const Point travel = touch.position() - start_;
    if (!reaches(travel, options_.gestureSwipeOffsetX, options_.gestureSwipeOffsetY)) return;
    swipeDirection_ = {directionOf(travel.x), directionOf(travel.y)};
    send(TouchControllerEvent::SWIPE, event, touch.target());
}

void TouchController::release(const TouchEvent& event) {
    down_ = false;
    stopRepeat();
    if (options_.useScale && rest_ && target_) {
        if (options_.useTween) pressRunning_ = false, releaseRunning_ = true;
        pose(rest_->scale, rest_->position, options_.tweenTime, easing::easeOutElastic);
    }
    if (!dragged_) send(TouchControllerEvent::UP_WITHOUT_DRAG, event, target());
    send(TouchControllerEvent::UP, event, target());
}

void TouchController::click(const TouchEvent& event) {
    playSound();
    const double now = std::round(currentHost().clock().now()) / 1000;
    if (now - lastClickSeconds_ <= options_.clickDelay) return;
    lastClickSeconds_ = now;
    send(TouchControllerEvent::CLICK, event, target());
    if (!dragged_) send(TouchControllerEvent::CLICK_WITHOUT_DRAG, event, target());
    dragged_ = false;
}

void TouchController::playSound() {
    if (!options_.useSoundClick || (options_.soundСondition && !options_.soundСondition()) || !options_.sound) return;
    if (!soundLibrary_) soundLibrary_ = make<stage::sound::SoundLibrary>(currentHost());
    const std::string id = "click";
    soundLibrary_->group(id).addSound(id, options_.sound);
    soundLibrary_->group(id).play(id);
}

void TouchController::shrink() {
    if (!pressRunning_ && !releaseRunning_) {
        // An axis without a scale is not shrunk.
        const auto pressed = [](double scale) { return std::isnan(scale) ? 1 : scale * PRESS_SCALE; };
        rest_ = Rest{{numberOr(target_->scaleX(), 1), numberOr(target_->scaleY(), 1)},
                     target_->position(),
                     {pressed(target_->scaleX()), pressed(target_->scaleY())}};
    }
    const Point offset{(target_->width() - PRESS_SCALE * target_->width()) / 2,
                       (target_->height() - PRESS_SCALE * target_->height()) / 2};
    if (options_.useTween) releaseRunning_ = false, pressRunning_ = true;
    pose(rest_->pressScale, target_->position() + offset, options_.downTweenTime, easing::linear);
}

void TouchController::pose(Point scale, Point position, double seconds, double (*easing)(double)) {
    tween_->reset(*target_, seconds, easing).scaleXTo(scale.x).scaleYTo(scale.y);
    if (options_.useScaleOffet) tween_->moveTo(position.x, position.y);
    if (options_.useTween)
        tween_->start(stage::mainClock());
    else
        tween_->advanceTime(tween_->totalTime());
}

void TouchController::startRepeat(const TouchEvent& event, const Touch& touch) {
    stopRepeat();
    const auto cause = make<TouchEvent>(event.type(), event.touches(), event.shiftKey(), event.ctrlKey());
    const auto repeat = [this, cause, touched = Weak(touch.target())] {
        send(TouchControllerEvent::CLICK, *cause, touched.get(), true);
    };
    repeat_ = make<TimerTouchController>(options_.autoRepeatDelay, Listener<>{this, repeat});
    repeat_->start();
}

void TouchController::stopRepeat() {
    if (const Ref<TimerTouchController> timer = std::exchange(repeat_, nullptr)) timer->stop();
}

void TouchController::send(std::string_view type, const TouchEvent& cause, DisplayObject* target, bool repeated) {
    if (!hasEventListener(type)) return;
    TouchControllerEvent event(type, cause, target, repeated);
    dispatchEvent(event);
}

}
