/*
 * Shows progress towards a total as a bar, a number and a pulsing icon. setAddProgress() stores
 * target and total, picks the plain or the complete bar and icon, and then either jumps to the
 * target or lets the fill tween call setCurrentValue(), which redraws bar and number. The two
 * tweens are reused, so a new run stops them first.
 */
#include "game/view/widgets/LevelView.h"

#include "game/records/Codes.h"
#include "stage/animation/Tween.h"

namespace game::view {

namespace {

constexpr double FILL_SECONDS = 1, PULSE_SECONDS = 0.25, PULSE_SCALE = 1.5;
constexpr int PULSE_RUNS = 4;

}

// The full width is read before setDefault() shrinks the bar to 0; later widths are shares of it.
LevelView::LevelView(Elements container, Juggler& juggler)
    : ui_(std::move(container)), juggler_(juggler), fill_(make<Tween>()), pulse_(make<Tween>()),
      fullWidth_(ui_["bar"].width()) {
    setDefault();
}

void LevelView::setDefault() {
    cardType_ = CardType::COMMON;
    current_ = target_ = 0;
    total_ = 1;
    ui_.text("title").setColor(CardType::getColor(cardType_));
    setProgress(0, 1);
    showFrames();
}

void LevelView::setCardType(int cardType) {
    if (std::exchange(cardType_, cardType) == cardType) return;
    showFrames();
    ui_.text("title").setColor(CardType::getColor(cardType_));
}

void LevelView::showFrames() {
    ui_.show("rare", cardType_ == CardType::RARE);
    ui_.show("epic", cardType_ == CardType::EPIC);
    ui_.show("legendary", cardType_ == CardType::LEGENDARY);
}

void LevelView::setAddProgress(int current, int add, int total, bool animate, bool startOver) {
    stopAnimations();
    target_ = current + add;
    total_ = total;
    const bool full = target_ >= total_;
    ui_.show("barComplete", full);
    ui_.show("iconComplete", full);
    ui_.show("bar", !full);
    ui_.show("icon", !full);
    // An add moves the bar to current first. With an add of 0 the fill goes on from the value
    // shown.
    if (add != 0) setCurrentValue(current);
    if (!animate) return setCurrentValue(target_);

    if (startOver) setCurrentValue(0);
    fill_->reset(*this, FILL_SECONDS, easing::easeOutBack)
        .animate(&LevelView::currentValue, &LevelView::setCurrentValue, target_)
        .start(*juggler_);
    DisplayObject& icon = ui_[full ? "iconComplete" : "icon"];
    // This is the rest scale because stopAnimations() has already undone what an interrupted pulse
    // left.
    pulseRestScale_ = icon.scale();
    pulse_->reset(icon, PULSE_SECONDS).scaleTo(PULSE_SCALE).repeat(PULSE_RUNS, true).start(*juggler_);
}

/// A pooled tile gets its next card while the last one's animation may still be running.
void LevelView::stopAnimations() {
    if (pulse_->isRunning()) cast<DisplayObject>(*pulse_->target()).setScale(pulseRestScale_);
    pulse_->stop();
    fill_->stop();
}

// To be called after setAddProgress(), which resets both tweens. One delay for both keeps them in
// step.
void LevelView::setDelay(double seconds) {
    fill_->delay(seconds);
    pulse_->delay(seconds);
}

void LevelView::setCurrentValue(double value) {
    current_ = value;
    // progress() divides by the larger of target and total: a target of 12 with a total of 10 ends
    // at exactly the full width, and a value of 5 towards 8 of 10 gives half. The glow may be
    // absent, hence find().
    for (const Elements::Path name : {"bar", "barComplete", "barGlow"})
        if (DisplayObject* bar = ui_.find(name)) bar->setWidth(fullWidth_ * progress());
    ui_.setText("value", formatString("{0}/{1}", toInt(value), total_));
}

}
