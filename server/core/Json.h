/*
 * Converts between C++ values and JSON, choosing by type at compile time: described structs become
 * objects, containers lists, optionals null or their value, and enumerations names. toJson builds
 * a document, appendJson writes text directly, and readJson goes the other way through readRecord,
 * readList and readName. All of them call themselves for nested values, so a new struct or
 * enumeration needs only its JSON_FIELDS or JSON_NAMES. While reading, readJsonAt puts each key or
 * index in front of an error on its way out.
 */
#pragma once

#include "server/core/Described.h"

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/json.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

using Json = boost::json::value;
using JsonObject = boost::json::object;
using JsonArray = boost::json::array;

/// JSON that does not have the shape asked for. The message leads to the place: "cards: 3: hp: expected a number".
struct ShapeError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Comments are allowed, for the sake of the tables.
Json parseJson(std::string_view text);

// The value must be a listed enumerator: for any other the name stays empty and `at` throws
// std::out_of_range. The first letter must be a capital, since it is shifted by a fixed distance:
// `Lightning` gives "lightning".
template <class Enum>
std::string nameOf(Enum value) {
    std::string name;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto enumerator) {
        if (enumerator.value == value) name = enumerator.name;
    });
    name.at(0) += 'a' - 'A';
    return name;
}

template <class T>
concept JsonRecord = boost::describe::has_describe_members<T>::value;

// std::string can be iterated too, so it is excluded by name; otherwise a text would be written as
// a list of characters.
template <class T>
concept JsonList = !std::is_same_v<T, std::string> && requires(T list) {
    list.begin();
};

// For a type without a value_type this is simply false, not an error.
template <class T>
concept JsonOptional = std::is_same_v<T, std::optional<typename T::value_type>>;

// Calls `visit` once for each listed public field, in the order of JSON_FIELDS. Every descriptor
// has a type of its own, so `visit` must be generic, and it cannot end the loop early.
template <JsonRecord T, class Visit>
void forEachField(Visit visit) {
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(visit);
}

template <class Items, class Convert>
JsonArray jsonList(const Items& items, Convert convert) {
    JsonArray list;
    for (const auto& item : items)
        list.emplace_back(convert(item));
    return list;
}

template <class T>
Json toJson(const T& value) {
    if constexpr (JsonRecord<T>) {
        JsonObject object;
        forEachField<T>([&](auto field) { object.emplace(field.name, toJson(value.*field.pointer)); });
        return object;
    } else if constexpr (JsonList<T>) {
        return jsonList(value, [](const auto& item) { return toJson(item); });
    } else if constexpr (JsonOptional<T>) {
        return value ? toJson(*value) : Json();
    } else if constexpr (std::is_enum_v<T>) {
        // Enumerations must be caught before the last branch, which passes the value to Json as it
        // is.
        return Json(nameOf(value));
    } else {
        return Json(value);
    }
}

/// A list in JSON, with each item written by `append(text, item)`.
template <class Items, class Append>
void appendList(std::string& text, const Items& items, Append append) {
    text += '[';
    bool first = true;
    for (const auto& item : items) {
        if (!std::exchange(first, false)) text += ',';
        append(text, item);
    }
    text += ']';
}

/// The text of `toJson(value)`, written on to the end of `text` with no document in between: for long lists.
template <class T>
void appendJson(std::string& text, const T& value) {
    if constexpr (JsonRecord<T>) {
        // Holds what goes before the next field: the brace once, then commas. Coords of 3 and 4
        // become {"x":3,"y":4}. If there was no field it still holds the brace, which is then
        // written after the loop.
        char before = '{';
        forEachField<T>([&](auto field) {
            text += std::exchange(before, ',');
            text += '"';
            // Field names are C++ identifiers, so they need no escaping.
            text += field.name;
            text += "\":";
            appendJson(text, value.*field.pointer);
        });
        if (before == '{') text += before;
        text += '}';
    } else if constexpr (JsonList<T>) {
        appendList(text, value, [](std::string& text, const auto& item) { appendJson(text, item); });
    } else if constexpr (JsonOptional<T>) {
        // The cast to void gives both arms of the conditional the same type.
        value ? appendJson(text, *value) : void(text += "null");
    } else if constexpr (std::is_same_v<T, bool>) {
        // bool is an integral type as well, so it must be tested first, or it would come out as 1
        // or 0.
        text += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
        text += std::to_string(value);
    } else {
        // Texts, reals and enumerations go through the library, which does the escaping and the
        // number format.
        text += boost::json::serialize(toJson(value));
    }
}

// These must be declared before the templates that call them: for a type such as int or
// std::string, a later declaration would not be found. On an equal match they win over the
// template below.
void readJson(const Json& json, bool& value);
void readJson(const Json& json, int& value);
void readJson(const Json& json, std::int64_t& value);
void readJson(const Json& json, double& value);
void readJson(const Json& json, std::string& value);

// Declared early because the helpers below call it for nested values and it calls them.
template <class T>
void readJson(const Json& json, T& value);

/// As `readJson`, with `place` put in front of an error's message.
template <class T>
void readJsonAt(std::string_view place, const Json& json, T& value) {
    try {
        readJson(json, value);
    } catch (const ShapeError& error) {
        throw ShapeError(std::string(place) + ": " + error.what());
    }
}

/// A missing key leaves its field as it is, so old saves gain new fields; an unknown key is an error, so neither a
/// misspelt table nor a newer save is half read.
template <class T>
void readRecord(const Json& json, T& record) {
    if (!json.is_object()) throw ShapeError("expected an object");
    for (const auto& entry : json.get_object()) {
        bool known = false;
        forEachField<T>([&](auto field) {
            // The loop over fields cannot be broken off, so the remaining ones are skipped here.
            if (known || entry.key() != field.name) return;
            known = true;
            readJsonAt(field.name, entry.value(), record.*field.pointer);
        });
        if (!known) throw ShapeError("unknown key " + std::string(entry.key()));
    }
}

template <class T>
void readList(const Json& json, T& list) {
    if (!json.is_array()) throw ShapeError("expected a list");
    const JsonArray& items = json.get_array();
    // A list that can be resized is replaced by fresh items, so a key missing from an item gets
    // its default and not the value of an old item. A fixed array keeps its items and must match
    // in length: two contenders need exactly two entries.
    if constexpr (requires { list.resize(0); }) list = T(items.size());
    if (list.size() != items.size()) throw ShapeError("expected a list of " + std::to_string(list.size()));
    for (std::size_t index = 0; index < items.size(); ++index)
        readJsonAt(std::to_string(index), items[index], list[index]);
}

// Compares with the same names that nameOf writes, so the capital form is refused.
template <class Enum>
void readName(const Json& json, Enum& value) {
    std::string name;
    readJson(json, name);
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto enumerator) {
        if (nameOf(enumerator.value) == name) value = enumerator.value;
    });
    // Without a match the value is unchanged, and its name then differs from the one asked for.
    if (nameOf(value) != name) throw ShapeError("unknown name " + name);
}

template <class T>
void readJson(const Json& json, T& value) {
    if constexpr (JsonRecord<T>) {
        readRecord(json, value);
    } else if constexpr (JsonList<T>) {
        readList(json, value);
    } else if constexpr (JsonOptional<T>) {
        // null empties the optional, whereas a missing key never gets here and leaves it alone.
        // Any other value is read into a newly made one, not over the old.
        value.reset();
        if (!json.is_null()) readJson(json, value.emplace());
    } else {
        readName(json, value);
    }
}

}
