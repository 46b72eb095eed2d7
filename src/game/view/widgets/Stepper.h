#pragma once

#include "game/view/kit/Elements.h"

namespace game::view {

/// A number in "valueLabel" between "buttonLeft" and "buttonRight". A button is grey at its end of the range. Its
/// owner wires the buttons and calls `step`, which dispatches "change", also for a step that the range has stopped.
class Stepper : public EventDispatcher {
public:
    struct Range {
        int min, max, step = 1;
    };

    /// It starts at the minimum.
    Stepper(Elements box, Range range);

    int value() const { return value_; }
    /// Takes the nearest value in the range.
    void setValue(int value);
    /// One step down (-1) or up (+1).
    void step(int direction);

private:
    Elements ui_;
    Range range_;
    int value_ = 0;
};

}
