#pragma once

#include "game/managers/windows/WindowData.h"
#include "game/view/widgets/Tabs.h"
#include "game/view/windows/top/TopComponents.h"
#include "game/view/windows/top/TopList.h"
#include "game/view/windows/top/TopRows.h"

namespace game::view {

/// A tab of the leaderboards, with a global list and a local one. Selected, it starts on the global one.
class TopPage : public TabView {
public:
    static void describe(Describe<TopPage>& type);

    TopPage(std::string_view id, Elements page) : TabView(id, page.root()), ui_(std::move(page)) {}

    virtual void showGlobal() = 0;
    virtual void showLocal() = 0;
    /// Each list is fetched again when it is next shown.
    virtual void expire() = 0;

protected:
    void onSelect() override { showGlobal(); }
    Ref<TopFeed> feed(const TopFeed::Kind& kind, const Listener<>& onArrival) const;
    /// Stepping back from that window returns to the leaderboards.
    void open(const WindowId& id, Ref<WindowData> data) const;

    Elements ui_;
    Weak<TopManager> tops_;
    Weak<WaitingManager> waiting_;

private:
    Weak<WindowsManager> windows_;
};

/// The best players. The global list is headed by last season's first three, whose button opens that season's list.
class UserTopMediator : public TopPage {
public:
    static void describe(Describe<UserTopMediator>& type);

    static constexpr std::string_view PREVIOUS_SEASON_CLICK = "previousSeasonClick";

    using TopPage::TopPage;

    void initialize() override;
    void activate() override { showGlobal(); }
    void showGlobal() override;
    void showLocal() override;
    void expire() override;

private:
    using List = TopList<UserTopPlaceholder>;

    void showOnly(List& list) const;
    void showPreviousSeason();
    void updateGlobal() const;
    void openProfile(int userId) const;

    Weak<UserManager> user_;
    std::optional<TopTreePlayersComponent> podium_;
    Ref<List> global_, local_, previous_;
    Ref<TopFeed> globalFeed_, localFeed_, podiumFeed_, previousFeed_;
};

/// The best clans.
class ClanTopMediator : public TopPage {
public:
    static void describe(Describe<ClanTopMediator>& type);

    using TopPage::TopPage;

    void initialize() override;
    void showGlobal() override;
    void showLocal() override;
    void expire() override;

private:
    using List = TopList<ClanTopPlaceholder>;

    void onUnselect() override;
    int ownClanId() const;
    void openClan(int clanId) const;

    Weak<ClanManager> clans_;
    Ref<List> global_, local_;
    Ref<TopFeed> globalFeed_, localFeed_;
};

}
