#pragma once

#include "game/managers/Fwd.h"
#include "game/view/widgets/Tabs.h"
#include "game/view/windows/WindowMediator.h"

namespace game::view {

using JournalWindowView = WindowView;

/// The player's recent fights and his inbox, on two tabs. It reopens on the tab that it was left on.
class JournalWindowMediator : public WindowMediator {
public:
    static void describe(Describe<JournalWindowMediator>& type);

    static constexpr const char *ATTACK_TAB = "attack", *INFO_TAB = "info";

private:
    struct Tab {
        Ref<TabView> page;
        Ref<TabButton> button;
    };

    void onMediate() override;
    void onOpen() override { selected_->activate(); }
    void onClose() override { selected_->deactivate(); }

    void addTab(const Ref<TabView>& page, Elements::Path button, const char* titleKey);
    void onTabButton(Event& event);
    void select(TabView& page);
    void onWatch(Event& event);

    Weak<ServerRequest> request_;
    std::map<std::string, Tab> tabs_;
    Weak<TabView> selected_;
};

}
