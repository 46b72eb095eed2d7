#pragma once

#include "base/Object.h"
#include "base/Ref.h"
#include "base/Signal.h"

namespace host {

class Host;

/// Ticks by the host's clock, at most once a frame. It stops when its owner lets go of it.
class Timer : public virtual Object {
public:
    /// A `repeatCount` of 0 ticks for ever.
    Timer(Host& host, double delayMilliseconds, int repeatCount = 0);

    double delay() const { return delay_; }
    /// A running timer starts its wait again.
    void setDelay(double milliseconds);

    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count) { repeatCount_ = count; }

    int currentCount() const { return currentCount_; }
    bool isRunning() const { return running_; }

    void start();
    void stop();
    /// Stops, and counts from 0 again.
    void reset();

    Signal<> tick;
    /// Follows the last tick.
    Signal<> complete;

private:
    void poll();

    Weak<Host> host_;
    double delay_;
    double due_ = 0;
    int repeatCount_;
    int currentCount_ = 0;
    bool running_ = false;
};

}
