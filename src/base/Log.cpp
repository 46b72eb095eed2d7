/*
 * Passes log lines to the listeners of `sinks`, or prints them while there are none. Caught
 * exceptions are turned into text first and go to their own listeners, with the ordinary error
 * line as the fallback.
 */
#include "base/Log.h"

#include <cstdio>
#include <exception>

inline namespace base {

namespace {

std::string describeCurrentException() {
    try {
        // Rethrows the exception being handled to learn its type, so this may be called only from
        // within a handler.
        throw;
    } catch (const std::exception& error) {
        const std::string kind = nameOf(typeid(error));
        // Keeps what follows the last colon; without one, `rfind` gives `npos`, the sum wraps to 0
        // and the whole name stays.
        return kind.substr(kind.rfind(':') + 1) + ": " + error.what();
    } catch (...) {
        return "an exception of unknown kind";
    }
}

void print(LogLevel level, std::string_view message) {
    const std::string line = std::string(Log::prefix(level)).append(message) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}

void Log::write(LogLevel level, std::string_view message) {
    if (sinks().empty())
        print(level, message);
    else
        sinks()(level, message);
}

std::string_view Log::prefix(LogLevel level) {
    // Indexed by the enum's value, so the order must match `LogLevel`.
    constexpr std::string_view PREFIXES[] = {"", "Debug:   ", "Info:    ", "Warning: ", "Error:   ", "Fatal:   "};
    return PREFIXES[static_cast<int>(level)];
}

Signal<LogLevel, std::string_view>& Log::sinks() {
    static Signal<LogLevel, std::string_view> signal;
    return signal;
}

Signal<std::string_view>& Log::uncaughtErrors() {
    static Signal<std::string_view> signal;
    return signal;
}

void Log::reportUncaught() noexcept {
    const std::string message = describeCurrentException();
    try {
        if (uncaughtErrors().empty())
            error(message);
        else
            uncaughtErrors()(message);
    } catch (...) {
        // A listener or sink threw. Printing directly avoids calling it again, and the exception
        // must not leave a `noexcept` function.
        print(LogLevel::Error, message);
    }
}

}
