#pragma once

#include "game/managers/Fwd.h"
#include "game/view/screens/main/MainUIMediator.h"
#include "game/view/screens/main/ui/clans/ClanScreenState.h"
#include "game/view/screens/main/ui/clans/ClanView.h"

namespace game::view {

class ClanChatMediator;
class ClanCreateMediator;
class ClanListMediator;
class ClanSearchMediator;
class ClanSubPage;

/// The main screen's clan page: a notice until the player's level allows clans, and then tabs over one sub-page.
/// Anyone outside a clan has the top clans, the founding of a clan and the search; a member has the chat and the
/// search. Every membership update returns to the first tab.
class ClanMediator : public MainUIMediator {
public:
    static void describe(Describe<ClanMediator>& type);

    ClanMediator();
    ~ClanMediator() override;

    void mediate(Object& target) override;

    const ClanScreenState& state() const { return *state_; }
    bool isUserInClan() const { return isUserInClan_; }

private:
    ClanView& clanView() const { return cast<ClanView>(pageView()); }
    template <class Page>
    Ref<Page> createPage() const;
    void bindTabTitles() const;
    void applyLevel() const;
    void applyMembership();
    void selectLeftTab();
    void selectMiddleTab();
    void selectRightTab();
    /// Puts that page alone in the content box.
    void select(ClanSubPage& page, const ClanScreenState& state);
    void onInitialize() const;
    void onClansList() const;
    void onClansListSearch() const;

    Weak<ClanManager> clans_;
    Weak<UserManager> user_;
    Ref<ClanListMediator> list_;
    Ref<ClanCreateMediator> create_;
    Ref<ClanSearchMediator> search_;
    Ref<ClanChatMediator> chat_;
    const ClanScreenState* state_ = &ClanScreenState::CLAN_LIST;
    bool isUserInClan_ = false;
};

}
