/*
 * Sends messages both to the listeners of the `printed` signal and to the debug output. Most
 * levels pass through `write`, which pairs a console level with a log level; `error` and `inspect`
 * go their own way. `LoggerManager` hooks into the uncaught errors and hands them to the same
 * logger.
 */
#include "game/modules/logs/Logger.h"

#include "common/system/utils/ObjectUtils.h"
#include "stage/Engine.h"
#include "stage/display/Stage.h"

namespace game::modules {

namespace {

/// As in "RangeError: Invalid index".
std::string textOf(const std::exception& exception) {
    // Keeps what follows the last colon, so a namespace is dropped. Without a colon, `rfind` gives
    // `npos`, which plus 1 wraps to 0 and keeps the whole name.
    const std::string kind = nameOf(typeid(exception));
    return kind.substr(kind.rfind(':') + 1) + ": " + exception.what();
}

}

void Logger::describe(Describe<Logger>& type) {
    type.base<ILogger>();
}

void Logger::log(const Value& message, const Value& context) {
    write(ConsoleLevel::Ordinary, LogLevel::Debug, message, context);
}

void Logger::note(const Value& message, const Value& context) {
    write(ConsoleLevel::Ordinary, LogLevel::Info, message, context);
}

void Logger::warning(const Value& message, const Value& context) {
    write(ConsoleLevel::Warning, LogLevel::Warning, message, context);
}

// The exception's kind and text go to the debug output alone; the console gets just the message.
void Logger::error(const Value& message, const std::exception* exception) {
    const std::string text = message.toString();
    printed(ConsoleLevel::Fatal, text);
    Log::error(text + ", " + (exception ? textOf(*exception) : ""));
}

void Logger::alert(const Value& message, const Value& context) {
    write(ConsoleLevel::Error, LogLevel::Fatal, message, context);
}

// The console receives the value itself, to open it, and the debug output its text form.
void Logger::inspect(const Value& value) {
    inspected(value);
    Log::plain(common::system::utils::ObjectUtils::toString(value));
}

void Logger::write(ConsoleLevel shownAs, LogLevel writtenAs, const Value& message, const Value& context) {
    const std::string text = message.toString();
    printed(shownAs, text);
    Log::write(writtenAs, text);
    // A context goes to the console's inspector alone.
    if (!context.isNone()) inspected(context);
}

void LoggerManager::describe(Describe<LoggerManager>& type) {
    type.constructor<NativeStage&, ILogger&>();
}

LoggerManager::LoggerManager(NativeStage& nativeStage, ILogger& logger)
    : engine_(nativeStage.engine()), logger_(logger) {
    Log::uncaughtErrors().add({this, &LoggerManager::onUncaught});
}

// Has to be called while the error is still being handled, because a bare `throw` with no current
// exception ends the program. An error raised while no engine is current is logged too.
void LoggerManager::onUncaught(std::string_view text) {
    // The errors of this application alone: another client of this process logs its own.
    if (Engine::findCurrent() && engine_ != Engine::findCurrent()) return;
    try {
        // Raises the current exception again to learn its type, which `text` does not carry. What
        // is no `std::exception` is logged by `text`.
        throw;
    } catch (const std::exception& exception) {
        logger_->error(exception.what(), &exception);
    } catch (...) {
        logger_->error(text);
    }
}

// Puts `Logger` behind `ILogger`, the type that `LoggerManager` takes in its constructor.
void LoggerExtension::extend(IContext& context) {
    context.install(link<Logger, ILogger>("logger"), classOf<LoggerManager>());
}

}
