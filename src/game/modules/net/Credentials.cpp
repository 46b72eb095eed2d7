/*
 * Replaces credentials in values and in request text with a fixed mask. `holdsCredentials` decides
 * whether there is anything to hide, and `maskCredentials` rebuilds just the branches where there
 * is. The text form goes through the same pair when it parses as JSON.
 */
#include "game/modules/net/Credentials.h"

#include "base/Errors.h"
#include "base/Json.h"

#include <algorithm>

namespace game::modules {

namespace {

constexpr std::string_view NAMES[] = {"authKey", "deviceId"};

bool isCredential(std::string_view key) {
    return std::find(std::begin(NAMES), std::end(NAMES), key) != std::end(NAMES);
}

// Searches to any depth and goes by the key alone, whatever its value is.
bool holdsCredentials(const Value& value) {
    if (value.isArray()) return std::any_of(value.elements().begin(), value.elements().end(), holdsCredentials);
    return value.isMap() && std::any_of(value.entries().begin(), value.entries().end(), [](const Value::Entry& entry) {
               return isCredential(entry.first) || holdsCredentials(entry.second);
           });
}

}

Value maskCredentials(const Value& value) {
    if (!holdsCredentials(value)) return value;
    Value masked;
    for (const Value& element : value.elements())
        masked.push(maskCredentials(element));
    for (const auto& [key, entry] : value.entries())
        masked.set(key, isCredential(key) ? CREDENTIAL_MASK : maskCredentials(entry));
    return masked;
}

std::string maskCredentialsInText(std::string_view text) {
    try {
        // JSON without such a key goes on to the text search below, which still finds a name
        // inside a string.
        if (const Value decoded = parseJson(text); holdsCredentials(decoded)) return toJson(maskCredentials(decoded));
    } catch (const SyntaxError&) {
    }
    // Each name cuts at its first occurrence: "deviceId=5&authKey=7" ends as "deviceId********".
    std::string masked(text);
    for (const std::string_view name : NAMES)
        if (const std::size_t at = masked.find(name); at != masked.npos)
            masked.replace(at + name.size(), masked.npos, CREDENTIAL_MASK);
    return masked;
}

}
