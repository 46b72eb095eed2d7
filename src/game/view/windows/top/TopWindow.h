#pragma once

#include "game/view/windows/WindowMediator.h"

namespace game::view {

class LocalGlobalButtonComponent;
class NotificationManager;
class TabButton;
class TopPage;
class UserTopMediator;

using TopWindowView = WindowView;

/// The leaderboards: the tabs, and the switch between global and local that their pages share. Every opening starts on
/// the global list of players.
class TopWindowMediator : public WindowMediator {
public:
    static void describe(Describe<TopWindowMediator>& type);

    static constexpr std::string_view USERS_TAB = "users_tab", CLANS_TAB = "clans_tab", FRIENDS_TAB = "friends_tab";

    TopWindowMediator();
    ~TopWindowMediator() override;

private:
    void onMediate() override;
    void onOpen() override;
    void makeTabs();
    TabButton& tab(std::string_view id) const;

    void selectTab(std::string_view tabId);
    void onTab(Event& event);
    void onPreviousSeasonClick();
    void onBackClick();
    void activateUsers();

    Weak<NotificationManager> notifications_;
    Ref<UserTopMediator> users_;
    Ref<TopPage> clans_;
    Weak<TopPage> selected_;
    std::map<std::string, Ref<TopPage>, std::less<>> pages_;
    std::map<std::string, Weak<DisplayObject>, std::less<>> markers_;
    std::vector<Ref<TabButton>> tabs_;
    Ref<LocalGlobalButtonComponent> switch_;
};

}
