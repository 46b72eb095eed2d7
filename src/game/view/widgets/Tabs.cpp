/*
 * Tab pages that show or hide themselves on selection, and the buttons that announce a tap on a
 * tab.
 */
#include "game/view/widgets/Tabs.h"

namespace game::view {

void TabView::describe(Describe<TabView>& type) {
    type.base<EventDispatcher, IInitialize>();
}

void TabView::setSelected(bool selected) {
    // Repeating the present state runs no hook. So a first `setSelected(false)` leaves the page as
    // it was.
    if (std::exchange(selected_, selected) == selected) return;
    page_->setVisible(selected);
    page_->setTouchable(selected);
    selected ? onSelect() : onUnselect();
}

void TabButton::describe(Describe<TabButton>& type) {
    type.base<EventDispatcher>().property("title", &TabButton::title, &TabButton::setTitle);
}

TabButton::TabButton(std::string_view id, Elements sprite)
    : id_(id), ui_(std::move(sprite)), xSelection_(ui_.root().x() + ui_.root().width() / 2) {
    ui_.button({}, {this, [this] { dispatchEventWith(Event::TRIGGERED, false, this); }});
}

}
