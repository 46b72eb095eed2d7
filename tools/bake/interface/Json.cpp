/*
 * Builds JSON by joining texts; array and object insert their values unchanged, so a text must
 * pass through string first.
 */
#include "bake/interface/Json.h"

#include <fmt/format.h>

namespace bake::json {

std::string string(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') quoted += '\\';
        if (static_cast<unsigned char>(letter) < ' ')
            quoted += fmt::format("\\u{:04x}", letter);
        else
            quoted += letter;
    }
    return quoted + '"';
}

std::string array(const std::vector<std::string>& items) {
    return fmt::format("[{}]", fmt::join(items, ","));
}

std::string object(const Members& members) {
    std::vector<std::string> items;
    // Members is a sorted map, so the same input gives the same bytes.
    for (const auto& [key, value] : members)
        items.push_back(string(key) + ':' + value);
    return fmt::format("{{{}}}", fmt::join(items, ","));
}

}
