#pragma once

#include "game/Prelude.h"

// How the items of a list or a reward come in, one after another.
namespace game::view {

/// How long after the first item the one at that index pops in.
constexpr double popInDelay(int index) {
    return index / 4.0;
}

/// Springs from unseen and half its size to scale 1.
Tween& popIn(DisplayObject& tile, int index, Juggler& clock);
/// The same, but only its height grows, by a tween that the row keeps for it.
Tween& popInRow(DisplayObject& row, int index, Tween& tween, Juggler& clock);

/// Fades the children in from the first, so many a second.
void fadeInChildren(const Container& box, double perSecond, Juggler& clock);

}
