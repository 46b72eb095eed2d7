#pragma once

#include "game/Prelude.h"

namespace game::modules {

/// Writes to the developer console and to the debug output. A message of any kind is written by its text form; a
/// context is opened in the console's inspector.
class ILogger : public virtual Object {
public:
    enum class ConsoleLevel { Ordinary, Warning, Error, Fatal };

    virtual void log(const Value& message, const Value& context = {}) = 0;
    virtual void note(const Value& message, const Value& context = {}) = 0;
    virtual void warning(const Value& message, const Value& context = {}) = 0;
    virtual void error(const Value& message, const std::exception* exception = nullptr) = 0;
    virtual void alert(const Value& message, const Value& context = {}) = 0;
    virtual void inspect(const Value& value) = 0;

    // The console listens here.
    Signal<ConsoleLevel, std::string_view> printed;
    Signal<const Value&> inspected;
};

class Logger : public ILogger {
public:
    static void describe(Describe<Logger>& type);

    void log(const Value& message, const Value& context = {}) override;
    void note(const Value& message, const Value& context = {}) override;
    void warning(const Value& message, const Value& context = {}) override;
    void error(const Value& message, const std::exception* exception = nullptr) override;
    void alert(const Value& message, const Value& context = {}) override;
    void inspect(const Value& value) override;

private:
    void write(ConsoleLevel shownAs, LogLevel writtenAs, const Value& message, const Value& context);
};

/// Logs the errors that nothing else caught.
class LoggerManager : public Object {
public:
    static void describe(Describe<LoggerManager>& type);

    LoggerManager(NativeStage& nativeStage, ILogger& logger);

private:
    void onUncaught(std::string_view text);

    Weak<Engine> engine_;
    Weak<ILogger> logger_;
};

struct LoggerExtension : ExtensionOf<LoggerExtension> {
    void extend(IContext& context) override;
};

}
