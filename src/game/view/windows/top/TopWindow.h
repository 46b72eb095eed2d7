#pragma once

#include "game/view/windows/WindowMediator.h"

namespace game::view {

class LocalGlobalButtonComponent;
class NotificationManager;
class TopPage;

using TopWindowView = WindowView;

/// The leaderboards: the tabs, and the switch between global and local that their pages share. Every opening starts on
/// the global list of players.
class TopWindowMediator : public WindowMediator {
public:
    static void describe(Describe<TopWindowMediator>& type);

    static constexpr std::string_view USERS_TAB = "users_tab", CLANS_TAB = "clans_tab";

    TopWindowMediator();
    ~TopWindowMediator() override;

private:
    void onMediate() override;
    void onOpen() override;
    void wireTabs();
    void wireSwitch();

    void select(TopPage& page);
    void activateUsers() const;
    /// The switch, on its global side, in place of the back button.
    void showSwitch() const;
    void onPreviousSeason() const;

    Weak<NotificationManager> notifications_;
    Ref<TopPage> users_, clans_;
    Weak<TopPage> selected_;
    Ref<LocalGlobalButtonComponent> switch_;
};

}
