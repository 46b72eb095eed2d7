#include "game/view/widgets/Stepper.h"

namespace game::view {

Stepper::Stepper(Elements box, Range range, const std::optional<ButtonOptions>& buttons)
    : ui_(std::move(box)), range_(range) {
    if (buttons) {
        ui_.button("buttonLeft", {this, [this] { step(-1); }}, *buttons);
        ui_.button("buttonRight", {this, [this] { step(+1); }}, *buttons);
    }
    setValue(range.min);
}

void Stepper::setValue(int value) {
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
