#pragma once

#include <cstdint>

namespace server {

/// A span, or a moment counted from the Unix epoch.
using Millis = std::int64_t;

constexpr Millis SECOND = 1000;
constexpr Millis MINUTE = 60 * SECOND;
constexpr Millis HOUR = 60 * MINUTE;
constexpr Millis DAY = 24 * HOUR;

/// Rounded up, so that a client's countdown never ends before the server's.
constexpr int secondsUntil(Millis moment, Millis now) {
    return moment > now ? static_cast<int>((moment - now + SECOND - 1) / SECOND) : 0;
}

constexpr int secondsSince(Millis moment, Millis now) {
    return now > moment ? static_cast<int>((now - moment) / SECOND) : 0;
}

}
