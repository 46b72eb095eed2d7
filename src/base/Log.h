#pragma once

#include "base/Signal.h"

#include <string_view>

inline namespace base {

/// `Plain` writes a line without a level word: a dump, a trace.
enum class LogLevel { Plain, Debug, Info, Warning, Error, Fatal };

/// The debug output: a flushed line at a time on standard error, unless a sink takes the lines.
class Log {
public:
    static void write(LogLevel level, std::string_view message);

    static void plain(std::string_view message) { write(LogLevel::Plain, message); }
    static void debug(std::string_view message) { write(LogLevel::Debug, message); }
    static void info(std::string_view message) { write(LogLevel::Info, message); }
    static void warning(std::string_view message) { write(LogLevel::Warning, message); }
    static void error(std::string_view message) { write(LogLevel::Error, message); }

    /// "", "Debug:   ", "Info:    " and so on.
    static std::string_view prefix(LogLevel level);

    /// While anything listens here, standard error stays silent.
    static Signal<LogLevel, std::string_view>& sinks();

    /// Hears the errors that `guarded` catches. While nothing listens, they are written as error lines.
    static Signal<std::string_view>& uncaughtErrors();

    /// Reports the exception that is being handled.
    static void reportUncaught() noexcept;
};

/// Runs one callback of the main loop. What it throws costs a log line, not the process; then the answer is false.
template <class Callback>
bool guarded(Callback&& callback) noexcept {
    try {
        callback();
        return true;
    } catch (...) {
        Log::reportUncaught();
        return false;
    }
}

}
