/*
 * Keeps a number within a range and redraws its label and both buttons on each change.
 */
#include "game/view/widgets/Stepper.h"

namespace game::view {

Stepper::Stepper(Elements box, Range range) : ui_(std::move(box)), range_(range) {
    setValue(range.min);
}

void Stepper::setValue(int value) {
    // `std::clamp` needs min <= max. In a range of 1 to 10, 13 becomes 10.
    value_ = std::clamp(value, range_.min, range_.max);
    ui_.setText("valueLabel", value_);
    ui_["buttonLeft"].setSaturated(value_ > range_.min);
    ui_["buttonRight"].setSaturated(value_ < range_.max);
}

void Stepper::step(int direction) {
    setValue(value_ + direction * range_.step);
    dispatchEventWith(Event::CHANGE);
}

}
