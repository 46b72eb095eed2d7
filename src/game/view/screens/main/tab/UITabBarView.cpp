/*
 * Lays out a row of tabs in which the selected one is wider and raised, with a slider that moves
 * along the same row. The two are driven separately: setPage animates the selection through
 * setRatio, which widens one tab as it narrows another, while updateScrollPosition places the
 * slider from the scroll offset. setContent has to run before any selection, because it makes the
 * buttons that setRatio looks up by index.
 */
#include "game/view/screens/main/tab/UITabBarView.h"

#include "game/view/screens/main/MainScreenView.h"
#include "stage/Engine.h"
#include "stage/animation/Tween.h"

namespace game::view {

namespace {

constexpr std::array TABS{MainScreenId::SHOP, MainScreenId::DECK, MainScreenId::BATTLE, MainScreenId::CLAN,
                          MainScreenId::TV};
constexpr int LAST_PAGE = int(TABS.size()) - 1;

constexpr double ROW_WIDTH = 1080, BAR_HEIGHT = 245, SLIDER_Y = 65, SLIDER_SIZE = 270, TAB_Y = 80;
// The four unselected tabs share what the selected one leaves: (1080 - 270) / 4 = 202.5 each, so
// the five together fill the row exactly.
constexpr double SELECTED_WIDTH = SLIDER_SIZE, UNSELECTED_WIDTH = (ROW_WIDTH - SELECTED_WIDTH) / LAST_PAGE;
constexpr double SELECTION_SECONDS = 0.2;

}

void TabBarButton::describe(Describe<TabBarButton>& type) {
    type.base<SpriteBox>().property("title", &TabBarButton::title, &TabBarButton::setTitle);
}

TabBarButton::TabBarButton(int index, Elements content, double minWidth, double maxWidth, double height, double initY)
    : SpriteBox(minWidth, height), index_(index), ui_(std::move(content)), minWidth_(minWidth), maxWidth_(maxWidth),
      initY_(initY), touchContainer_(&ui_.box({})) {
    touchContainer_->setPosition({0, 0});
    // The whole tab answers, whatever part of it is drawn there.
    touchContainer_->setHitTestByContentSize(true);
    touchContainer_->setTouchableChildren(false);
    touchContainer_->setUseHandCursor(true);
    insert(touchContainer_);
    ui_.button({}, {this, [this] { dispatchEventWith(stage::Event::TRIGGERED, false, this); }});
    setFactor(0);
}

void TabBarButton::setFactor(double ratio) {
    const double width = minWidth_ + (maxWidth_ - minWidth_) * ratio;
    setContentWidth(width);
    touchContainer_->setContentWidth(width);
    setY(initY_ - OFFSET * ratio);
    ui_["background"].setWidth(width);
    // Moves down by as much as the tab moves up, so the background keeps its height in the row
    // while the icon and title rise. At ratio 1 the tab lies at 80 - 40 = 40 and its background 40
    // below that.
    ui_["background"].setY(OFFSET * ratio);
    for (const Elements::Path centred : {"icon", "title"})
        ui_[centred].setX((width - ui_[centred].width()) / 2);
    ui_["title"].setAlpha(ratio);
}

void UITabBarView::describe(Describe<UITabBarView>& type) {
    type.base<UIContent>();
}

UITabBarView::UITabBarView()
    : UIContent(ROW_WIDTH, BAR_HEIGHT), row_(make<SpriteBox>(ROW_WIDTH, BAR_HEIGHT)),
      currentPage_(MainScreenView::START_PAGE), previousPage_(currentPage_) {
    setName("tabBar");
}

void UITabBarView::setContent(const Ref<DisplayObject>& value) {
    UIContent::setContent(value);
    const Elements layout = ui_ = Elements(&cast<Container>(*value));
    insert(row_);
    slider_ = layout.at("slider");
    slider_.root().setY(SLIDER_Y);
    slider_.root().setAlpha(1);
    slider_.root().setWidth(SLIDER_SIZE);
    row_->insert(&slider_.root());

    for (const std::string_view id : TABS) {
        const int index = int(buttons_.size());
        const Elements element = layout.at(id);
        const auto tab =
            make<TabBarButton>(index, element, UNSELECTED_WIDTH, SELECTED_WIDTH, element.root().height(), TAB_Y);
        tab->addEventListener(stage::Event::TRIGGERED,
                              {this, [this, index] { dispatchEventWith(stage::Event::TRIGGERED, false, index); }});
        row_->insert(buttons_.emplace_back(tab));
    }
    setRatio(1);
}

void UITabBarView::setWidth(double width) {
    setContentWidth(width);
    ui_["background"].setWidth(width);
    ui_["shadow"].setWidth(width);
    ui_["decorLeft"].setX(0);
    ui_["decorRight"].setX(width);
    // The tabs keep their fixed row width and only shift: a bar 1280 wide puts the row at x = 100.
    row_->setX((width - ROW_WIDTH) / 2);
}

TabBarButton* UITabBarView::getTab(std::string_view name) const {
    // An unknown name yields the index one past the last tab, which the check below turns into
    // null; so does any name before the content is set.
    const size_t index = size_t(std::find(TABS.begin(), TABS.end(), name) - TABS.begin());
    return index < buttons_.size() ? buttons_[index].get() : nullptr;
}

void UITabBarView::setPage(int index) {
    // Scrolling calls this over and over with the same page, and such a repeat must not start the
    // animation again.
    if (index > LAST_PAGE || index == currentPage_) return;
    // The arrows change at once, even when the selection itself has to wait; the first tab has no
    // left arrow and the last no right one.
    slider_.show("left_arrow", index > 0);
    slider_.show("right_arrow", index < LAST_PAGE);
    if (!selection_) selection_ = make<Tween>();
    if (selection_->isRunning()) {
        waitingPage_ = index;
        return;
    }
    previousPage_ = std::exchange(currentPage_, index);
    selection_->reset(SELECTION_SECONDS)
        .drive(0, 1, {this, &UITabBarView::setRatio})
        .onComplete({this, &UITabBarView::onSelected})
        .start(stage::mainClock());
}

void UITabBarView::updateScrollPosition(double current, double max) {
    // With nothing to scroll, max is 0 and the division is skipped. The slider travels 810 in all:
    // halfway, at 2000 of 4000, it lies at 405, the left edge of the third tab when that one is
    // selected.
    if (max > 0) slider_.root().setX((ROW_WIDTH - SELECTED_WIDTH) * current / max);
}

void UITabBarView::setRatio(double ratio) {
    ratio_ = ratio;
    // The order matters at the start, when both indexes name the same tab: it gets 0 and then 1,
    // and ends up selected. Otherwise the two factors add up to 1 and the row keeps its width: at
    // 0.25 the tabs are 253.125 and 219.375 wide, together 472.5, the same as 270 + 202.5.
    buttons_.at(previousPage_)->setFactor(1 - ratio);
    buttons_.at(currentPage_)->setFactor(ratio);
    updateTabs();
}

void UITabBarView::updateTabs() {
    double x = 0;
    for (const Ref<TabBarButton>& tab : buttons_) {
        tab->setX(x);
        x += tab->contentWidth();
    }
}

void UITabBarView::onSelected() {
    // The slot is emptied before setPage runs, so a page that waited is asked for once and not
    // again after the next animation.
    if (const std::optional<int> waiting = std::exchange(waitingPage_, std::nullopt)) setPage(*waiting);
}

}
