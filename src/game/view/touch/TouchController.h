#pragma once

#include "game/Prelude.h"
#include "stage/events/EventDispatcher.h"
#include "stage/input/Touch.h"

namespace stage::sound {
class SoundLibrary;
}

namespace game::view {

class TimerTouchController;

/// Distances are in the window's pixels, whatever the canvas's scale; times are in seconds.
struct TouchOptions {
    /// The object shrinks while it is pressed.
    bool useScale = false;
    /// It shrinks about its centre, and not about its pivot.
    bool useScaleOffet = true;
    bool useTween = true;
    double downTweenTime = 0.05, tweenTime = 0.4;
    bool enabled = true;
    /// A click this soon after the last one is dropped. NaN drops none.
    double clickDelay = NaN;
    /// How far a finger may stray from the object before the press is called off.
    double thresholdX = 0, thresholdY = 0;
    bool autoRepeat = false;
    double autoRepeatDelay = 0.1;
    bool gestureSwipe = false;
    double gestureSwipeOffsetX = 300, gestureSwipeOffsetY = 300;
    bool useHandCursor = false;
    /// This sound goes past the game's channels and their muting; `ButtonOptions::sound` does not.
    bool useSoundClick = true;
    Ref<stage::sound::Sound> sound{};
    std::string soundUrl{};
    /// Asked before each click sound. The C of its name is the Cyrillic Es, as the options records spell it.
    std::function<bool()> soundСondition{};
    /// Touches that land on these are ignored.
    std::vector<Weak<DisplayObject>> exclude{};
};

/// Dispatched on a `TouchController`, which is its current target.
class TouchControllerEvent : public TouchEvent {
public:
    static constexpr std::string_view DOWN = "down", UP = "up", CLICK = "click", SWIPE = "swipe";
    static constexpr std::string_view UP_WITHOUT_DRAG = "upWithoutDrag", CLICK_WITHOUT_DRAG = "clickWithoutDrag";
    /// No controller sends these two.
    static constexpr std::string_view OVER = "over", OUT = "out";

    TouchControllerEvent(std::string_view type, const TouchEvent& cause, DisplayObject* target, bool autoRepeat)
        : TouchEvent(type, cause.touches(), cause.shiftKey(), cause.ctrlKey()), object_(target),
          autoRepeat_(autoRepeat) {}

    /// The controlled object; for a swipe or a repeated click, the touched one.
    stage::EventDispatcher* target() const override;
    bool autoRepeat() const { return autoRepeat_; }
    double swipeX() const;
    double swipeY() const;

private:
    Weak<DisplayObject> object_;
    bool autoRepeat_;
};

/// Makes a button of any display object. Most code gets one from `Elements::button`.
class TouchController : public stage::EventDispatcher, public virtual IDisposable {
public:
    /// For controllers whose options name no sound or condition.
    static inline Ref<stage::sound::Sound> defaultClickSound;
    static inline std::string defaultClickSoundUrl;
    static inline std::function<bool()> defaultClickSoundСondition;

    /// Whoever makes one this way must keep it.
    explicit TouchController(DisplayObject& target, TouchOptions options = {});
    ~TouchController() override;

    /// A controller that its target owns.
    static TouchController& attach(DisplayObject& target, TouchOptions options = {});

    const TouchOptions& options() const { return options_; }
    /// Values that make no sense are corrected.
    void setOptions(TouchOptions options);
    bool enabled() const { return options_.enabled; }
    /// Disabling stops the repeats but leaves a press open: it ends at the next "ended" after enabling again.
    void setEnabled(bool enabled);

    DisplayObject* target() const { return target_.get(); }
    bool isDown() const { return down_; }
    /// -1, 0 or 1 on each axis after a swipe, else NaN.
    Point gestureSwipeDirection() const { return swipeDirection_; }

    /// Drops the listeners and the exclusions, but goes on following the object.
    void reset();
    void dispose() override;

private:
    void onTouch(TouchEvent& event);
    void press(const TouchEvent& event, const Touch& touch);
    bool hasLeft(const Touch& touch) const;
    void finish(const TouchEvent& event, const Touch& touch);
    bool movedWithPane(const Touch& touch) const;
    void testSwipe(const TouchEvent& event, const Touch& touch);
    void release(const TouchEvent& event);
    void click(const TouchEvent& event);
    void playSound();
    void shrink();
    void pose(Point scale, Point position, double seconds, double (*easing)(double));
    void startRepeat(const TouchEvent& event, const Touch& touch);
    void stopRepeat();
    void send(std::string_view type, const TouchEvent& cause, DisplayObject* target, bool repeated = false);

    Weak<DisplayObject> target_;
    TouchOptions options_;
    bool down_ = false;
    /// Set by a press that ended 25 units or more from its start; cleared only by an accepted click.
    bool dragged_ = false;
    Point start_, swipeDirection_{NaN, NaN};
    /// On the application's clock, which starts at 0.
    double lastClickSeconds_ = 0;
    bool mobile_;

    /// How the object stands when it is not pressed, and its scale while it is.
    struct Rest {
        Point scale, position, pressScale;
    };
    std::optional<Rest> rest_;
    /// Cleared only when the other animation takes over, never when one ends: so with tweens the rest is taken at the
    /// first press only.
    bool pressRunning_ = false, releaseRunning_ = false;
    Ref<Tween> tween_;
    Ref<TimerTouchController> repeat_;
    Ref<stage::sound::SoundLibrary> soundLibrary_;
};

}
