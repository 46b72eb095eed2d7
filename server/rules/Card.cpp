/*
 * Converts between levels and powers, grows table numbers by power, and holds the shapes in which
 * groups stand.
 */
#include "server/rules/Card.h"

#include <algorithm>
#include <array>

namespace server {

int Card::levelAt(int power) const {
    return std::clamp(power - headStart, 1, maxLevel);
}

int Card::scaled(int base, int level) const {
    constexpr double GROWTH_PER_POWER = 1.08;
    double value = base;
    // Power 1 keeps the base, and level 0 counts as level 1. A base of 100 at power 3 grows twice,
    // to 116.64, and rounds to 117.
    for (int step = 1; step < power(std::max(level, 1)); ++step)
        value *= GROWTH_PER_POWER;
    return static_cast<int>(std::lround(value));
}

const std::vector<Point>& formation(int count) {
    static const std::array<std::vector<Point>, MAX_GROUP + 1> FORMATIONS = {{
        {},
        {{0, 0}},
        {{-50, 0}, {50, 0}},
        {{-80, 0}, {0, 0}, {80, 0}},
        {{-50, -50}, {50, -50}, {-50, 50}, {50, 50}},
        {{-55, -55}, {55, -55}, {0, 0}, {-55, 55}, {55, 55}},
    }};
    // A count outside 0 to MAX_GROUP throws here.
    return FORMATIONS.at(count);
}

}
