#pragma once

#include "game/Prelude.h"

/// Lets a record have points, which come as objects with the keys "x" and "y". One that is missing is not a number;
/// use `std::optional` where it may be.
template <>
struct common::system::reflection::ValueTraits<stage::Point> {
    static const Class* type() { return &Class::builtIn(Class::BuiltIn::Map); }
    static Value toValue(stage::Point point) { return Value::map({{"x", point.x}, {"y", point.y}}); }
    static stage::Point fromValue(const Value& value) { return {value["x"].toNumber(), value["y"].toNumber()}; }
};
