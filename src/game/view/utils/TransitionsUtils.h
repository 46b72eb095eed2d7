#pragma once

#include "game/Prelude.h"
#include "stage/animation/Easing.h"

namespace game::view {

/// The curves of a star's flight to the crown chest.
struct TransitionsUtils {
    static constexpr std::string_view ANIMATION_STAR_X = "starAnimX", ANIMATION_STAR_Y = "starAnimY";

    /// After this a tween may name either curve.
    static void registerAll() {
        easing::registerCurve(ANIMATION_STAR_X, starAnimX);
        easing::registerCurve(ANIMATION_STAR_Y, starAnimY);
    }

private:
    /// Swings far back before it shoots to its end.
    static double starAnimX(double progress) { return bezier(progress, -6.84, 2.5); }
    static double starAnimY(double progress) { return bezier(progress, 0.3, 0.7); }

    static double bezier(double t, double first, double second) {
        return 3 * (1 - t) * t * ((1 - t) * first + t * second) + t * t * t;
    }
};

}
