/*
 * Computes the easing curves that tweens use and finds them by name. `easeOut` and `easeOutBack`
 * are their ease-in partners turned half round, as 1 - f(1 - p). `named` and `registerCurve` share
 * one table, which is filled with the built-in curves on first use.
 */
#include "stage/animation/Easing.h"

#include "base/Errors.h"

#include <cmath>
#include <map>
#include <numbers>

#include <string>

namespace stage::animation::easing {
namespace {

// Makes easeInBack dip to about -0.1 near progress 0.42 before it rises.
constexpr double BACK_OVERSHOOT = 1.70158;
constexpr double ELASTIC_PERIOD = 0.3;

/// Curves are pure functions, so every client in the process may share the table.
std::map<std::string, Easing, std::less<>>& curves() {
    static std::map<std::string, Easing, std::less<>> table{
        {"linear", linear},
        {"easeIn", easeIn},
        {"easeOut", easeOut},
        {"easeInOut", easeInOut},
        {"easeInBack", easeInBack},
        {"easeOutBack", easeOutBack},
        {"easeOutBounce", easeOutBounce},
        {"easeOutElastic", easeOutElastic},
    };
    return table;
}

}

double linear(double progress) {
    return progress;
}

double easeIn(double progress) {
    return progress * progress * progress;
}

double easeOut(double progress) {
    return 1 - easeIn(1 - progress);
}

// Two cubic halves that meet at 0.5: progress 0.25 gives 0.0625, and 0.75 gives 0.9375.
double easeInOut(double progress) {
    return progress < 0.5 ? easeIn(2 * progress) / 2 : (1 + easeOut(2 * progress - 1)) / 2;
}

double easeInBack(double progress) {
    return progress * progress * ((BACK_OVERSHOOT + 1) * progress - BACK_OVERSHOOT);
}

double easeOutBack(double progress) {
    return 1 - easeInBack(1 - progress);
}

double easeOutBounce(double progress) {
    // A fall and three hops, all parabolas of one steepness, on a time axis 2.75 long.
    struct Arc {
        double end, apex, height;
    };
    // Neighbouring arcs meet at value 1. Progress 0.5 is time 1.375, in the second arc: 0.125
    // squared + 0.75 = 0.765625.
    constexpr Arc ARCS[] = {{1, 0, 1}, {2, 1.5, 0.25}, {2.5, 2.25, 0.0625}, {2.75, 2.625, 0.015625}};
    const double time = progress * 2.75;
    for (const Arc& arc : ARCS) {
        if (time < arc.end) return (time - arc.apex) * (time - arc.apex) + 1 - arc.height;
    }
    return 1;
}

double easeOutElastic(double progress) {
    // Without this, progress 1 would give about 1.0005, as the sine is 0.5 there.
    if (progress == 0 || progress == 1) return progress;
    const double swing = std::sin((progress - ELASTIC_PERIOD / 4) * 2 * std::numbers::pi / ELASTIC_PERIOD);
    return 1 + std::pow(2, -10 * progress) * swing;
}

Easing named(std::string_view name) {
    const auto found = curves().find(name);
    if (found == curves().end()) throw ArgumentError("Unknown easing: " + std::string(name));
    return found->second;
}

// Replaces a curve of the same name, even a built-in one. A function that `named` already handed
// out stays as it was.
void registerCurve(std::string_view name, Easing curve) {
    curves().insert_or_assign(std::string(name), curve);
}

}
