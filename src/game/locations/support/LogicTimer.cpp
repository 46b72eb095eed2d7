/*
 * Keeps a countdown for each handler and calls it once for every period that has run out as time
 * is advanced. Periods come in as milliseconds and are counted in seconds.
 */
#include "game/locations/support/LogicTimer.h"

#include "base/Errors.h"

namespace game::locations {

void LogicTimer::describe(Describe<LogicTimer>& type) {
    type.base<IAnimatable, IDisposable>();
}

void LogicTimer::add(Listener<> handler, int period) {
    // A period of 0 would leave the loop in advanceTime without an end.
    if (period <= 0) throw ArgumentError(formatString("a timer's period must be above 0, not {0}", period));
    if (!handler || has(handler)) return;
    const double seconds = period / 1000.0;
    handlers_.push_back({std::move(handler), seconds, seconds});
}

void LogicTimer::remove(const Listener<>& handler) {
    std::erase_if(handlers_, [&](const Handler& held) { return held.listener == handler; });
}

bool LogicTimer::has(const Listener<>& handler) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const Handler& held) { return held.listener == handler; });
}

void LogicTimer::advanceTime(double seconds) {
    // A handler may add or remove others: each turn works on what was there when it began.
    for (Handler& handler : std::vector(handlers_)) {
        // The overshoot is kept: at a 200 ms period, a step of 0.5 s takes 0.2 to -0.3, which
        // makes two calls and leaves 0.1.
        for (handler.left -= seconds; handler.left <= 0; handler.left += handler.period) {
            if (!has(handler.listener)) break;
            handler.listener();
        }
        // Found by listener, not by place, since the calls may have changed the list.
        for (Handler& held : handlers_)
            if (held.listener == handler.listener) held.left = handler.left;
    }
}

}
