#pragma once

#include "base/Value.h"

inline namespace base {

/// Raises a `SyntaxError` for broken JSON, bad UTF-8 or more than 256 levels of nesting. The error never quotes the
/// text.
Value parseJson(std::string_view text);

/// Compact, with keys in their order. Absent entries are left out; NaN, the infinities and objects are written as null.
std::string toJson(const Value& value);

}
