/*
 * Measures what one frame of a sixtieth of a second costs a timer manager with twenty listeners,
 * in microseconds and in allocations.
 */
#include "game/managers/timers/TimerManager.h"
#include "host/sdl/SdlHost.h"
#include "stage/Engine.h"
#include "support/Measure.h"

using namespace game;

namespace {

struct NoTexts : ILocalizeProvider {
    std::string localize(std::string_view key) const override { return std::string(key); }
};

}

int main() {
    constexpr int COUNTDOWNS = 20;
    const Ref<host::Host> host = host::sdl::openDrawingHost({64, 64});
    const Engine engine(*host);
    NoTexts texts;
    Juggler juggler;
    const auto timer = make<TimerManager>(juggler, *make<TimeFormat>(texts));
    double left = 0;
    for (int i = 0; i < COUNTDOWNS; ++i)
        timer->addEventListener(TimerEvent::TICK, {timer.get(), [&] { left = timer->timeUntil(3600); }});

    const auto tick = [&] { juggler.advanceTime(1.0 / 60); };
    bench::report("timers.tick_microseconds", bench::secondsOf(tick) * 1e6);
    bench::report("timers.tick_allocations", double(bench::allocationsOf(tick)));
    // Exit code 1 tells that `left` is still zero, as it is when no listener has run.
    return left == 0;
}
