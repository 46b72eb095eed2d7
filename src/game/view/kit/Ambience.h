#pragma once

#include "game/Prelude.h"

// Decorative particles, which cost nothing while nobody sees them.
namespace game::view {

/// Starts the emitter on the clock, or takes it off, where it freezes.
void setEmitting(DisplayObject& particles, bool emitting, Juggler& clock);
/// From now on it runs just while the view is on the stage.
void runWhileOnStage(DisplayObject& particles, DisplayObject& view, Juggler& clock);

}
