#pragma once

namespace host {

class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the host was made. Never runs backwards.
    virtual double now() const = 0;

    /// Milliseconds since 1970, by the device's calendar.
    virtual double wallTime() const = 0;
};

/// The machine's own.
class SteadyClock final : public Clock {
public:
    SteadyClock();

    double now() const override;
    double wallTime() const override;

private:
    double start_;
};

/// Stands still until it is told to move.
class ManualClock final : public Clock {
public:
    double now() const override { return now_; }
    double wallTime() const override { return origin_ + now_; }

    void advance(double milliseconds) { now_ += milliseconds; }
    void setWallTime(double milliseconds) { origin_ = milliseconds - now_; }

private:
    double now_ = 0;
    double origin_ = 1.7e12;
};

}
