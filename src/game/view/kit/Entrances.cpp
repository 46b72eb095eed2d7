/*
 * Brings elements in one after another, by a springy growth or a plain fade. Both go through
 * `reveal`, which hides the element at once and sets up its delayed tween, so nothing shows before
 * its turn.
 */
#include "game/view/kit/Entrances.h"

#include "stage/animation/Tween.h"
#include "stage/display/Container.h"

namespace game::view {

namespace {

constexpr double POP_SECONDS = 1, POP_START_SCALE = 0.5, FADE_SECONDS = 0.3;

Tween& reveal(Tween& tween, DisplayObject& object, double delay, double seconds, stage::animation::Easing easing) {
    object.setAlpha(0);
    return tween.reset(object, seconds, easing).fadeTo(1).delay(delay);
}

/// A tween of its own, in place of any that it had.
Tween& freshTween(DisplayObject& object, Juggler& clock) {
    // An older tween would go on changing the same properties. The new one's length of 0 is a
    // placeholder that `reveal` replaces.
    clock.removeTweens(object);
    return clock.tween(object, 0);
}

}

Tween& popIn(DisplayObject& tile, int index, Juggler& clock) {
    // Only the width is handled here; `popInRow` does the height, the fade and the start.
    tile.setScaleX(POP_START_SCALE);
    return popInRow(tile, index, freshTween(tile, clock), clock).scaleXTo(1);
}

Tween& popInRow(DisplayObject& row, int index, Tween& tween, Juggler& clock) {
    row.setVisible(true);
    row.setScaleY(POP_START_SCALE);
    return reveal(tween, row, popInDelay(index), POP_SECONDS, easing::easeOutElastic).scaleYTo(1).start(clock);
}

void fadeInChildren(const Container& box, double perSecond, Juggler& clock) {
    for (int i = 0; i < box.numChildren(); ++i) {
        DisplayObject& child = box.getChildAt(i);
        // At 10 per second, the child at index 3 starts after 0.3 seconds and is fully visible at
        // 0.6. The rate must be above zero.
        reveal(freshTween(child, clock), child, i / perSecond, FADE_SECONDS, easing::linear);
    }
}

}
