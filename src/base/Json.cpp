/*
 * Translates between JSON text and `Value` trees. Reading lets Boost.JSON build its own tree in
 * temporary memory and then converts that recursively; writing walks the `Value` and appends to a
 * single string, leaving only the quoting of text to the library.
 */
#include "base/Json.h"

#include "base/Errors.h"
#include "base/Numbers.h"
#include "base/Unicode.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <cmath>

inline namespace base {

namespace {

namespace json = boost::json;

// `convert` calls itself once per level, so this limit on the parser also bounds the stack that
// the conversion uses.
constexpr std::size_t MAX_DEPTH = 256;

Value convert(const json::value& source) {
    switch (source.kind()) {
    case json::kind::null: return nullptr;
    case json::kind::bool_: return source.get_bool();
    case json::kind::int64: return source.get_int64();
    case json::kind::uint64: return source.get_uint64();
    case json::kind::double_: return source.get_double();
    case json::kind::string: return std::string_view(source.get_string());
    case json::kind::array: {
        Value::Array elements;
        elements.reserve(source.get_array().size());
        for (const json::value& element : source.get_array())
            elements.push_back(convert(element));
        return Value::array(std::move(elements));
    }
    // Leaves the switch instead of returning, so the code below it runs for objects only.
    case json::kind::object: break;
    }
    Value::Map entries;
    entries.reserve(source.get_object().size());
    for (const json::key_value_pair& entry : source.get_object())
        entries.emplace_back(std::string_view(entry.key()), convert(entry.value()));
    return Value::map(std::move(entries));
}

std::string quoted(std::string_view text) {
    return json::serialize(json::string_view(validUtf8(text)));
}

/// Numbers are ours to write: the library would give 0.1 as 1E-1.
void write(const Value& value, std::string& out) {
    // Empty for the first item; each `std::exchange` hands out the current separator and leaves a
    // comma for the next.
    const char* separator = "";
    if (value.isText()) {
        out += quoted(value.text());
    } else if (value.isBoolean() || (value.isNumber() && std::isfinite(value.toNumber()))) {
        out += value.toString();
    } else if (value.isArray()) {
        out += '[';
        // Elements are not skipped as absent map entries are: what has no JSON form becomes null,
        // and those after it keep their index.
        for (const Value& element : value.elements()) {
            out += std::exchange(separator, ",");
            write(element, out);
        }
        out += ']';
    } else if (value.isMap()) {
        out += '{';
        for (const auto& [key, entry] : value.entries()) {
            // Must come before the separator is taken, or a left-out entry would leave a stray
            // comma: an absent `a` followed by `b` gives {"b":...}.
            if (entry.isAbsent()) continue;
            out += std::exchange(separator, ",") + quoted(key) + ':';
            write(entry, out);
        }
        out += '}';
    } else {
        out += "null";
    }
}

}

Value parseJson(std::string_view text) {
    unsigned char firstBlock[8192];
    // Takes from the stack block first and from the heap once its 8192 bytes are used up. It has
    // to be declared before `parsed`, whose nodes live in it and which must be destroyed first.
    json::monotonic_resource memory(firstBlock);
    json::parse_options options;
    options.max_depth = MAX_DEPTH;
    json::error_code error;
    const json::value parsed = json::parse(json::string_view(text.data(), text.size()), error, &memory, options);
    if (error) throw SyntaxError("invalid JSON: " + error.message());
    return convert(parsed);
}

std::string toJson(const Value& value) {
    std::string out;
    write(value, out);
    return out;
}

}
