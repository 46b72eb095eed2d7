#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// Nothing here depends on the locale.
inline namespace base {

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double Infinity = std::numeric_limits<double>::infinity();

/// The only way from a real to an integer: cuts the fraction and wraps to 32 bits. NaN and the infinities give 0.
std::uint32_t toUint(double value);
inline int toInt(double value) {
    return value > -2147483648.0 && value < 2147483648.0 ? static_cast<int>(value) : static_cast<int>(toUint(value));
}

/// The whole text as a decimal or "0x" number, white space around it allowed. Empty gives 0, anything else NaN.
double toNumber(std::string_view text);

/// The longest start of the text that reads as a decimal number; NaN when there is none.
double parseFloat(std::string_view text);

/// The longest start of the text that reads as a whole number; NaN when there is none. Radix 0 is 10, or 16 after "0x".
double parseInt(std::string_view text, int radix = 0);

/// The shortest text that reads back as the same value: "3", "0.1", "1e+21", "NaN".
std::string toText(double value);

std::string toFixed(double value, int decimals);

/// Lower case, without leading zeros.
std::string toHex(std::uint32_t value);

}
