/*
 * Works out a scroll position over time for one direction, as a small state machine: at rest,
 * held, gliding or animated. A drag runs from grab through dragBy to release, which picks a glide,
 * a page turn or a settling animation. Glides and animations move only when advance is called.
 * Targets are clamped to the limits given to setRange, so those have to be current first.
 */
#include "stage/controls/ScrollAxis.h"

#include "base/Numbers.h"
#include "stage/animation/Easing.h"

#include <algorithm>
#include <cmath>

namespace stage::controls {
namespace {

/// The share of a drag that the content follows beyond an edge.
constexpr double EDGE_GIVE = 0.33;
/// The rates at which a glide's speed decays, within the range and beyond it.
constexpr double FRICTION = 2.6;
constexpr double EDGE_FRICTION = 30;
/// Units a second.
constexpr double RESTING_SPEED = 30;
constexpr double FAST_SPEED = 300;
/// Pages a second: a quicker release turns the page however short the drag was.
constexpr double FLICK_SPEED = 0.4;
constexpr double SETTLE_SECONDS = 0.35;

}

int ScrollAxis::maxPageIndex() const {
    // The 1 forgives an overhang of up to one unit: with pages of 100, a maximum of 201 still
    // gives 2, not 3. An empty range with a page of 1 gives -1, which scrollToPage raises to 0.
    return pageSize_ > 0 ? toInt(std::ceil((max_ - 1) / pageSize_)) : 0;
}

bool ScrollAxis::isGlidingFast() const {
    return motion_ == Motion::Gliding && std::abs(velocity_) > FAST_SPEED;
}

double ScrollAxis::clamped(double position) const {
    return position > 0 ? std::min(position, max_) : 0;
}

void ScrollAxis::setRange(double max, double pageSize, bool elastic) {
    // Content smaller than its pane gives a negative maximum, which counts as nothing to scroll.
    max_ = max > 0 ? max : 0;
    pageSize_ = pageSize;
    elastic_ = elastic;
    const bool snaps = pageSize_ > 0;
    // When snapping, the page is kept rather than the position: on page 2, a page size going from
    // 320 to 480 moves the position from 640 to 960, if the range allows. A held or gliding axis
    // is left to its own motion.
    if (motion_ == Motion::Resting) position_ = snaps ? positionOfPage(pageIndex_) : clamped(position_);
    if (motion_ == Motion::Animated) to_ = snaps ? positionOfPage(pageIndex_) : clamped(to_);
}

void ScrollAxis::scrollTo(double position, double seconds) {
    if (pageSize_ > 0) pageIndex_ = toInt(std::round(clamped(position) / pageSize_));
    animate(clamped(position), seconds);
}

void ScrollAxis::scrollToPage(int index, double seconds) {
    pageIndex_ = std::clamp(index, 0, std::max(0, maxPageIndex()));
    animate(positionOfPage(pageIndex_), seconds);
}

void ScrollAxis::animate(double target, double seconds) {
    from_ = position_;
    to_ = target;
    elapsed_ = 0;
    duration_ = seconds;
    // An animation without time or distance ends here, which also keeps progress from dividing by
    // zero.
    motion_ = seconds > 0 && from_ != to_ ? Motion::Animated : Motion::Resting;
    if (motion_ == Motion::Resting) position_ = target;
}

void ScrollAxis::grab() {
    motion_ = Motion::Held;
    // The inverse of the sum in dragBy, so that catching the content beyond an edge causes no
    // jump: a position of -33 gives a pull of -100, and -100 times 0.33 is -33 again.
    pulledTo_ = clamped(position_) + (position_ - clamped(position_)) / EDGE_GIVE;
}

void ScrollAxis::dragBy(double distance) {
    if (motion_ != Motion::Held) grab();
    pulledTo_ += distance;
    // The pull keeps the full excess even when the edge is rigid, so the finger has to come back
    // over it before the content moves.
    position_ = clamped(pulledTo_) + (elastic_ ? (pulledTo_ - clamped(pulledTo_)) * EDGE_GIVE : 0);
}

void ScrollAxis::release(double velocity) {
    if (motion_ != Motion::Held) return;
    if (pageSize_ > 0) {
        const double page = position_ / pageSize_;
        // With pages of 100 and a position of 120, a release at 50 units a second exceeds 40 and
        // goes on to page 2, while one at 30 rounds to page 1.
        const bool flicked = std::abs(velocity) > FLICK_SPEED * pageSize_;
        return scrollToPage(toInt(!flicked       ? std::round(page)
                                  : velocity > 0 ? std::ceil(page)
                                                 : std::floor(page)),
                            SETTLE_SECONDS);
    }
    if (position_ != clamped(position_) || std::abs(velocity) < RESTING_SPEED)
        return animate(clamped(position_), SETTLE_SECONDS);
    motion_ = Motion::Gliding;
    velocity_ = velocity;
}

void ScrollAxis::advance(double seconds) {
    if (motion_ == Motion::Gliding) return glide(seconds);
    if (motion_ != Motion::Animated) return;
    elapsed_ += seconds;
    // The tolerance absorbs rounding in the summed frame times, and the call lands exactly on the
    // target.
    if (elapsed_ + 1e-9 >= duration_) return animate(to_, 0);
    position_ = from_ + (to_ - from_) * animation::easing::easeOut(progress());
}

void ScrollAxis::glide(double seconds) {
    const bool wasBeyond = position_ != clamped(position_);
    const double friction = wasBeyond ? EDGE_FRICTION : FRICTION;
    const double kept = std::exp(-friction * seconds);
    // The exact distance under exponential decay, so splitting a frame in two gives the same
    // result within one friction zone.
    position_ += velocity_ * (1 - kept) / friction;
    velocity_ *= kept;

    // However long the frame was, it overshoots no further than the edge would have let it.
    const double beyond = position_ - clamped(position_);
    // An elastic glide that crosses the edge by 30 units in one frame keeps 30 * 2.6 / 30 = 2.6 of
    // them, and a rigid one keeps none.
    if (!wasBeyond) position_ -= beyond - (elastic_ ? beyond * FRICTION / EDGE_FRICTION : 0);
    // At a rigid edge any speed is too slow, so the glide ends there. Beyond an elastic one it
    // turns back once below the fast speed.
    const double slowest = beyond == 0 ? RESTING_SPEED : elastic_ ? FAST_SPEED : Infinity;
    if (std::abs(velocity_) < slowest) animate(clamped(position_), SETTLE_SECONDS);
}

}
