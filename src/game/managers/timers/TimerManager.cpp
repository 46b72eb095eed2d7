#include "game/managers/timers/TimerManager.h"

#include "game/application/Environment.h"
#include "host/Clock.h"
#include "host/Host.h"

namespace game::managers {

auto TimerEvent::initializeEvent(Arguments arguments) -> Event& {
    delta = arguments[0].toNumber();
    time = arguments[1].toNumber();
    return *this;
}

void TimerManager::describe(Describe<TimerManager>& type) {
    type.base<EventDispatcher, IAnimatable>().constructor<Juggler&, TimeFormat&>();
}

TimerManager::TimerManager(Juggler& juggler, TimeFormat& format) : format_(&format) {
    juggler.add(this);
}

double TimerManager::time() const {
    return currentHost().clock().now() / 1000;
}

double TimerManager::timeUntil(double finishTime) const {
    // To the microsecond, so that a whole period does not come back a hair longer than it went in: the clock's reading
    // added and taken away again is not exact, and a chest's charge set to one period would not count as ready.
    const double left = std::round((finishTime - time()) * 1e6) / 1e6;
    return left < 0 ? 0 : left;
}

void TimerManager::advanceTime(double delta) {
    dispatchEventAs<TimerEvent>(TimerEvent::TICK, false, {}, {delta, time()});
}

}
