/*
 * Waits out a delay by the host's clock: start puts poll on the host's polled list, and a poll
 * that finds the wait over fires tick.
 */
#include "host/Timer.h"

#include "host/Clock.h"
#include "host/Host.h"

namespace host {

Timer::Timer(Host& host, double delayMilliseconds, int repeatCount)
    : host_(host), delay_(delayMilliseconds), repeatCount_(repeatCount) {}

void Timer::setDelay(double milliseconds) {
    delay_ = milliseconds;
    due_ = host_->clock().now() + delay_;
}

void Timer::start() {
    if (running_) return;
    running_ = true;
    due_ = host_->clock().now() + delay_;
    host_->polled.add({this, &Timer::poll});
}

void Timer::stop() {
    running_ = false;
    if (host_) host_->polled.remove({this, &Timer::poll});
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::poll() {
    // With a delay of 100 and a tick due at 200, a frame at 230 sets the next to 300, and one at
    // 350 sets it to 450.
    const double now = host_->clock().now();
    if (!running_ || now < due_) return;

    // Keeps the beat through late frames, but does not make up for ticks that a long stall swallowed.
    due_ = now - due_ < delay_ ? due_ + delay_ : now + delay_;
    // The last tick stops the timer before the signals go out, so their handlers already see
    // isRunning as false.
    const bool last = ++currentCount_ >= repeatCount_ && repeatCount_ > 0;
    if (last) stop();
    tick();
    if (last) complete();
}

}
