#pragma once

#include "game/utils/Math2.h"

namespace game::view {

/// The canvas on which every layout is drawn. It is scaled to the stage's height, so a narrow phone shows only the
/// middle `minContentWidth` of it.
struct Content {
    static constexpr double globalScale = 1;
    static constexpr double contentWidth = 1536, contentHeight = 2048;
    /// Of the battle's layers.
    static constexpr double drawWidth = 1536, drawHeight = 2048;
    static constexpr double minContentWidth = 1080;
    static constexpr double cardWidth = 280, cardHeight = 411;

    static double round(double value) { return roundHalfUp(value); }
    static double scale(double value) { return round(value * globalScale); }

    /// The widths play no part.
    static double calculateScale(double, double sourceHeight, double, double targetHeight) {
        return targetHeight / sourceHeight;
    }
};

}
