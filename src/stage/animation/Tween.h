#pragma once

#include "stage/animation/Juggler.h"

#include <functional>

namespace stage::animation {

/// Moves numbers of one object from where they are when it first advances to where they are told to go.
///
///     tween_->reset(*card, 0.4, easing::easeOutBack).moveTo(x, y).onComplete({this, &Hand::onLanded}).start(clock);
///
/// It does not keep its target alive; without one it is a wait. When done it leaves its clock, and then calls back, so
/// the callback may reset and start it again.
class Tween final : public IAnimatable {
public:
    static constexpr int FOREVER = 0;

    /// One that is complete already, to be reset later.
    Tween() = default;
    Tween(Object& target, double seconds, Easing easing = easing::linear) { reset(target, seconds, easing); }

    /// Forgets everything but the clock that it is on.
    Tween& reset(Object& target, double seconds, Easing easing = easing::linear);
    Tween& reset(double seconds, Easing easing = easing::linear);

    // For a target that is a display object.
    Tween& xTo(double x);
    Tween& yTo(double y);
    Tween& moveTo(double x, double y) { return xTo(x).yTo(y); }
    Tween& scaleXTo(double scale);
    Tween& scaleYTo(double scale);
    Tween& scaleTo(double scale) { return scaleXTo(scale).scaleYTo(scale); }
    Tween& widthTo(double width);
    Tween& heightTo(double height);
    Tween& rotateTo(double radians);
    Tween& fadeTo(double alpha);

    /// Any property of the target: `animate(&Bar::ratio, &Bar::setRatio, 1)`.
    template <class C, class Get, class D, class Set>
    Tween& animate(Get (C::*get)() const, void (D::*set)(Set), double end) {
        return addTrack([&object = cast<C>(requireTarget()), get] { return (object.*get)(); },
                        [&object = cast<D>(requireTarget()), set](double value) { (object.*set)(value); }, end);
    }
    /// A property that the target's class describes, for names that come from data.
    Tween& animate(std::string_view property, double end);
    /// Hands `set` the values from `from` to `to`.
    Tween& drive(double from, double to, Listener<double> set);

    Tween& delay(double seconds);
    /// How many runs in all. With `reverse`, every second one goes back.
    Tween& repeat(int count, bool reverse = false);
    /// Started on the same clock when this one is done.
    Tween& then(Ref<Tween> next);
    Tween& onStart(Listener<> callback);
    Tween& onUpdate(Listener<> callback);
    Tween& onRepeat(Listener<> callback);
    Tween& onComplete(Listener<> callback);

    Tween& start(Juggler& clock);
    /// Takes it off its clock, where it is, without calling back.
    void stop();

    Object* target() const { return target_.get(); }
    bool isRunning() const { return bool(clock_); }
    bool isComplete() const { return run_.complete; }
    double totalTime() const { return run_.duration; }
    /// Negative during the delay.
    double currentTime() const { return run_.time; }
    /// After easing.
    double progress() const { return run_.progress; }

    void advanceTime(double seconds) override;

private:
    friend class Juggler;

    struct Track {
        std::function<double()> get;
        std::function<void(double)> set;
        double from, to;
    };

    /// All that `reset` forgets.
    struct Run {
        double duration = 0;
        Easing easing = easing::linear;
        bool complete = true;
        bool hasTarget = false;
        bool started = false;
        bool reverses = false;
        int runs = 1;
        int runsDone = 0;
        double time = 0;
        double progress = 0;
        Ref<Tween> next;
        Listener<> onStart, onUpdate, onRepeat, onComplete;
    };

    Object& requireTarget() const { return *target_; }
    Tween& addTrack(std::function<double()> get, std::function<void(double)> set, double end);
    // These answer false once the tween was reset under them.
    bool notify(Listener<> callback);
    bool apply();
    void finish();

    Weak<Object> target_;
    Weak<Juggler> clock_;
    std::vector<Track> tracks_;
    Run run_;
    unsigned resets_ = 0;
};

}
