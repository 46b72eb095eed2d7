/*
 * Shows hit points over a card as a badge and a bar. A bar builds its layout at its first use,
 * keeps the measures, and is then placed by the object's events. setProgress() sets the fill and
 * decides what is visible, and for damage it joins the juggler, whose ticks light the badge until
 * the pulse ends. The coloured classes differ only in layout and in what they show at full health.
 */
#include "game/locations/components/healthBars/HealthBars.h"

#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/mediators/LocationCard.h"
#include "game/modules/layouts/IUIBuilderFactory.h"
#include "game/records/CardRecord.h"
#include "game/utils/Math2.h"
#include "game/view/kit/Elements.h"
#include "stage/display/Container.h"
#include "stage/text/TextLabel.h"

namespace game::locations {

void DefaultHealthBar::describe(Describe<DefaultHealthBar>& type) {
    type.base<LocationObjectComponent>();
}

void DefaultHealthBar::initialize() {
    LocationCard& card = locationCard();
    offset_ = card.cardInfo().healthBarOffset;
    listen(card, LocationObjectEvent::MOVE, {this, &DefaultHealthBar::place});
    listen(card, LocationObjectEvent::CHANGE, {this, &DefaultHealthBar::place});
}

void DefaultHealthBar::place() {
    // The base class builds no content, so there may be nothing to place.
    if (content_) content_->setPosition(locationObject().positionPixel() + Point{0, offset_});
}

void UnitHealthBar::describe(Describe<UnitHealthBar>& type) {
    type.base<DefaultHealthBar, IAnimatable>()
        .inject("juggler", &UnitHealthBar::juggler_)
        .inject("builder", &UnitHealthBar::builder_);
}

/// Each instance measures its own tree once, as it is laid out.
void UnitHealthBar::build() {
    content_ = builder_->createByLayout(layout_);
    const Elements ui(content_);
    icon_ = ui["icon"];
    light_ = ui["icon/light"];
    level_ = &ui.text("icon/level");
    bar_ = ui["bar"];
    fill_ = ui["bar/bar"];
    value_ = ui.find<TextLabel>("bar/value");
    // These must be read before the first setProgress(), which moves the icon and narrows the
    // fill. Measured again on reuse, a bar at half width would be taken for a full one.
    iconX_ = icon_->x();
    fullWidth_ = fill_->width();
    contentWidth_ = content_->localBounds().width;
}

void UnitHealthBar::initialize() {
    // Building comes first, since showing the content and writing the level both need the tree.
    if (!content_) build();
    DefaultHealthBar::initialize();
    show(content_, locationCard().layerProvider().ui());
    showLevel();
}

void UnitHealthBar::deinitialize() {
    light_->setAlpha(0);
    pulseLeft_ = 0;
}

void UnitHealthBar::showLevel() {
    level_->setText(std::to_string(locationCard().level()));
}

void UnitHealthBar::setProgress(double current, double total, bool isDamage) {
    // Caps the fill at its full width when current exceeds total. With 50 of 200 points and a full
    // width of 80, the fill is 20 wide.
    const double shown = std::min(current, total);
    const bool showsBar = shown != total || atFullHealth_ == AtFullHealth::Everything;
    fill_->setWidth(fullWidth_ * shown / total);
    bar_->setVisible(showsBar);
    // Without the bar, the badge alone moves to the middle of the laid-out width.
    icon_->setX(showsBar ? iconX_ : contentWidth_ / 2);
    // With AtFullHealth::Nothing the whole display stays hidden until a point is lost.
    content_->setVisible(atFullHealth_ != AtFullHealth::Nothing || current < total);
    if (value_) {
        showLevel();
        value_->setText(std::to_string(toInt(current)));
    }

    if (!showsBar || !isDamage) return;
    // A hit during a pulse starts it over from its full time.
    pulseLeft_ = PULSE_TIME;
    join(*juggler_);
}

// The light rises from 0 and falls back: with 0.15 of 0.3 seconds left, the sine is 1 and the
// alpha peaks at PULSE_ALPHA.
void UnitHealthBar::advanceTime(double time) {
    pulseLeft_ = std::max(0.0, pulseLeft_ - time);
    // The same as |sin(pi (PULSE_TIME - left) / PULSE_TIME)|, and exactly 0 at the end.
    light_->setAlpha(std::sin(Math2::PI * pulseLeft_ / PULSE_TIME) * PULSE_ALPHA);
    // The clamp above yields exactly 0, so this comparison is met and the bar stops taking ticks.
    if (pulseLeft_ == 0) leaveClock();
}

void BlueHealthBar::describe(Describe<BlueHealthBar>& type) {
    type.base<UnitHealthBar>();
}

// Shares its base's layout, but passes AtFullHealth::Nothing: unhurt, it shows neither badge nor
// bar.
void BlueUserHealthBar::describe(Describe<BlueUserHealthBar>& type) {
    type.base<BlueHealthBar>();
}

void RedHealthBar::describe(Describe<RedHealthBar>& type) {
    type.base<UnitHealthBar>();
}

// Both king bars pass AtFullHealth::Everything, so their bar is visible even when full.
void BlueKingHealthBar::describe(Describe<BlueKingHealthBar>& type) {
    type.base<UnitHealthBar>();
}

void RedKingHealthBar::describe(Describe<RedKingHealthBar>& type) {
    type.base<UnitHealthBar>();
}

}
