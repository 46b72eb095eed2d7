#include "game/view/windows/top/TopWindow.h"

#include "game/view/notifications/NotificationManager.h"
#include "game/view/windows/top/TopPages.h"

namespace game::view {

namespace {

constexpr ButtonOptions WITH_SOUND{.sound = Sounds::SOUND_SELECT_ITEM};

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
    switch_ = make<LocalGlobalButtonComponent>(ui().at("globlLocalPlayers"));
    switch_->addEventListener(LocalGlobalButtonComponent::GLOBAL, {this, [this] { selected_->showGlobal(); }});
    switch_->addEventListener(LocalGlobalButtonComponent::LOCAL, {this, [this] { selected_->showLocal(); }});
    ui().button("backButton", {this, &TopWindowMediator::activateUsers}, WITH_SOUND);
}

void TopWindowMediator::onOpen() {
    users_->expire();
    clans_->expire();
    select(*users_);
    activateUsers();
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

void TopWindowMediator::activateUsers() const {
    users_->activate();
    showSwitch();
}

void TopWindowMediator::showSwitch() const {
    ui().show("backButton", false);
    switch_->setVisible(true);
    switch_->setDefault();
}

void TopWindowMediator::onPreviousSeason() const {
    ui().show("backButton");
    switch_->setVisible(false);
    kit_->play(Sounds::SOUND_SELECT_ITEM);
}

}
