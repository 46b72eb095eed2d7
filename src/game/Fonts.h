/*
 * Names fonts through constants, so that a misspelt name does not compile.
 */
#pragma once

namespace game {

struct Fonts {
    using Name = const char*;

    static constexpr Name MAGIC24 = "magic24";
    static constexpr Name GameFont46 = "GameFont46";
    static constexpr Name GameFont46Stroke = "GameFont46Stroke";
    static constexpr Name GameFont72 = "GameFont72";
};

}
