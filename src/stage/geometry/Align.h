#pragma once

#include <string_view>

namespace stage::geometry {

enum class Align { Left, Center, Right, Top = Left, Bottom = Right };

/// Reads "left", "top", "center", "middle", "right" or "bottom"; anything else gives `otherwise`.
constexpr Align alignNamed(std::string_view name, Align otherwise = Align::Center) {
    if (name == "left" || name == "top") return Align::Left;
    if (name == "right" || name == "bottom") return Align::Right;
    return name == "center" || name == "middle" ? Align::Center : otherwise;
}

/// How much of the spare room comes before the thing aligned.
constexpr double alignOffset(Align align, double spare) {
    return align == Align::Left ? 0 : align == Align::Center ? spare / 2 : spare;
}

}
