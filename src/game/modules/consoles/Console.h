#pragma once

#include "game/modules/logs/Logger.h"

#include <deque>

namespace game::modules {

/// The developer console without its panel: the log's last lines, the slash commands and the inspector.
class Console : public Object {
public:
    using Level = ILogger::ConsoleLevel;

    /// The panel's looks. The large one magnifies it on tall screens, so that its lines stay readable on a phone.
    enum class Style { Plain, Large };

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
    /// Runs "/name argument"; a plain word inspects that member of the scope. What goes wrong is printed.
    void execute(std::string_view commandLine);

    const std::deque<Line>& lines() const { return lines_; }
    const std::vector<std::string>& history() const { return history_; }

    // The settings, all off until the root context is configured.
    Style style = Style::Plain;
    /// While shown, it is raised back over whatever else the native stage is given.
    bool alwaysOnTop = false;
    /// Whether typed commands run at all, from the panel or from a remote viewer.
    bool commandLineAllowed = false;
    /// Tab completes a command, and the hints list those that match.
    bool commandLineAutoCompletion = false;
    /// An inspection makes the inspected value the scope, whose members a plain word then names.
    bool commandLineAutoScope = false;
    bool lineNumbers = false, timeStamps = false;
    /// Whether the panel shows its command line.
    bool commandLine = false;

    Signal<const Line&> printed;

private:
    void show(const std::string& name, const Value& value);
    void inspectInScope(const std::string& member);

    /// What the last inspection showed.
    Value scope_;
    std::deque<Line> lines_;
    std::vector<Command> commands_;
    std::vector<std::string> history_;
    int count_ = 0;
};

}
