#pragma once

#include "game/modules/formats/Formats.h"
#include "stage/animation/Juggler.h"

namespace game::managers {

struct TimerEvent : EventOf<TimerEvent> {
    using EventOf::EventOf;
    static constexpr std::string_view TICK = "tick";

    /// Seconds: of this frame, and since the start.
    double delta = 0, time = 0;

private:
    Event& initializeEvent(Arguments arguments) override;
};

/// The clock of every countdown, which ticks once a frame. The server sends the seconds that remain: add `time()` to
/// them on arrival, and ask `timeUntil` from then on. That stays true however slowly the frames come.
class TimerManager : public EventDispatcher, public IAnimatable {
public:
    using Label = TimeFormat::Label;

    static void describe(Describe<TimerManager>& type);

    TimerManager(Juggler& juggler, TimeFormat& format);

    /// Seconds since the client started.
    double time() const;

    void advanceTime(double delta) override;

    std::string format(double timeInSeconds) const { return format_->format(timeInSeconds); }
    std::string formatDays(double timeInSeconds, Label day1 = TimeFormat::DAY_1, Label day234 = TimeFormat::DAY_234,
                           Label day567890 = TimeFormat::DAY_567890) const {
        return format_->formatDays(timeInSeconds, day1, day234, day567890);
    }
    std::string formatFullTime(double timeInSeconds, Label day1 = TimeFormat::DAY_1, Label day234 = TimeFormat::DAY_234,
                               Label day567890 = TimeFormat::DAY_567890) const {
        return format_->formatFullTime(timeInSeconds, day1, day234, day567890);
    }
    std::string formatShortTime(double timeInSeconds, Label day, Label hour, Label minute, Label second) const {
        return format_->formatShortTime(timeInSeconds, day, hour, minute, second);
    }
    /// The form of every countdown that the game shows.
    std::string formatWith(double timeInSeconds, bool isDynamic = true, bool withNull = true, bool withSeconds = true,
                           bool withChars = true) const {
        return format_->formatWith(timeInSeconds, isDynamic, withNull, withSeconds, withChars);
    }

    /// Never below 0; NaN for a finish time that is unset.
    double timeUntil(double finishTime) const;

private:
    Ref<TimeFormat> format_;
};

}
