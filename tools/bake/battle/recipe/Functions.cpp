/*
 * Holds the functions and operators that expressions can call and finds them by name. The parser
 * checks the number of operands against `fewest` and `most`, so the functions index their values
 * without testing, and optional ones go through `numberOrZero`. A plain number travels as a vector
 * with three equal components and is read back from x.
 */
#include "bake/battle/recipe/Functions.h"

#include <fmt/format.h>

namespace bake::battle {

namespace {

using Values = std::span<const Value>;
// This also limits a quoted text, whose pieces become the operands of `join`.
constexpr std::size_t MANY = 64;

Value number(float value) {
    return Vec3(value);
}
float numberOrZero(Values values, std::size_t i) {
    return i < values.size() ? values[i].number() : 0;
}

// Without values the result is an empty text, which is how `""` is parsed.
Value join(Values values) {
    std::string text;
    for (const Value& value : values)
        text += value.string();
    return text;
}

/// The values after the first are spread evenly from 0 to 1; the first says where to read them.
Value keys(Values values) {
    // `keys(0.25, 0, 10, 20)` has 2 spans, so the place is 0.5, in span 0, and the result is 5. At
    // place 2 the span is held at 1, which reads the last value with a full share instead of
    // running past the end.
    const std::size_t spans = values.size() - 2;
    const float place = saturate(values[0].number()) * spans;
    const std::size_t span = std::min(static_cast<std::size_t>(place), spans - 1);
    return mix(values[span + 1].vector(), values[span + 2].vector(), place - span);
}

/// Counts from 0, and starts again after the last.
Value pick(Values values) {
    const int count = static_cast<int>(values.size()) - 1;
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again: -1 among three values gives 2, the last one.
    return values[1 + (static_cast<int>(std::floor(values[0].number())) % count + count) % count];
}

Value random(Values values) {
    // Inputs are rounded to sixteenths, so small rounding errors rarely change the result. A
    // missing input counts as 0, which makes `rand(1)` equal to `rand(1, 0)`.
    const auto key = [&](std::size_t i) { return static_cast<int>(std::lround(numberOrZero(values, i) * 16)); };
    return number(scatter(key(0), key(1), key(2)));
}

/// The point that lies so far away in the direction that `turn=0,0,degrees` faces.
Value around(Values values) {
    const float angle = radians(values[0].number()), radius = values[1].number();
    // With radius 2, 0 degrees gives (0, 2) and 90 degrees gives (-2, 0); the optional third value
    // is the height.
    return Vec3(-std::sin(angle) * radius, std::cos(angle) * radius, numberOrZero(values, 2));
}

// clang-format off
constexpr Function FUNCTIONS[] = {
    {"+", 2, 2, [](Values v) -> Value { return v[0].vector() + v[1].vector(); }},
    {"-", 2, 2, [](Values v) -> Value { return v[0].vector() - v[1].vector(); }},
    {"*", 2, 2, [](Values v) -> Value { return v[0].vector() * v[1].vector(); }},
    {"/", 2, 2, [](Values v) -> Value { return v[0].vector() / v[1].vector(); }},
    {"%", 2, 2, [](Values v) { return number(v[0].number() - v[1].number() * std::floor(v[0].number() / v[1].number())); }},
    {"<", 2, 2, [](Values v) { return number(v[0].number() < v[1].number()); }},
    {">", 2, 2, [](Values v) { return number(v[0].number() > v[1].number()); }},
    {"=", 2, 2, [](Values v) { return number(v[0].numbers == v[1].numbers && v[0].text == v[1].text); }},
    {".x", 1, 1, [](Values v) { return number(v[0].vector().x); }},
    {".y", 1, 1, [](Values v) { return number(v[0].vector().y); }},
    {".z", 1, 1, [](Values v) { return number(v[0].vector().z); }},
    {"vector", 2, 3, [](Values v) -> Value { return Vec3(v[0].number(), v[1].number(), numberOrZero(v, 2)); }},
    {"sin", 1, 1, [](Values v) { return number(std::sin(radians(v[0].number()))); }},
    {"cos", 1, 1, [](Values v) { return number(std::cos(radians(v[0].number()))); }},
    {"wave", 1, 1, [](Values v) { return number(std::sin(2 * PI * v[0].number())); }},
    {"abs", 1, 1, [](Values v) { return number(std::abs(v[0].number())); }},
    {"sqrt", 1, 1, [](Values v) { return number(std::sqrt(std::max(0.0f, v[0].number()))); }},
    {"floor", 1, 1, [](Values v) { return number(std::floor(v[0].number())); }},
    {"min", 2, 2, [](Values v) -> Value { return lowest(v[0].vector(), v[1].vector()); }},
    {"max", 2, 2, [](Values v) -> Value { return highest(v[0].vector(), v[1].vector()); }},
    {"mix", 3, 3, [](Values v) -> Value { return mix(v[0].vector(), v[1].vector(), v[2].vector()); }},
    {"when", 3, 3, [](Values v) { return v[v[0].number() != 0 ? 1 : 2]; }},
    {"padded", 1, 1, [](Values v) -> Value { return fmt::format("{:02g}", v[0].number()); }},
    {"around", 2, 3, around},
    {"rand", 1, 3, random},
    {"keys", 3, MANY, keys},
    {"pick", 2, MANY, pick},
    {"join", 0, MANY, join},
};
// clang-format on

}

// The pointer leads into a constant table and stays valid, so a parsed `Expression` can keep it
// and evaluation needs no lookup.
const Function* findFunction(std::string_view name) {
    for (const Function& function : FUNCTIONS) {
        if (function.name == name) return &function;
    }
    return nullptr;
}

}
