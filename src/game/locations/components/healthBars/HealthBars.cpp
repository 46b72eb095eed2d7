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

namespace {

constexpr double PULSE_TIME = 0.3, PULSE_ALPHA = 0.3;

}

void DefaultHealthBar::describe(Describe<DefaultHealthBar>& type) {
    type.base<LocationObjectComponent>();
}

void UnitHealthBar::describe(Describe<UnitHealthBar>& type) {
    type.base<DefaultHealthBar, IAnimatable>()
        .inject("juggler", &UnitHealthBar::juggler_)
        .inject("builder", &UnitHealthBar::builder_);
}

void UnitHealthBar::initialize() {
    content_ = builder_->createByLayout(layout_);
    const Elements ui(content_);
    icon_ = ui["icon"];
    light_ = ui["icon/light"];
    bar_ = ui["bar"];
    fill_ = ui["bar/bar"];
    value_ = ui.find<TextLabel>("bar/value");
    iconX_ = icon_->x();
    fullWidth_ = fill_->width();

    const LocationCard& card = locationCard();
    ui.text("icon/level").setText(std::to_string(card.level()));
    follow(content_, card.layerProvider().ui(), {0, double(card.cardInfo().healthBarOffset)});
    setProgress(0, 0, false);
}

void UnitHealthBar::deinitialize() {
    // The next bar to get this tree measures it.
    icon_->setX(iconX_);
    fill_->setWidth(fullWidth_);
    light_->setAlpha(0);
    builder_->disposeLayout(std::exchange(content_, nullptr));
}

void UnitHealthBar::setProgress(int current, int total, bool isDamage) {
    const bool hurt = current < total;
    const bool showsBar = hurt || atFullHealth_ == AtFullHealth::Everything;
    content_->setVisible(hurt || atFullHealth_ != AtFullHealth::Nothing);
    bar_->setVisible(showsBar);
    icon_->setX(showsBar ? iconX_ : content_->localBounds().width / 2);
    fill_->setWidth(hurt && total > 0 ? fullWidth_ * std::max(current, 0) / total : fullWidth_);
    if (value_) value_->setText(std::to_string(current));

    if (!showsBar || !isDamage) return;
    pulseLeft_ = PULSE_TIME;
    join(*juggler_);
}

void UnitHealthBar::advanceTime(double time) {
    pulseLeft_ = std::max(0.0, pulseLeft_ - time);
    light_->setAlpha(std::sin(Math2::PI * pulseLeft_ / PULSE_TIME) * PULSE_ALPHA);
    if (pulseLeft_ == 0) leaveClock();
}

void BlueHealthBar::describe(Describe<BlueHealthBar>& type) {
    type.base<UnitHealthBar>();
}

void BlueUserHealthBar::describe(Describe<BlueUserHealthBar>& type) {
    type.base<BlueHealthBar>();
}

void RedHealthBar::describe(Describe<RedHealthBar>& type) {
    type.base<UnitHealthBar>();
}

void BlueKingHealthBar::describe(Describe<BlueKingHealthBar>& type) {
    type.base<UnitHealthBar>();
}

void RedKingHealthBar::describe(Describe<RedKingHealthBar>& type) {
    type.base<UnitHealthBar>();
}

}
