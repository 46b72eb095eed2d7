/*
 * Builds the leaderboards' window and steers its pages: tabs choose the page, one switch shared by
 * the pages chooses the global or local list, and a back button leads from the past season to this
 * one. The window decides which of these controls are seen, while the selected page listens to the
 * switch and loads its lists. Each opening clears the arrival flags and starts on the players'
 * global list.
 */
#include "game/view/windows/top/TopWindow.h"

#include "game/view/notifications/NotificationManager.h"
#include "game/view/touch/TouchController.h"
#include "game/view/windows/top/TopPages.h"

namespace game::view {

namespace {

// The friends' tab has a button here but no page in pages_, so selectTab would ignore its id.
constexpr std::pair<std::string_view, Elements::Path> TABS[] = {
    {TopWindowMediator::USERS_TAB, "buttonUsers"},
    {TopWindowMediator::CLANS_TAB, "buttonClans"},
    {TopWindowMediator::FRIENDS_TAB, "buttonFriends"},
};

}

void TopWindowMediator::describe(Describe<TopWindowMediator>& type) {
    type.base<WindowMediator>().inject("notifications", &TopWindowMediator::notifications_);
}

TopWindowMediator::TopWindowMediator() = default;
TopWindowMediator::~TopWindowMediator() = default;

void TopWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_TOP);
    users_ = make<UserTopMediator>(USERS_TAB, ui().at("userContainer"));
    users_->addEventListener(UserTopMediator::PREVIOUS_SEASON_CLICK, {this, &TopWindowMediator::onPreviousSeasonClick});
    clans_ = make<ClanTopMediator>(CLANS_TAB, ui().at("clanContainer"));
    pages_ = {{std::string(USERS_TAB), users_}, {std::string(CLANS_TAB), clans_}};

    ui().button("backButton", {this, &TopWindowMediator::onBackClick}, {.glow = true});
    makeTabs();

    switch_ = make<LocalGlobalButtonComponent>(ui().at("globlLocalPlayers"));
    kit_->localization().bind(switch_->globalButtonTitle(), Texts::GLOBAL);
    kit_->localization().bind(switch_->localButtonTitle(), Texts::LOCAL);
    users_->setGlobalLocalButtonComponent(*switch_);
    clans_->setGlobalLocalButtonComponent(*switch_);

    ui().bind("title", Texts::TOP);
    ui().bind("buttonUsers/box/title", Texts::TOP_PLAYERS);
    kit_->localization().bind(tab(CLANS_TAB), Texts::TOP_CLANS, "title");
    kit_->localization().bind(tab(FRIENDS_TAB), Texts::TOP_FRIENDS, "title");

    // The pages are made without the kit, so they are injected here; initialize uses the injected
    // managers and must follow.
    for (const Ref<TopPage>& page : {Ref<TopPage>(users_), clans_}) {
        injector_->inject(*page);
        page->initialize();
    }
}

void TopWindowMediator::makeTabs() {
    for (const auto& [id, path] : TABS) {
        const auto tab = make<TabButton>(id, ui().at(path));
        tab->addEventListener(Event::TRIGGERED, {this, &TopWindowMediator::onTab});
        markers_[std::string(id)] = ui().at(path)["select"];
        ui().toolTip(path);
        tabs_.push_back(tab);
    }
}

TabButton& TopWindowMediator::tab(std::string_view id) const {
    for (const Ref<TabButton>& tab : tabs_)
        if (tab->id() == id) return *tab;
    throw std::out_of_range("no tab " + std::string(id));
}

void TopWindowMediator::onOpen() {
    // Before the selection, since showing a list requests it only while its feed is marked as not
    // arrived.
    users_->setCanUpdateData(true);
    clans_->setCanUpdateData(true);
    selectTab(USERS_TAB);
    // Needed when the players' page is still selected: selectTab then returns at once, though the
    // page may stand on its local list or the past season.
    activateUsers();
}

void TopWindowMediator::selectTab(std::string_view tabId) {
    const auto page = pages_.find(tabId);
    if (page == pages_.end() || selected_ == page->second.get()) return;
    // The old page goes first, so it stops listening to the shared switch before the new one
    // starts.
    if (selected_) {
        selected_->setSelected(false);
        markers_.at(selected_->id())->setVisible(false);
    }
    selected_ = page->second;
    page->second->setSelected(true);
    markers_.at(page->first)->setVisible(true);
    ui().show("backButton", false);
    switch_->show();
    switch_->setDefault();
}

void TopWindowMediator::onTab(Event& event) {
    const std::string& id = event.data().as<TabButton>()->id();
    if (id == FRIENDS_TAB)
        notifications_->notify(Texts::IN_DEVELOPMENT);
    else
        selectTab(id);
    kit_->play(Sounds::INTERFACE_CLICK_DEFAULT);
}

void TopWindowMediator::activateUsers() {
    users_->activate();
    ui().show("backButton", false);
    switch_->show();
    switch_->setDefault();
}

void TopWindowMediator::onPreviousSeasonClick() {
    ui().show("backButton");
    switch_->hide();
    kit_->play(Sounds::INTERFACE_CLICK_DEFAULT);
}

void TopWindowMediator::onBackClick() {
    ui().show("backButton", false);
    // The past season is entered by a button inside the global list, so the switch still stands on
    // its global side and needs no reset.
    users_->onBackClick();
    // The switch comes back as it was left.
    switch_->show();
    kit_->play(Sounds::INTERFACE_CLICK_DEFAULT);
}

}
