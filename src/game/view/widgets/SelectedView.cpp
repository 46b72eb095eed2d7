/*
 * Shows a chosen set of buttons for a selected card and fits the background around them. Taps on
 * the buttons become events for the owner. The view starts unselected, which makes it both
 * invisible and untouchable. `setButtons` writes the price, colours it, puts buttons in or takes
 * them out, and only then measures the column.
 */
#include "game/view/widgets/SelectedView.h"

#include "game/Texts.h"
#include "game/managers/localization/LocalizationManager.h"

namespace game::view {

namespace {

constexpr double GAP = 5;
constexpr Elements::Path PRICE_ROW = "layout/layout", PRICE = "layout/layout/title";

}

SelectedView::SelectedView(Elements container, LocalizationManager& localizationManager)
    : ui_(std::move(container)), info_(ui_.at("buttons/buttonInfo")), use_(ui_.at("buttons/buttonUse")),
      upgrade_(ui_.at("buttons/buttonUpgrade")), priceRow_(GAP, AlignLayout::CENTER, AlignLayout::NONE),
      column_(GAP, AlignLayout::NONE, AlignLayout::NONE) {
    localizationManager.bind(info_.text("title"), Texts::INFO);
    localizationManager.bind(use_.text("title"), Texts::USE);
    localizationManager.bind(upgrade_.text("layout/title"), Texts::UPGRADE);

    const Listener<> open{this, [this] { dispatchEventWith(Event::OPEN); }};
    info_.button({}, open);
    upgrade_.button({}, open);
    use_.button({}, {this, [this] { dispatchEventWith(Event::SELECT); }});
    unselect();
}

void SelectedView::setButtons(bool info, bool use, bool upgrade, int gold, int requirementGold) {
    upgrade_.setText(PRICE, requirementGold);
    updateRequiredItems(gold, requirementGold);

    SpriteBox& buttons = ui_.box("buttons");
    const auto place = [&buttons](Container* button, bool shown) {
        shown ? buttons.insert(button) : buttons.cut(button);
    };
    place(&infoButton(), info);
    // The row is laid out after the price text was set, as the width of the number decides where
    // the centred parts go.
    if (upgrade) priceRow_.validate(upgrade_.box(PRICE_ROW));
    place(&upgradeButton(), upgrade);
    place(&useButton(), use);
    column_.validate(buttons);
    // This height comes from the `validate` call just above, so the two must stay in this order.
    buttons.setContentHeight(column_.lastCalculatedHeight());
    ui_["background"].setHeight(buttons.height() + BACKGROUND_OFFSET);
}

void SelectedView::updateRequiredItems(int golds, int requirementGolds) {
    // An exact match is affordable: 100 gold for a price of 100. Only the colour changes here, not
    // the price shown.
    upgrade_.text(PRICE).setColor(requirementGolds <= golds ? Elements::AFFORDABLE_COLOR
                                                            : Elements::UNAFFORDABLE_COLOR);
}

void SelectedView::setSelected(bool selected) {
    ui_.root().setVisible(selected);
    ui_.root().setTouchable(selected);
}

}
