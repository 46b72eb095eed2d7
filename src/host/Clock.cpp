#include "host/Clock.h"

#include <chrono>

namespace host {
namespace {

template <class SystemClock>
double millisecondsOn() {
    return std::chrono::duration<double, std::milli>(SystemClock::now().time_since_epoch()).count();
}

}

SteadyClock::SteadyClock() : start_(millisecondsOn<std::chrono::steady_clock>()) {}

double SteadyClock::now() const {
    return millisecondsOn<std::chrono::steady_clock>() - start_;
}

double SteadyClock::wallTime() const {
    return millisecondsOn<std::chrono::system_clock>();
}

}
