#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each "{name}" with the variable's text, and each "{sum}" of numbers, variables, + - * / % and
/// brackets with its value. Throws on an unknown variable or a malformed sum.
std::string substitute(std::string_view text, const Variables& variables);

/// Throws unless the whole text is a decimal number.
double parseNumber(std::string_view text);

/// The shortest form, to five decimals.
std::string formatNumber(double value);

}
