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
    const std::string dump = common::system::utils::ObjectUtils::toString(value, INSPECTED_INDENT);
    for (const std::string& line : StringUtil::split(dump, "\n"))
        print(Level::Ordinary, maskCredentialsInText(line));
}

std::vector<const Console::Command*> Console::completions(std::string_view start) const {
    std::vector<const Command*> matching;
    for (const Command& command : commands_)
        if (("/" + command.name).starts_with(start)) matching.push_back(&command);
    return matching;
}

void Console::execute(std::string_view commandLine) {
    const std::string line = StringUtil::trimLeft(commandLine), word = line.substr(0, line.find(' '));
    const std::string argument = line.substr(std::min(line.size(), word.size() + 1));
    const auto found =
        std::find_if(commands_.begin(), commands_.end(), [&](auto& each) { return "/" + each.name == word; });
    // The argument of a mistyped command may be a credential too.
    if (found == commands_.end()) return error("no such command: " + maskCredentialsInText(word));

    history_.push_back(StringUtil::trimRight(word + " " + (found->mask ? found->mask(argument) : argument)));
    print(Level::Ordinary, "> " + history_.back());
    try {
        found->run(argument);
    } catch (const std::exception& failure) {
        error(failure.what());
    }
}

}
