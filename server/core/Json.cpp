/*
 * Parses JSON text and reads its plain values, strictly by type. Every refusal is a ShapeError, to
 * which the templates in the header add the place. A reader assigns only after its checks, so a
 * refused value leaves the target as it was.
 */
#include "server/core/Json.h"

#include <cmath>

namespace server {

namespace {

/// Takes 3.0 as 3: a client may hold all its numbers as reals.
template <class Integer>
Integer wholeNumber(const Json& json) {
    // The lowest value is a power of two and exact as a double, unlike the highest 64-bit one. For
    // int the range runs from -2147483648 up to, but not including, 2147483648.
    constexpr double LIMIT = -static_cast<double>(std::numeric_limits<Integer>::min());
    double number = 0;
    readJson(json, number);
    if (number != std::trunc(number) || number < -LIMIT || number >= LIMIT) throw ShapeError("expected a whole number");
    return static_cast<Integer>(number);
}

}

Json parseJson(std::string_view text) {
    boost::json::parse_options options;
    options.allow_comments = true;
    boost::json::error_code error;
    Json json = boost::json::parse(text, error, {}, options);
    if (error) throw ShapeError("not JSON: " + error.message());
    return json;
}

void readJson(const Json& json, bool& value) {
    if (!json.is_bool()) throw ShapeError("expected true or false");
    value = json.get_bool();
}

void readJson(const Json& json, int& value) {
    value = wholeNumber<int>(json);
}

void readJson(const Json& json, std::int64_t& value) {
    value = wholeNumber<std::int64_t>(json);
}

void readJson(const Json& json, double& value) {
    if (!json.is_number() || !std::isfinite(json.to_number<double>())) throw ShapeError("expected a number");
    value = json.to_number<double>();
}

void readJson(const Json& json, std::string& value) {
    if (!json.is_string()) throw ShapeError("expected a text");
    value = json.get_string();
}

}
