/*
 * Reads numbers from text and writes them back. The `take` helpers cut what they recognise off the
 * front of a view, so a reader of the whole text has only to check that nothing remains, while the
 * readers of a prefix ignore the rest. NaN means that no digits were found, and it survives the
 * multiplication by the sign. Writing reduces a value to its significant digits and the place of
 * its point, then lays them out.
 */
#include "base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

inline namespace base {

namespace {

constexpr std::string_view BLANKS = " \t\n\v\f\r";

void skipBlanks(std::string_view& text) {
    // In a text of blanks alone the search gives `npos`, which `min` turns into the full length.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
}

bool take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

double takeSign(std::string_view& text) {
    if (take(text, "-")) return -1;
    take(text, "+");
    return 1;
}

bool takeHexPrefix(std::string_view& text) {
    return take(text, "0x") || take(text, "0X");
}

std::string_view takeDigits(std::string_view& text) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const int lower = c | 0x20;
    // Setting bit 0x20 folds upper case into lower, so 'F' gives 15. The 99 lies above any radix
    // that digits and letters can serve, and so ends a number.
    return lower >= 'a' && lower <= 'z' ? lower - 'a' + 10 : 99;
}

double takeWhole(std::string_view& text, int radix) {
    if (text.empty() || digitValue(text.front()) >= radix) return NaN;
    double value = 0;
    for (; !text.empty() && digitValue(text.front()) < radix; text.remove_prefix(1))
        value = value * radix + digitValue(text.front());
    return value;
}

double takeExponent(std::string_view& text) {
    // Works on a copy, so an "e" without digits is not consumed: "3em" reads as 3 and leaves "em".
    std::string_view rest = text;
    if (!take(rest, "e") && !take(rest, "E")) return 0;
    const double sign = takeSign(rest);
    const double exponent = takeWhole(rest, 10);
    if (std::isnan(exponent)) return 0;
    text = rest;
    // Capped so that `toInt` cannot wrap it: an exponent of 4294967296 would otherwise come out as
    // 0.
    return sign * std::min(exponent, 1e9);
}

double takeDecimal(std::string_view& text) {
    if (take(text, "Infinity")) return Infinity;
    const std::string_view whole = takeDigits(text);
    const std::string_view fraction = take(text, ".") ? takeDigits(text) : std::string_view();
    if (whole.empty() && fraction.empty()) return NaN;
    // Written without a point, the number means the same to strtod in every locale.
    const int exponent = toInt(takeExponent(text) - static_cast<double>(fraction.size()));
    // For "12.5e3" the parts are "12", "5" and 3 - 1 = 2, so strtod reads "125e2", which is 12500.
    return std::strtod(fmt::format("{}{}e{}", whole, fraction, exponent).c_str(), nullptr);
}

/// Lays out significant digits whose decimal point stands `point` places after the start of the first.
std::string placePoint(const std::string& digits, int point) {
    // The digits "125" give "1.25" for point 1, "12500" for 5, "0.00125" for -2 and "1.25e+21" for
    // 22.
    const int count = static_cast<int>(digits.size());
    if (point > 21 || point <= -6)
        return fmt::format("{}{}{}e{:+}", digits[0], count > 1 ? "." : "", digits.substr(1), point - 1);
    if (point >= count) return digits + std::string(point - count, '0');
    if (point > 0) return digits.substr(0, point) + "." + digits.substr(point);
    return "0." + std::string(-point, '0') + digits;
}

}

std::uint32_t toUint(double value) {
    if (!std::isfinite(value)) return 0;
    // `fmod` first brings the value within the range of the 64-bit cast, which would be undefined
    // for larger ones. The unsigned cast then wraps: 4294967297 gives 1 and -1 gives 4294967295.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(value, 4294967296.0)));
}

double toNumber(std::string_view text) {
    skipBlanks(text);
    if (text.empty()) return 0;
    const double sign = takeSign(text);
    const double value = takeHexPrefix(text) ? takeWhole(text, 16) : takeDecimal(text);
    skipBlanks(text);
    return text.empty() ? sign * value : NaN;
}

double parseFloat(std::string_view text) {
    skipBlanks(text);
    const double sign = takeSign(text);
    return sign * takeDecimal(text);
}

double parseInt(std::string_view text, int radix) {
    skipBlanks(text);
    const double sign = takeSign(text);
    // With any other radix the prefix stays, so "0x1F" in radix 10 reads as 0 and stops at the
    // "x".
    if ((radix == 0 || radix == 16) && takeHexPrefix(text)) radix = 16;
    return sign * takeWhole(text, radix == 0 ? 10 : radix);
}

std::string toText(double value) {
    if (std::isnan(value)) return "NaN";
    // Whole numbers in the range of int end here, negative zero included, which gives "0".
    if (value == toInt(value)) return std::to_string(toInt(value));
    if (value < 0) return "-" + toText(-value);
    if (std::isinf(value)) return "Infinity";

    const std::string shortest = fmt::format("{}", value);
    std::string_view rest = shortest;
    std::string digits(takeDigits(rest));
    int point = static_cast<int>(digits.size());
    if (take(rest, ".")) digits += takeDigits(rest);
    point += toInt(takeExponent(rest));
    // For 0.00125 the collected digits are "000125" with the point after 1; dropping three zeros
    // leaves "125" and moves the point to -2.
    const auto zeros = digits.find_first_not_of('0');
    return placePoint(digits.substr(zeros), point - static_cast<int>(zeros));
}

std::string toFixed(double value, int decimals) {
    return std::isfinite(value) ? fmt::format("{:.{}f}", value, decimals) : toText(value);
}

std::string toHex(std::uint32_t value) {
    return fmt::format("{:x}", value);
}

}
