#pragma once

#include "game/locations/Fwd.h"

namespace game::locations {

/// The way of something thrown: straight over the ground and in an arc above it, then a wait where it came down.
struct Flight {
    enum class Phase { Flying, Arriving, Waiting, Over };

    Point start;
    /// Cells a second. At 0 or less it arrives at once.
    double speed = 0;
    // Canvas units.
    double startHeight = 0, endHeight = 0, arcHeight = 0;
    double disposeDelay = 0;
    bool arrived = false;

    /// Moves the object and tells its animation. `Arriving` comes once, and leaves it where it was, paused.
    Phase advance(LocationObject& object, Point target, double time);
};

}
