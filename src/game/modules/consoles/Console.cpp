/*
 * Keeps the console's lines, runs typed commands and prints the members of values. Whatever is
 * shown ends up in print, which stores the line and then signals it to listeners. Typed text goes
 * either to a registered command or, as a plain word, to a member of the value last taken as
 * scope.
 */
#include "game/modules/consoles/Console.h"

#include "common/system/utils/ObjectUtils.h"
#include "game/application/Environment.h"
#include "game/modules/net/Credentials.h"
#include "host/Clock.h"

namespace game::modules {

namespace {

constexpr std::size_t MOST_LINES = 2000;
/// Three levels of members.
constexpr int INSPECTED_INDENT = 15;

}

void Console::print(Level level, std::string_view text) {
    if (lines_.size() == MOST_LINES) lines_.pop_front();
    printed(Line(lines_.emplace_back(Line{++count_, currentHost().clock().now(), level, std::string(text)})));
}

void Console::inspect(const Value& value) {
    show("", value);
}

void Console::show(const std::string& name, const Value& value) {
    if (commandLineAutoScope) scope_ = value;
    // Named, so that a credential's value stands after its name, where the mask finds it.
    const std::string dump = name + common::system::utils::ObjectUtils::toString(value, INSPECTED_INDENT);
    for (const std::string& line : StringUtil::split(dump, "\n"))
        print(Level::Ordinary, maskCredentialsInText(line));
}

std::vector<const Console::Command*> Console::completions(std::string_view start) const {
    std::vector<const Command*> matching;
    for (const Command& command : commands_)
        if (("/" + command.name).starts_with(start)) matching.push_back(&command);
    return matching;
}

void Console::execute(std::string_view typed) {
    if (!commandLineAllowed) return error("the command line is not allowed");
    // "/item 1 10" splits into the word "/item" and the argument "1 10". Without a space the word
    // is the whole line, and the min keeps the start of the argument within the string, giving an
    // empty one.
    const std::string line = StringUtil::trimLeft(typed), word = line.substr(0, line.find(' '));
    const std::string argument = line.substr(std::min(line.size(), word.size() + 1));
    // Only a lone word is looked up in the scope; any text after it, even a space, sends it on to
    // the command search.
    if (!word.starts_with('/') && !scope_.isNone() && line == word) return inspectInScope(word);
    const auto found =
        std::find_if(commands_.begin(), commands_.end(), [&](auto& each) { return "/" + each.name == word; });
    // The argument of a mistyped command may be a credential too.
    if (found == commands_.end()) return error("no such command: " + maskCredentialsInText(word));

    // The mask changes only what is recorded and echoed, while the command still receives the
    // argument as typed. Trimming removes the space left by an empty argument.
    history_.push_back(StringUtil::trimRight(word + " " + (found->mask ? found->mask(argument) : argument)));
    print(Level::Ordinary, "> " + history_.back());
    try {
        // A command that throws a standard exception ends as an error line and does not take the
        // caller down.
        found->run(argument);
    } catch (const std::exception& failure) {
        error(failure.what());
    }
}

void Console::inspectInScope(const std::string& member) {
    history_.push_back(member);
    print(Level::Ordinary, "> " + member);
    const Value found = common::system::utils::readMember(scope_, member);
    if (found.isNone()) return error("no such member: " + member);
    show(member + " = ", found);
}

}
