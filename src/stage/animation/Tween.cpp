/*
 * Moves values over time as a clock calls `advanceTime`. The builder methods fill `run_` and
 * `tracks_`; each advance adds the frame time, hands the eased values to the tracks and calls
 * back, going through several runs in one frame if need be. Setters and callbacks may reset the
 * tween, so `resets_` is compared around those calls, and the old run is abandoned if it changed.
 */
#include "stage/animation/Tween.h"

#include "common/system/Type.h"
#include "stage/display/DisplayObject.h"

#include <algorithm>

namespace stage::animation {
namespace {

// Longer than SLACK, so that a run whose time is back at 0 does not count as over at once, which
// would hold an endless tween in the loop of `advanceTime`.
constexpr double SHORTEST_RUN = 0.0001;
/// Frame times that should add up to the duration may fall short of it by a rounding error.
constexpr double SLACK = 1e-9;

}

Tween& Tween::reset(double seconds, Easing easing) {
    ++resets_;
    target_.reset();
    tracks_.clear();
    run_ = {.duration = std::max(SHORTEST_RUN, seconds), .easing = easing, .complete = false};
    return *this;
}

Tween& Tween::reset(Object& target, double seconds, Easing easing) {
    reset(seconds, easing);
    target_ = target;
    run_.hasTarget = true;
    return *this;
}

Tween& Tween::xTo(double x) {
    return animate(&DisplayObject::x, &DisplayObject::setX, x);
}
Tween& Tween::yTo(double y) {
    return animate(&DisplayObject::y, &DisplayObject::setY, y);
}
Tween& Tween::scaleXTo(double scale) {
    return animate(&DisplayObject::scaleX, &DisplayObject::setScaleX, scale);
}
Tween& Tween::scaleYTo(double scale) {
    return animate(&DisplayObject::scaleY, &DisplayObject::setScaleY, scale);
}
Tween& Tween::widthTo(double width) {
    return animate(&DisplayObject::width, &DisplayObject::setWidth, width);
}
Tween& Tween::heightTo(double height) {
    return animate(&DisplayObject::height, &DisplayObject::setHeight, height);
}
Tween& Tween::rotateTo(double radians) {
    return animate(&DisplayObject::rotation, &DisplayObject::setRotation, radians);
}
Tween& Tween::fadeTo(double alpha) {
    return animate(&DisplayObject::alpha, &DisplayObject::setAlpha, alpha);
}

Tween& Tween::animate(std::string_view property, double end) {
    Object& object = requireTarget();
    const auto* member = common::system::Type::of(Class::of(object)).getMember(property);
    if (!member) throw ReferenceError(object.toString() + " has no property " + std::string(property));
    return addTrack([&object, member] { return member->readValue(object).toNumber(); },
                    [&object, member](double value) { member->writeValue(object, value); }, end);
}

Tween& Tween::drive(double from, double to, Listener<double> set) {
    return addTrack([from] { return from; }, std::move(set), to);
}

Tween& Tween::addTrack(std::function<double()> get, std::function<void(double)> set, double end) {
    // NaN marks a start value that is not read yet. `apply` reads it on the first step, after any
    // delay.
    tracks_.push_back({std::move(get), std::move(set), NaN, end});
    return *this;
}

Tween& Tween::delay(double seconds) {
    // A delay is negative time: after a delay of 0.5, a frame of 0.6 leaves 0.1 for the first run.
    // Later runs do not wait again.
    run_.time = -std::max(0.0, seconds);
    return *this;
}

Tween& Tween::repeat(int count, bool reverse) {
    run_.runs = count;
    run_.reverses = reverse;
    return *this;
}

Tween& Tween::then(Ref<Tween> next) {
    run_.next = std::move(next);
    return *this;
}

Tween& Tween::onStart(Listener<> callback) {
    run_.onStart = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(Listener<> callback) {
    run_.onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::onRepeat(Listener<> callback) {
    run_.onRepeat = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(Listener<> callback) {
    run_.onComplete = std::move(callback);
    return *this;
}

Tween& Tween::start(Juggler& clock) {
    clock.add(this);
    return *this;
}

void Tween::stop() {
    if (clock_) clock_->remove(this);
}

void Tween::advanceTime(double seconds) {
    const Ref<Tween> self = this;
    const Ref<Object> target = target_.lock();
    if (run_.complete) return stop();
    if (run_.hasTarget && !target) {
        // The tracks may hold bare references to the lost target. Without them the tween still
        // runs out its time and calls `onComplete`, but an endless one leaves its clock.
        tracks_.clear();
        if (run_.runs == FOREVER) return stop();
    }

    run_.time += seconds;
    if (run_.time <= 0) return;
    if (!std::exchange(run_.started, true) && !notify(run_.onStart)) return;

    // Time left over goes into the next run. With a duration of 0.25, three runs and a first frame
    // of 0.6, the ratios applied are 1, 1 and 0.4.
    while (apply() && notify(run_.onUpdate) && run_.time + SLACK >= run_.duration) {
        if (++run_.runsDone == run_.runs) return finish();
        run_.time = std::max(0.0, run_.time - run_.duration);
        if (!notify(run_.onRepeat)) return;
    }
}

// The callback is a copy, so a reset from inside it does not destroy the function that is running.
bool Tween::notify(Listener<> callback) {
    const unsigned resets = resets_;
    callback();
    return resets == resets_;
}

bool Tween::apply() {
    double ratio = run_.time + SLACK >= run_.duration ? 1 : run_.time / run_.duration;
    if (run_.reverses && run_.runsDone % 2 == 1) ratio = 1 - ratio;
    // The ends skip the curve, so a run lands exactly on them whatever the curve returns there.
    const double progress = run_.progress = ratio == 0 || ratio == 1 ? ratio : run_.easing(ratio);

    // A setter may reset the tween, so the tracks are out of its reach meanwhile.
    const unsigned resets = resets_;
    std::vector<Track> tracks = std::exchange(tracks_, {});
    for (Track& track : tracks) {
        if (std::isnan(track.from)) track.from = track.get();
        track.set(progress == 1 ? track.to : track.from + (track.to - track.from) * progress);
        // `tracks_` may already hold the tracks of a new run, which the old ones must not
        // overwrite.
        if (resets != resets_) return false;
    }
    tracks_ = std::move(tracks);
    return true;
}

void Tween::finish() {
    run_.complete = true;
    run_.time = run_.duration;
    // Remembered because `stop` clears `clock_`. The next tween is added before `onComplete`,
    // whose callback may reset this one and so drop `run_.next`. Adding null does nothing.
    const Ref<Juggler> clock = clock_.lock();
    stop();
    if (clock) clock->add(run_.next);
    notify(run_.onComplete);
}

}
