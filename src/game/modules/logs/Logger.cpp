#include "game/modules/logs/Logger.h"

#include "common/system/utils/ObjectUtils.h"
#include "stage/Engine.h"

namespace game::modules {

namespace {

/// As in "RangeError: Invalid index".
std::string textOf(const std::exception& exception) {
    const std::string kind = nameOf(typeid(exception));
    return kind.substr(kind.rfind(':') + 1) + ": " + exception.what();
}

}

void Logger::describe(Describe<Logger>& type) {
    type.base<ILogger>();
}

void Logger::log(std::string_view message, const Value& context) {
    write(ConsoleLevel::Ordinary, LogLevel::Debug, message, context);
}

void Logger::note(std::string_view message, const Value& context) {
    write(ConsoleLevel::Ordinary, LogLevel::Info, message, context);
}

void Logger::warning(std::string_view message, const Value& context) {
    write(ConsoleLevel::Warning, LogLevel::Warning, message, context);
}

void Logger::error(std::string_view message, const std::exception* exception) {
    printed(ConsoleLevel::Fatal, message);
    Log::error(std::string(message) + ", " + (exception ? textOf(*exception) : ""));
}

void Logger::alert(std::string_view message, const Value& context) {
    write(ConsoleLevel::Error, LogLevel::Fatal, message, context);
}

void Logger::inspect(const Value& value) {
    inspected(value);
    Log::debug(common::system::utils::ObjectUtils::toString(value));
}

void Logger::write(ConsoleLevel shownAs, LogLevel writtenAs, std::string_view message, const Value& context) {
    printed(shownAs, message);
    Log::write(writtenAs, message);
    if (!context.isNone()) inspect(context);
}

void LoggerManager::describe(Describe<LoggerManager>& type) {
    type.constructor<Engine&, ILogger&>();
}

LoggerManager::LoggerManager(Engine& engine, ILogger& logger) : engine_(engine), logger_(logger) {
    Log::uncaughtErrors().add({this, &LoggerManager::onUncaught});
}

void LoggerManager::onUncaught(std::string_view text) {
    // Another client of this process logs its own.
    if (Engine::findCurrent() && engine_ != Engine::findCurrent()) return;
    try {
        throw;
    } catch (const std::exception& exception) {
        logger_->error(exception.what(), &exception);
    } catch (...) {
        logger_->error(text);
    }
}

void LoggerExtension::extend(IContext& context) {
    context.install(link<Logger, ILogger>("logger"), classOf<LoggerManager>());
}

}
