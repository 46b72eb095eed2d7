/*
 * Runs a window of two tabs, each a page paired with a button under the same id. A tap on a button
 * slides the marker and passes the selection from the old page to the new one. Opening and closing
 * the window reach only the selected page, and a fight chosen in the list is requested before the
 * window closes.
 */
#include "game/view/windows/journal/JournalWindow.h"

#include "game/net/ServerRequest.h"
#include "game/view/windows/journal/AttackViewMediator.h"
#include "game/view/windows/journal/InfoViewMediator.h"
#include "stage/animation/Tween.h"

namespace game::view {

namespace {

constexpr double MARKER_SECONDS = 0.4;

}

void JournalWindowMediator::describe(Describe<JournalWindowMediator>& type) {
    type.base<WindowMediator>().inject("request", &JournalWindowMediator::request_);
}

void JournalWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_JOURNAL);
    ui().bind("title", Texts::ACTIVITY_LOG);
    const auto fights = kit_->create<AttackViewMediator>(ATTACK_TAB, ui().at("attackScroll"), *content());
    fights->addEventListener(Event::TRIGGERED, {this, &JournalWindowMediator::onWatch});
    addTab(fights, "buttonAttack", Texts::BATTLE_LOGS);
    addTab(kit_->create<InfoViewMediator>(INFO_TAB, ui().at("infoScroll")), "buttonInfo", Texts::INBOX);
    // `onOpen` uses `selected_` unchecked, so a page has to be selected by the time the window is
    // built.
    select(*fights);
}

void JournalWindowMediator::addTab(const Ref<TabView>& page, Elements::Path button, const char* titleKey) {
    // `onTabButton` finds the page by the button's id, so both are made from the page's id.
    const Tab& tab = tabs_[page->id()] = {page, make<TabButton>(page->id(), ui().at(button))};
    tab.button->ui().bind("title", titleKey);
    tab.button->addEventListener(Event::TRIGGERED, {this, &JournalWindowMediator::onTabButton});
    page->initialize();
}

void JournalWindowMediator::onTabButton(Event& event) {
    const auto button = event.data().as<TabButton>();
    DisplayObject& marker = ui()["selection"];
    // A slide still running from an earlier tap would pull the marker towards the other button.
    juggler_->removeTweens(marker);
    juggler_->tween(marker, MARKER_SECONDS, easing::easeOutElastic).xTo(button->xSelection());
    select(*tabs_.at(button->id()).page);
}

void JournalWindowMediator::select(TabView& page) {
    // Tapping the current tab does not reload it.
    if (selected_ == &page) return;
    if (selected_) selected_->setSelected(false);
    selected_ = page;
    page.setSelected(true);
}

void JournalWindowMediator::onWatch(Event& event) {
    request_->getFight(event.data().toInt(), false);
    close();
}

}
