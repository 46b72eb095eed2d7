#pragma once

#include "game/managers/Fwd.h"
#include "game/view/ContentView.h"
#include "game/view/screens/main/MainUIMediator.h"
#include "game/view/screens/main/ui/clans/ClanSubPage.h"

namespace game::view {

class ClanView : public ScrollView {
public:
    static void describe(Describe<ClanView>& type) { type.base<ScrollView>(); }

    ClanView() : ScrollView(MainScreenId::CLAN) {}
};

/// The main screen's clan page: a notice until the player's level allows clans, and then tabs over one sub-page.
class ClanMediator : public MainUIMediator {
public:
    static void describe(Describe<ClanMediator>& type);

    ClanMediator();

    void mediate(Object& target) override;

private:
    struct Tab {
        Texts::Key title;
        Ref<ClanSubPage> page;
    };

    template <class Page>
    Ref<ClanSubPage> createPage() const;
    /// From the left. A member has two, and anyone else three.
    std::vector<Tab> tabs() const;
    void applyLevel() const;
    void applyMembership() const;
    void selectTab(size_t index) const;

    Weak<ClanManager> clans_;
    Weak<UserManager> user_;
    Elements scene_, notice_;
    Ref<ClanSubPage> list_, create_, search_, chat_;
};

}
