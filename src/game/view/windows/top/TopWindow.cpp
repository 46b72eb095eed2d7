#include "game/view/windows/top/TopWindow.h"

#include "game/view/notifications/NotificationManager.h"
#include "game/view/windows/top/TopPages.h"

namespace game::view {

namespace {

constexpr ButtonOptions WITH_SOUND{.sound = Sounds::SOUND_SELECT_ITEM};

void showChosen(const Elements& side, bool chosen) {
    side.show("select", chosen);
    side.show("back", !chosen);
}

}

void TopWindowMediator::describe(Describe<TopWindowMediator>& type) {
    type.base<WindowMediator>().inject("notifications", &TopWindowMediator::notifications_);
}

TopWindowMediator::TopWindowMediator() = default;
TopWindowMediator::~TopWindowMediator() = default;

void TopWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_TOP);
    ui().bind("title", Texts::TOP);
    users_ = kit_->create<UserTopMediator>(USERS_TAB, ui().at("userContainer"));
    clans_ = kit_->create<ClanTopMediator>(CLANS_TAB, ui().at("clanContainer"));
    users_->initialize();
    clans_->initialize();
    users_->addEventListener(UserTopMediator::PREVIOUS_SEASON_CLICK, {this, &TopWindowMediator::onPreviousSeason});
    wireTabs();
    wireSwitch();
}

void TopWindowMediator::wireTabs() {
    ui().bind("buttonUsers/box/title", Texts::TOP_PLAYERS);
    ui().bind("buttonClans/title", Texts::TOP_CLANS);
    ui().bind("buttonFriends/title", Texts::TOP_FRIENDS);
    ui().button("buttonUsers", {this, [this] { select(*users_); }}, WITH_SOUND);
    ui().button("buttonClans", {this, [this] { select(*clans_); }}, WITH_SOUND);
    ui().button("buttonFriends", {this, [this] { notifications_->notify(Texts::IN_DEVELOPMENT); }}, WITH_SOUND);
}

void TopWindowMediator::wireSwitch() {
    switch_ = ui().at("globlLocalPlayers");
    switch_.bind("globalButton/title", Texts::GLOBAL);
    switch_.bind("localButton/title", Texts::LOCAL);
    switch_.button("globalButton", {this, [this] { showScope(true); }}, WITH_SOUND);
    switch_.button("localButton", {this, [this] { showScope(false); }}, WITH_SOUND);
    ui().button("backButton", {this, [this] { showScope(true); }}, WITH_SOUND);
}

void TopWindowMediator::onOpen() {
    users_->expire();
    clans_->expire();
    select(*users_);
    users_->activate();
    showSwitch();
}

void TopWindowMediator::select(TopPage& page) {
    if (selected_ == &page) return;
    if (selected_) selected_->setSelected(false);
    selected_ = page;
    page.setSelected(true);
    ui().show("buttonUsers/select", users_->selected());
    ui().show("buttonClans/select", clans_->selected());
    showSwitch();
}

void TopWindowMediator::showScope(bool global) {
    showSwitch(global);
    global ? selected_->showGlobal() : selected_->showLocal();
}

void TopWindowMediator::showSwitch(bool global) const {
    ui().show("backButton", false);
    switch_.show({});
    showChosen(switch_.at("globalButton"), global);
    showChosen(switch_.at("localButton"), !global);
}

void TopWindowMediator::onPreviousSeason() const {
    ui().show("backButton");
    switch_.show({}, false);
    kit_->play(Sounds::SOUND_SELECT_ITEM);
}

}
