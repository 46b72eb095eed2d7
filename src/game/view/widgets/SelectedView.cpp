#include "game/view/widgets/SelectedView.h"

#include "game/Texts.h"
#include "game/view/utils/LayoutSupport.h"

namespace game::view {

namespace {

constexpr double GAP = 5;
constexpr Elements::Path PRICE_ROW = "layout/layout", PRICE = "layout/layout/title";

}

SelectedView::SelectedView(Elements container)
    : ui_(std::move(container)), info_(ui_.at("buttons/buttonInfo")), use_(ui_.at("buttons/buttonUse")),
      upgrade_(ui_.at("buttons/buttonUpgrade")) {
    info_.bind("title", Texts::INFO);
    use_.bind("title", Texts::USE);
    upgrade_.bind("layout/title", Texts::UPGRADE);

    const Listener<> open{this, [this] { dispatchEventWith(Event::OPEN); }};
    info_.button({}, open);
    upgrade_.button({}, open);
    use_.button({}, {this, [this] { dispatchEventWith(Event::SELECT); }});
    unselect();
}

void SelectedView::setButtons(bool info, bool use, bool upgrade, int gold, int requirementGold) {
    upgrade_.setPrice(PRICE, requirementGold, gold);
    HorizontalLayoutSupport(GAP, AlignLayout::CENTER, AlignLayout::NONE).validate(upgrade_.box(PRICE_ROW));

    SpriteBox& buttons = ui_.box("buttons");
    for (const auto& [button, shown] :
         {std::pair{&infoButton(), info}, {&upgradeButton(), upgrade}, {&useButton(), use}})
        shown ? buttons.insert(button) : buttons.cut(button);
    VerticalLayoutSupport column(GAP, AlignLayout::NONE, AlignLayout::NONE);
    column.validate(buttons);
    buttons.setContentHeight(column.lastCalculatedHeight());
    ui_["background"].setHeight(buttons.height() + BACKGROUND_OFFSET);
}

void SelectedView::updateRequiredItems(int golds, int requirementGolds) {
    upgrade_.text(PRICE).setColor(requirementGolds <= golds ? Elements::AFFORDABLE_COLOR
                                                            : Elements::UNAFFORDABLE_COLOR);
}

void SelectedView::setSelected(bool selected) {
    ui_.root().setVisible(selected);
    ui_.root().setTouchable(selected);
}

}
