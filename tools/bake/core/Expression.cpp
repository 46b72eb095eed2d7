/*
 * Fills in templates: substitute looks for braces and hands what is not a variable's name to
 * Calculator, which works it out by recursive descent. There sum calls product and product calls
 * factor, so * binds tighter than +, and factor calls sum again for brackets. Each step removes
 * what it has read from the front of rest_, so the calls must follow the order of the text.
 */
#include "bake/core/Expression.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace bake {

namespace {

class Calculator {
public:
    Calculator(std::string_view text, const Variables& variables) : whole_(text), rest_(text), variables_(variables) {}

    double evaluate() {
        const double value = sum();
        // Left-over text, as in "1 2", and a division by zero both end up here.
        if (!rest_.empty() || !std::isfinite(value)) fail();
        return value;
    }

private:
    double sum() {
        // Looping groups the terms from the left: 8 - 2 - 1 is 5, not 7.
        for (double value = product();;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take('*'))
                value *= factor();
            else if (take('/'))
                value /= factor();
            else if (take('%'))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double factor() {
        if (take('-')) return -factor();
        if (take('(')) {
            const double value = sum();
            if (!take(')')) fail();
            return value;
        }
        const std::string_view word = rest_.substr(0, rest_.find_first_of(" +-*/%()"));
        if (word.empty()) fail();
        rest_.remove_prefix(word.size());
        // Words such as inf and nan start with a letter and so count as variables.
        if (!std::isalpha(static_cast<unsigned char>(word.front()))) return parseNumber(word);
        const auto variable = variables_.find(word);
        if (variable == variables_.end()) throw std::runtime_error(fmt::format("unknown parameter \"{}\"", word));
        return parseNumber(variable->second);
    }

    // Spaces go even when the sign does not match, so the word in factor never starts with one.
    bool take(char sign) {
        while (rest_.starts_with(' '))
            rest_.remove_prefix(1);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    [[noreturn]] void fail() const { throw std::runtime_error(fmt::format("cannot work out {{{}}}", whole_)); }

    std::string_view whole_;
    std::string_view rest_;
    const Variables& variables_;
};

}

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (std::size_t open; (open = text.find('{')) != text.npos;) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos) throw std::runtime_error(fmt::format("no closing brace in \"{}\"", text));
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        const auto variable = variables.find(inside);
        result += text.substr(0, open);
        // An exact name wins over a sum, so "a-b" can be a variable, and its text need not be a
        // number.
        result +=
            variable != variables.end() ? variable->second : formatNumber(Calculator(inside, variables).evaluate());
        text.remove_prefix(close + 1);
    }
    return result += text;
}

double parseNumber(std::string_view text) {
    const std::string terminated(text);
    char* end = nullptr;
    const double value = std::strtod(terminated.c_str(), &end);
    // strtod would turn an empty text into 0, hence the separate test.
    if (text.empty() || *end != '\0' || !std::isfinite(value))
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    return value;
}

std::string formatNumber(double value) {
    // Adding 0.0 drops the sign of a negative zero: -0.000001 rounds to -0 and prints as 0.
    return fmt::format("{:.10g}", std::round(value * 1e5) / 1e5 + 0.0);
}

}
