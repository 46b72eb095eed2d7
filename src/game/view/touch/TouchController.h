#pragma once

#include "game/Prelude.h"
#include "stage/events/EventDispatcher.h"
#include "stage/input/Touch.h"

namespace stage::sound {
class SoundLibrary;
}

namespace game::view {

class TimerTouchController;

/// Options to set as a controller is made: each one given goes through its setter, once the defaults are in place.
struct TouchProperties {
    std::optional<bool> useScale, useScaleOffet, useTween;
    std::optional<double> downTweenTime, tweenTime;
    std::optional<bool> enabled;
    std::optional<double> clickDelay, thresholdX, thresholdY;
    std::optional<bool> autoRepeat;
    std::optional<double> autoRepeatDelay;
    std::optional<bool> gestureSwipe;
    std::optional<double> gestureSwipeOffsetX, gestureSwipeOffsetY;
    std::optional<bool> useHandCursor, useSoundClick;
    Ref<stage::sound::Sound> sound{};
    std::optional<std::string> soundUrl{};
    std::function<bool()> soundСondition{};
    std::optional<std::vector<Weak<DisplayObject>>> exclude{};
};

/// Dispatched on a `TouchController`, which is its current target.
class TouchControllerEvent : public TouchEvent {
public:
    static constexpr std::string_view DOWN = "down", UP = "up", CLICK = "click", SWIPE = "swipe";
    static constexpr std::string_view UP_WITHOUT_DRAG = "upWithoutDrag", CLICK_WITHOUT_DRAG = "clickWithoutDrag";
    /// No controller sends these two.
    static constexpr std::string_view OVER = "over", OUT = "out";

    TouchControllerEvent(std::string_view type, Touches touches, bool shiftKey = false, bool ctrlKey = false,
                         bool bubbles = true, bool autoRepeat = false, DisplayObject* target = nullptr)
        : TouchEvent(type, std::move(touches), shiftKey, ctrlKey, bubbles), object_(target), autoRepeat_(autoRepeat) {}

    /// The controlled object; for a swipe or a repeated click, the touched one.
    stage::EventDispatcher* target() const override;
    bool autoRepeat() const { return autoRepeat_; }
    double swipeX() const;
    double swipeY() const;

private:
    Weak<DisplayObject> object_;
    bool autoRepeat_;
};

/// Makes a button of any display object. Most code gets one from `Elements::button`. Distances are in the window's
/// pixels, whatever the canvas's scale; times are in seconds.
class TouchController : public stage::EventDispatcher, public virtual IDisposable {
public:
    /// For controllers that are made with no sound or condition.
    static inline Ref<stage::sound::Sound> defaultClickSound;
    static inline std::string defaultClickSoundUrl;
    static inline std::function<bool()> defaultClickSoundСondition;

    /// Whoever makes one this way must keep it.
    explicit TouchController(DisplayObject& instance, bool useScale = false, const TouchProperties& properties = {});
    ~TouchController() override;

    /// A controller that its target owns.
    static TouchController& attach(DisplayObject& instance, bool useScale = false,
                                   const TouchProperties& properties = {});

    /// The object shrinks while it is pressed.
    bool useScale() const { return useScale_; }
    void setUseScale(bool use) { useScale_ = use; }
    /// It shrinks about its centre, and not about its pivot.
    bool useScaleOffet() const { return useScaleOffet_; }
    void setUseScaleOffet(bool use) { useScaleOffet_ = use; }
    bool useTween() const { return useTween_; }
    void setUseTween(bool use) { useTween_ = use; }
    double downTweenTime() const { return downTweenTime_; }
    void setDownTweenTime(double seconds) { downTweenTime_ = seconds; }
    double tweenTime() const { return tweenTime_; }
    void setTweenTime(double seconds) { tweenTime_ = seconds; }
    bool enabled() const { return enabled_; }
    /// Disabling stops the repeats but leaves a press open: it ends at the next "ended" after enabling again.
    void setEnabled(bool enabled);
    /// A click this soon after the last one is dropped. NaN leaves the delay as it was.
    double clickDelay() const { return clickDelay_; }
    void setClickDelay(double seconds);
    /// How far a finger may stray from the object before the press is called off.
    double thresholdX() const { return thresholdX_; }
    void setThresholdX(double distance) { thresholdX_ = numberOr(distance, 0); }
    double thresholdY() const { return thresholdY_; }
    void setThresholdY(double distance) { thresholdY_ = numberOr(distance, 0); }
    bool autoRepeat() const { return autoRepeat_; }
    void setAutoRepeat(bool repeat);
    double autoRepeatDelay() const { return autoRepeatDelay_; }
    /// A running repeat takes it at once, and counts afresh.
    void setAutoRepeatDelay(double seconds);
    bool gestureSwipe() const { return gestureSwipe_; }
    void setGestureSwipe(bool swipe) { gestureSwipe_ = swipe; }
    double gestureSwipeOffsetX() const { return gestureSwipeOffsetX_; }
    void setGestureSwipeOffsetX(double distance) { gestureSwipeOffsetX_ = distance; }
    double gestureSwipeOffsetY() const { return gestureSwipeOffsetY_; }
    void setGestureSwipeOffsetY(double distance) { gestureSwipeOffsetY_ = distance; }
    /// On a desktop only.
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool use) { useHandCursor_ = use; }
    /// This sound goes past the game's channels and their muting; `ButtonOptions::sound` does not.
    bool useSoundClick() const { return useSoundClick_; }
    void setUseSoundClick(bool use) { useSoundClick_ = use; }
    const Ref<stage::sound::Sound>& sound() const { return sound_; }
    void setSound(Ref<stage::sound::Sound> sound) { sound_ = std::move(sound); }
    const std::string& soundUrl() const { return soundUrl_; }
    /// One that is not empty loads the sound from there.
    void setSoundUrl(std::string url);
    /// Asked before each click sound. The C of its name is the Cyrillic Es, as the options records spell it.
    const std::function<bool()>& soundСondition() const { return soundСondition_; }
    void setSoundСondition(std::function<bool()> condition) { soundСondition_ = std::move(condition); }
    /// Touches that land on these are ignored.
    const std::vector<Weak<DisplayObject>>& exclude() const { return exclude_; }
    void setExclude(std::vector<Weak<DisplayObject>> exclude) { exclude_ = std::move(exclude); }

    DisplayObject* target() const { return target_.get(); }
    bool isDown() const { return down_; }
    /// -1, 0 or 1 on each axis after a swipe, else NaN.
    Point gestureSwipeDirection() const { return swipeDirection_; }

    /// Drops the listeners and the exclusions, but goes on following the object.
    void reset();
    void dispose() override;

private:
    static double numberOr(double value, double otherwise) { return std::isnan(value) ? otherwise : value; }

    void apply(const TouchProperties& properties);
    void onTouch(TouchEvent& event);
    void showHandCursor(bool hand) const;
    void press(const TouchEvent& event, const Touch& touch);
    bool hasLeft(const Touch& touch) const;
    void finish(const TouchEvent& event, const Touch& touch);
    bool movedWithPane(const Touch& touch) const;
    void testSwipe(const TouchEvent& event, const Touch& touch);
    void release(const TouchEvent& event);
    void click(const TouchEvent& event);
    void playSound();
    void shrink();
    void pose(Tween& tween, Point scale, Point position, double seconds, double (*easing)(double));
    void startRepeat(const TouchEvent& event, const Touch& touch);
    void stopRepeat();
    void send(std::string_view type, const TouchEvent& cause, DisplayObject* target, bool repeated = false);

    bool useScale_ = false, useScaleOffet_ = true, useTween_ = true;
    double downTweenTime_ = 0.05, tweenTime_ = 0.4;
    bool enabled_ = true;
    double clickDelay_ = NaN, thresholdX_ = 0, thresholdY_ = 0;
    bool autoRepeat_ = false;
    double autoRepeatDelay_ = 0.1;
    bool gestureSwipe_ = false;
    double gestureSwipeOffsetX_ = 300, gestureSwipeOffsetY_ = 300;
    bool useHandCursor_ = false, useSoundClick_ = true;
    Ref<stage::sound::Sound> sound_;
    std::string soundUrl_;
    std::function<bool()> soundСondition_;
    std::vector<Weak<DisplayObject>> exclude_;

    Weak<DisplayObject> target_;
    bool down_ = false;
    /// Set when the press effect has run for the press under way; nothing reads it yet.
    bool downHandled_ = false;
    /// Set by a press that ended 25 units or more from its start; cleared only by an accepted click.
    bool dragged_ = false;
    Point start_, end_, swipeDirection_{NaN, NaN};
    /// On the application's clock, which starts at 0.
    double lastClickSeconds_ = 0;

    static constexpr double PRESS_SCALE = 0.9;
    /// How the object stands when it is not pressed, and its scale while it is.
    struct Rest {
        Point scale, position, pressScale{PRESS_SCALE, PRESS_SCALE};
    };
    std::optional<Rest> rest_;
    /// Cleared only when the other animation takes over, never when one ends: so with tweens the rest is taken at the
    /// first press only.
    bool pressRunning_ = false, releaseRunning_ = false;
    Ref<Tween> pressTween_, releaseTween_;
    Ref<TimerTouchController> repeat_;
    bool disposed_ = false;
    bool mobile_;
    Ref<stage::sound::SoundLibrary> soundLibrary_;
};

}
