/*
 * Draws the elixir count in two ways: a ghost bar that follows every fraction at once, and main
 * bars that spring to each new whole number. Widths are shares of the glow bar's width in the
 * layout. The spring moves through advanceTime, while the light over a full bar runs on the
 * stage's main clock.
 */
#include "game/view/screens/battle/deck/ElixirBar.h"

#include "game/view/kit/ViewKit.h"
#include "stage/Engine.h"
#include "stage/animation/Tween.h"

namespace game::view {

namespace {

constexpr double SPRING_TIME = 0.5;
constexpr double SWEEP_TIME = 2, SWEEP_WIDTH = 300;

}

ElixirBar::ElixirBar(Elements ui)
    : ui_(std::move(ui)), ghost_(ui_["progressGhost"]), sweep_(ui_["elixirFull"]),
      fullWidth_(ui_["progressGlow"].width()), sweepX_(sweep_.x()), spring_(make<Tween>()), sweepTween_(make<Tween>()) {
    ui_.kit().localization().bind(ui_["max"], Texts::MAX, {},
                                  [](const std::string& text) { return formatString("{0} {1}", text, FULL); });
    ui_.show("progress", false);
    ui_.show("progressComplete");
    // This has to come after fullWidth_ is measured, as it shrinks the glow bar to 0.
    reset();
}

void ElixirBar::reset() {
    target_ = 0;
    total_ = 1;
    ui_.setText("value", 0);
    // Ends a spring still under way, which would otherwise write its own value over the 0 set
    // next.
    spring_->reset(0).advanceTime(1);
    setTargetValue(0);
    ghost_.setWidth(0);
    markCost({});
    setSweeping(false);
}

void ElixirBar::set(int current, int total, double fraction) {
    ui_.setText("value", current);
    ghost_.setWidth(shareOf(current + fraction, total) * fullWidth_);
    // The ghost has already moved, so a change in the fraction alone stops here and does not
    // restart the spring. With 4.5 of 10 on a bar 200 wide, the ghost is 90 and the main bars
    // settle at 80.
    if (std::exchange(target_, current) == current) return;
    total_ = total;
    // It starts from the value on show, so a new count during a spring causes no jump. The easing
    // overshoots, and the clamp in shareOf keeps a full bar from growing past its width.
    spring_->reset(SPRING_TIME, easing::easeOutBack).drive(shown_, current, {this, &ElixirBar::setTargetValue});
    setSweeping(current == FULL);
}

void ElixirBar::markCost(std::optional<int> cost) {
    DisplayObject& marker = ui_["selectCardelExir"];
    marker.setVisible(cost.has_value());
    if (cost) marker.setWidth(widthOf(*cost));
}

void ElixirBar::advanceTime(double seconds) {
    if (!spring_->isComplete()) spring_->advanceTime(seconds);
}

double ElixirBar::shareOf(double elixir, int total) {
    return std::clamp(elixir / std::max(total, 1), 0.0, 1.0);
}

double ElixirBar::widthOf(double elixir) const {
    return shareOf(elixir, total_) * fullWidth_;
}

void ElixirBar::setTargetValue(double value) {
    shown_ = value;
    for (const char* bar : {"progress", "progressComplete", "progressGlow"})
        ui_[bar].setWidth(widthOf(value));
}

void ElixirBar::setSweeping(bool sweeping) {
    sweep_.setVisible(sweeping);
    if (!sweeping) return sweepTween_->stop();
    // An earlier sweep may have been stopped anywhere along the bar.
    sweep_.setX(sweepX_);
    sweep_.setWidth(1);
    sweepTween_->reset(SWEEP_TIME)
        .drive(0, 1, {this, &ElixirBar::setFullElixirImage})
        .repeat(Tween::FOREVER)
        .start(stage::mainClock());
}

/// The light grows out of the bar's left end, slides along, and shrinks into the right.
void ElixirBar::setFullElixirImage(double progress) {
    // On a bar of 600 the front travels 900. At 0.2 the light spans 0 to 180, at 0.5 it spans 150
    // to 450, at 0.9 it spans 510 to 600, and at 1 its width is 0.
    const double front = (fullWidth_ + SWEEP_WIDTH) * progress;
    const double back = std::max(front - SWEEP_WIDTH, 0.0);
    sweep_.setX(sweepX_ + back);
    sweep_.setWidth(std::min(front, fullWidth_) - back);
}

}
