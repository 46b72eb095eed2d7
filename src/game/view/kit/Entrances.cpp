#include "game/view/kit/Entrances.h"

#include "stage/animation/Tween.h"
#include "stage/display/Container.h"

namespace game::view {

namespace {

constexpr double POP_SECONDS = 1, POP_START_SCALE = 0.5, FADE_SECONDS = 0.3;

Tween& reveal(DisplayObject& object, double delay, double seconds, double (*easing)(double), Juggler& clock) {
    clock.removeTweens(object);
    object.setAlpha(0);
    return clock.tween(object, seconds, easing).fadeTo(1).delay(delay);
}

}

Tween& popIn(DisplayObject& tile, int index, Juggler& clock) {
    tile.setScaleX(POP_START_SCALE);
    return popInRow(tile, index, clock).scaleXTo(1);
}

Tween& popInRow(DisplayObject& row, int index, Juggler& clock) {
    row.setVisible(true);
    row.setScaleY(POP_START_SCALE);
    return reveal(row, popInDelay(index), POP_SECONDS, easing::easeOutElastic, clock).scaleYTo(1);
}

void fadeInChildren(const Container& box, double perSecond, Juggler& clock) {
    for (int i = 0; i < box.numChildren(); ++i)
        reveal(box.getChildAt(i), i / perSecond, FADE_SECONDS, easing::linear, clock);
}

}
