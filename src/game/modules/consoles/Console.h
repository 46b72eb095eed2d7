#pragma once

#include "game/modules/logs/Logger.h"

#include <deque>

namespace game::modules {

/// The developer console without its panel: the log's last lines, the slash commands and the inspector.
class Console : public Object {
public:
    using Level = ILogger::ConsoleLevel;

    struct Line {
        int number;
        /// Milliseconds since the start.
        double time;
        Level level;
        std::string text;
    };

    struct Command {
        std::string name, description;
        /// Takes all the text after the name.
        Listener<const std::string&> run;
        /// For an argument that holds a credential: what the echo and the history show of it.
        std::string (*mask)(std::string_view argument) = nullptr;
    };

    void print(Level level, std::string_view text);
    void error(std::string_view text) { print(Level::Error, text); }
    /// Prints the value's members, with credentials masked.
    void inspect(const Value& value);

    void addSlashCommand(Command command) { commands_.push_back(std::move(command)); }
    /// Those whose name, with its slash, begins so.
    std::vector<const Command*> completions(std::string_view start) const;
    /// Runs "/name argument". What goes wrong is printed.
    void execute(std::string_view commandLine);

    const std::deque<Line>& lines() const { return lines_; }
    const std::vector<std::string>& history() const { return history_; }

    bool lineNumbers = false, timeStamps = false;
    Signal<const Line&> printed;

private:
    std::deque<Line> lines_;
    std::vector<Command> commands_;
    std::vector<std::string> history_;
    int count_ = 0;
};

}
