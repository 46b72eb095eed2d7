/*
 * Turns the raw touches on one display object into button events: down, up, click, swipe and
 * repeated clicks. A flag for the open press decides what a touch phase means: a beginning opens
 * it, straying too far calls it off, and an end finishes it, which sends the up events first and
 * then, unless a pane was scrolled, tries a click. The press effect and the repeat timer run
 * beside this on the main clock.
 */
#include "game/view/touch/TouchController.h"

#include "common/system/ClassType.h"
#include "common/system/reflection/Member.h"
#include "game/application/Environment.h"
#include "host/Clock.h"
#include "host/Host.h"
#include "stage/Engine.h"
#include "stage/animation/Tween.h"
#include "stage/display/Container.h"
#include "stage/sound/SoundLibrary.h"

namespace game::view {

namespace {

/// A press that ends this far from its start, on either axis, is a drag.
constexpr double DRAG_DISTANCE = 25;
/// A swipe has no direction on an axis along which it went no further than this.
constexpr double SWIPE_NOISE = 20;
constexpr double SHORTEST_REPEAT_DELAY = 0.02, DEFAULT_REPEAT_DELAY = 0.1;

// The limit itself still counts as noise: 20 gives 0, 21 gives 1 and -21 gives -1.
double directionOf(double travel) {
    return std::abs(travel) <= SWIPE_NOISE ? 0 : std::copysign(1.0, travel);
}

/// What the object itself says through its "enabled" or "isEnabled" property; enabled when it has neither.
bool ownEnabled(const DisplayObject& object) {
    const Value self(Ref<Object>(const_cast<DisplayObject*>(&object)));
    for (const std::string_view name : {"enabled", "isEnabled"}) {
        const common::system::reflection::Member* member = common::system::ClassType::getType(self)->getMember(name);
        // The first readable property decides, so "isEnabled" is asked only when "enabled" is
        // missing or cannot be read.
        if (member && member->canRead()) return member->readValue(object).toBool();
    }
    return true;
}

// One axis is enough, and the limit itself counts: with limits of 300, a travel of 310 by 5
// reaches.
bool reaches(Point travel, double x, double y) {
    return std::abs(travel.x) >= x || std::abs(travel.y) >= y;
}

}

/// Calls back whenever the delay has gathered, at most once a frame.
class TimerTouchController final : public IAnimatable {
public:
    TimerTouchController(double delay, Listener<> callback) : delay_(delay), callback_(std::move(callback)) {}

    // The clock is kept so that stopping takes the timer off the same one; before a start,
    // stopping does nothing.
    void start() { (clock_ = stage::mainClock())->add(this); }
    void stop() {
        if (clock_) clock_->remove(this);
    }
    void setDelay(double delay) { delay_ = delay, elapsed_ = 0; }

    void advanceTime(double seconds) override {
        if (!callback_) return stop();
        // Frame times are added up as floating point and may fall a hair short of the delay; the
        // small allowance keeps that from costing a whole extra frame.
        if ((elapsed_ += seconds) + 1e-9 < delay_) return;
        // The surplus is dropped, not carried over: a frame of 0.35 s with a delay of 0.1 makes
        // one call, not three.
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

// Read from the controller at the time of asking, not stored in the event, so it needs a
// controller as the current target and is meant for use inside a listener.
double TouchControllerEvent::swipeX() const {
    return cast<TouchController>(*currentTarget()).gestureSwipeDirection().x;
}

double TouchControllerEvent::swipeY() const {
    return cast<TouchController>(*currentTarget()).gestureSwipeDirection().y;
}

TouchController::TouchController(DisplayObject& instance, bool useScale, const TouchProperties& properties)
    : useScale_(useScale), sound_(defaultClickSound), soundСondition_(defaultClickSoundСondition), target_(instance),
      pressTween_(make<Tween>()), releaseTween_(make<Tween>()), mobile_(Environment::isMobile()) {
    // The default address is a fallback for when there is no default sound. The given properties
    // come afterwards and can replace either.
    if (!sound_ && !defaultClickSoundUrl.empty()) setSoundUrl(defaultClickSoundUrl);
    apply(properties);
    instance.addEventListener(TouchEvent::TOUCH, {this, &TouchController::onTouch});
}

TouchController::~TouchController() = default;

TouchController& TouchController::attach(DisplayObject& instance, bool useScale, const TouchProperties& properties) {
    const auto controller = make<TouchController>(instance, useScale, properties);
    instance.own(controller);
    return *controller;
}

void TouchController::apply(const TouchProperties& properties) {
    const auto set = [this](const auto& value, auto setter) {
        if (value) (this->*setter)(*value);
    };
    set(properties.useScale, &TouchController::setUseScale);
    set(properties.useScaleOffet, &TouchController::setUseScaleOffet);
    set(properties.useTween, &TouchController::setUseTween);
    set(properties.downTweenTime, &TouchController::setDownTweenTime);
    set(properties.tweenTime, &TouchController::setTweenTime);
    set(properties.enabled, &TouchController::setEnabled);
    set(properties.clickDelay, &TouchController::setClickDelay);
    set(properties.thresholdX, &TouchController::setThresholdX);
    set(properties.thresholdY, &TouchController::setThresholdY);
    set(properties.autoRepeat, &TouchController::setAutoRepeat);
    set(properties.autoRepeatDelay, &TouchController::setAutoRepeatDelay);
    set(properties.gestureSwipe, &TouchController::setGestureSwipe);
    set(properties.gestureSwipeOffsetX, &TouchController::setGestureSwipeOffsetX);
    set(properties.gestureSwipeOffsetY, &TouchController::setGestureSwipeOffsetY);
    set(properties.useHandCursor, &TouchController::setUseHandCursor);
    set(properties.useSoundClick, &TouchController::setUseSoundClick);
    // The address is applied next, so where both are given, one that is not empty wins over this
    // sound.
    if (properties.sound) setSound(properties.sound);
    set(properties.soundUrl, &TouchController::setSoundUrl);
    if (properties.soundСondition) setSoundСondition(properties.soundСondition);
    set(properties.exclude, &TouchController::setExclude);
}

void TouchController::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) stopRepeat();
}

void TouchController::setClickDelay(double seconds) {
    // A negative delay becomes 0.
    if (!std::isnan(seconds)) clickDelay_ = std::max(seconds, 0.0);
}

void TouchController::setAutoRepeat(bool repeat) {
    autoRepeat_ = repeat;
    if (!repeat) stopRepeat();
}

void TouchController::setAutoRepeatDelay(double seconds) {
    // Too short a delay is not raised to the limit but replaced by the default: 0.03 stays, while
    // 0.02, 0 and NaN all give 0.1.
    autoRepeatDelay_ = seconds > SHORTEST_REPEAT_DELAY ? seconds : DEFAULT_REPEAT_DELAY;
    if (repeat_) repeat_->setDelay(autoRepeatDelay_);
}

void TouchController::setSoundUrl(std::string url) {
    soundUrl_ = std::move(url);
    // An empty address leaves the earlier sound in place.
    if (!soundUrl_.empty()) sound_ = stage::sound::Sound::at(currentHost(), soundUrl_);
}

void TouchController::reset() {
    exclude_.clear();
    stopRepeat();
    removeEventListeners();
}

void TouchController::dispose() {
    if (std::exchange(disposed_, true)) return;
    // The object that owns it lets it go here.
    const Ref<TouchController> self(this);
    autoRepeat_ = false;
    stopRepeat();
    exclude_.clear();
    // The field is emptied first, so from here on the controller has no target. An object that has
    // already gone needs no detaching.
    if (const Ref<DisplayObject> target = std::exchange(target_, nullptr).lock()) {
        target->removeEventListener(TouchEvent::TOUCH, {this, &TouchController::onTouch});
        target->disown(*this);
    }
    removeEventListeners();
}

void TouchController::onTouch(TouchEvent& event) {
    // Only the touched object itself is compared, so a touch on a child of an excluded object
    // still gets through.
    if (std::find(exclude_.begin(), exclude_.end(), as<DisplayObject>(event.target())) != exclude_.end()) return;
    if (!enabled_) {
        showHandCursor(false);
        return stopRepeat();
    }
    const Touch* touch = event.getTouch(*target_);
    if (!touch) {
        showHandCursor(false);
        return stopRepeat();
    }
    // The object's own enabled property affects the cursor alone; whether a press is taken depends
    // on the controller's flag.
    showHandCursor(!mobile_ && useHandCursor_ && ownEnabled(*target_) && event.interactsWith(*target_));

    const TouchPhase phase = touch->phase();
    if (!down_) {
        if (phase == TouchPhase::Began) press(event, *touch);
    } else if (phase == TouchPhase::Moved) {
        // This closes the press, so the rest of the same touch is ignored: a finger that strays
        // and comes back makes no click.
        if (hasLeft(*touch)) release(event);
    } else if (phase == TouchPhase::Ended) {
        // The system may have taken the finger away, or another finger closed the window under this one.
        touch->isCancelled() || !target_->stage() ? release(event) : finish(event, *touch);
    }
}

void TouchController::showHandCursor(bool hand) const {
    // A controller without the option leaves the cursor alone, and so does not undo what another
    // one has set.
    if (mobile_ || !useHandCursor_) return;
    currentHost().window().setCursor(hand ? host::Cursor::Hand : host::Cursor::Default);
}

void TouchController::press(const TouchEvent& event, const Touch& touch) {
    down_ = true;
    // The state is set before the down event goes out, so its listeners see the press as open and
    // the previous swipe forgotten.
    start_ = touch.position();
    swipeDirection_ = {NaN, NaN};
    if (autoRepeat_) startRepeat(event, touch);
    if (useScale_) shrink();
    send(TouchControllerEvent::DOWN, event, target());
}

bool TouchController::hasLeft(const Touch& touch) const {
    // The bounds are measured on each move. An edge at 200 with a threshold of 20 lets the finger
    // go as far as 220, that point included.
    const Rect box = target_->getBounds(nullptr).inflated(thresholdX_, thresholdY_);
    const Point at = touch.position();
    return at.x < box.x || at.x > box.right() || at.y < box.y || at.y > box.bottom();
}

void TouchController::finish(const TouchEvent& event, const Touch& touch) {
    down_ = false;
    end_ = touch.position();
    // Set before the release, which reads it to choose its events. A travel of 25 along one axis
    // is a drag, 24 along both is not.
    if (reaches(end_ - start_, DRAG_DISTANCE, DRAG_DISTANCE)) dragged_ = true;
    if (gestureSwipe_) testSwipe(event, touch);
    stopRepeat();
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
    // A claimant that is no container, or that is the controlled object itself, does not count.
    return pane && pane != target_.get() && pane->contains(target_.get());
}

void TouchController::testSwipe(const TouchEvent& event, const Touch& touch) {
    const Point travel = end_ - start_;
    if (!reaches(travel, gestureSwipeOffsetX_, gestureSwipeOffsetY_)) {
        swipeDirection_ = {NaN, NaN};
        return;
    }
    // With both offsets at 300, a travel of 320 by 15 gives the direction 1, 0, while 200 by 200
    // is no swipe at all. The direction must be stored before sending, as the event reads it from
    // here.
    swipeDirection_ = {directionOf(travel.x), directionOf(travel.y)};
    send(TouchControllerEvent::SWIPE, event, touch.target());
}

// Ends a press in both cases, finished or called off; an up event alone therefore does not mean
// that a click follows.
void TouchController::release(const TouchEvent& event) {
    down_ = false;
    downHandled_ = false;
    stopRepeat();
    // There is no rest pose before the first press with scaling, and a swipe listener may have
    // disposed of the controller just before this, which leaves no target.
    if (useScale_ && rest_ && target_) {
        if (useTween_) {
            // Both tweens write the same properties, so the one for the press has to stop before
            // the way back begins.
            pressTween_->stop();
            pressRunning_ = false, releaseRunning_ = true;
        }
        pose(*releaseTween_, rest_->scale, rest_->position, tweenTime_, easing::easeOutElastic);
    }
    if (!dragged_) send(TouchControllerEvent::UP_WITHOUT_DRAG, event, target());
    send(TouchControllerEvent::UP, event, target());
}

void TouchController::click(const TouchEvent& event) {
    // Played before the delay is checked, so a click that is then dropped is still heard.
    playSound();
    // The clock gives milliseconds and the delay is in seconds: 1234.6 becomes 1.235.
    const double now = std::round(currentHost().clock().now()) / 1000;
    // With a delay of 0.5 and the last click at 1.235, one at 1.7 is dropped and one at 1.8
    // passes. A dropped click does not extend the wait. While the delay is NaN, as at first, the
    // comparison is false and nothing is dropped.
    if (now - lastClickSeconds_ <= clickDelay_) return;
    lastClickSeconds_ = now;
    send(TouchControllerEvent::CLICK, event, target());
    if (!dragged_) send(TouchControllerEvent::CLICK_WITHOUT_DRAG, event, target());
    dragged_ = false;
}

void TouchController::playSound() {
    if (!useSoundClick_ || (soundСondition_ && !soundСondition_()) || !sound_) return;
    // Made at the first click that has a sound to play, then kept.
    if (!soundLibrary_) soundLibrary_ = make<stage::sound::SoundLibrary>(currentHost());
    const std::string id = "click";
    soundLibrary_->group(id).addSound(id, sound_);
    soundLibrary_->group(id).play(id);
}

void TouchController::shrink() {
    // A press during the way back must not take the half-way pose for the rest, or the object
    // would settle there. Without tweens both flags stay false, and each press takes the pose
    // afresh.
    if (!pressRunning_ && !releaseRunning_) {
        // An axis without a scale is not shrunk.
        const auto pressed = [](double scale) { return std::isnan(scale) ? 1 : scale * PRESS_SCALE; };
        rest_ = Rest{{numberOr(target_->scaleX(), 1), numberOr(target_->scaleY(), 1)},
                     target_->position(),
                     {pressed(target_->scaleX()), pressed(target_->scaleY())}};
    }
    // Half of the size that is lost: an object 200 wide shrinks to 180 and moves by 10, which
    // keeps the centre in place when the pivot is at the top left.
    const Point offset{(target_->width() - PRESS_SCALE * target_->width()) / 2,
                       (target_->height() - PRESS_SCALE * target_->height()) / 2};
    if (useTween_) {
        releaseTween_->stop();
        releaseRunning_ = false, pressRunning_ = true;
    }
    pose(*pressTween_, rest_->pressScale, target_->position() + offset, downTweenTime_, easing::linear);
    downHandled_ = true;
}

// Sets the pose at once without tweens, else moves to it on the main clock. The position is left
// alone when the scale offset is off.
void TouchController::pose(Tween& tween, Point scale, Point position, double seconds, double (*easing)(double)) {
    if (!useTween_) {
        target_->setScaleX(scale.x);
        target_->setScaleY(scale.y);
        if (useScaleOffet_) target_->setPosition(position);
        return;
    }
    tween.reset(*target_, seconds, easing).scaleXTo(scale.x).scaleYTo(scale.y);
    if (useScaleOffet_) tween.moveTo(position.x, position.y);
    tween.start(stage::mainClock());
}

void TouchController::startRepeat(const TouchEvent& event, const Touch& touch) {
    // Leaves no earlier timer running beside the new one.
    stopRepeat();
    // The timer fires long after the dispatch of the incoming event, so it gets an event of its
    // own with the same touches and keys.
    const auto cause = make<TouchEvent>(event.type(), event.touches(), event.shiftKey(), event.ctrlKey());
    const auto repeat = [this, cause, touched = Weak(touch.target())] {
        // Goes straight out, past the click sound, the click delay and the drag flag. The first
        // one comes after a full delay, not with the press.
        send(TouchControllerEvent::CLICK, *cause, touched.get(), true);
    };
    repeat_ = make<TimerTouchController>(autoRepeatDelay_, Listener<>{this, repeat});
    repeat_->start();
}

void TouchController::stopRepeat() {
    // The field is emptied first, while the local reference keeps the timer alive until it is off
    // the clock. Without a timer nothing happens, so this may be called at any time.
    if (const Ref<TimerTouchController> timer = std::exchange(repeat_, nullptr)) timer->stop();
}

void TouchController::send(std::string_view type, const TouchEvent& cause, DisplayObject* target, bool repeated) {
    // Without a listener for this type the event is not even built.
    if (!hasEventListener(type)) return;
    TouchControllerEvent event(type, cause.touches(), cause.shiftKey(), cause.ctrlKey(), true, repeated, target);
    dispatchEvent(event);
}

}
