#pragma once

#include "game/managers/windows/WindowData.h"
#include "game/view/widgets/Tabs.h"
#include "game/view/windows/top/TopComponents.h"
#include "game/view/windows/top/TopList.h"
#include "game/view/windows/top/TopRows.h"

namespace game::view {

/// A tab of the leaderboards. It follows the window's global and local switch while it is selected.
class TopPage : public TabView {
public:
    static void describe(Describe<TopPage>& type);

    TopPage(std::string_view id, Elements page) : TabView(id, page.root()), ui_(std::move(page)) {}

    void setGlobalLocalButtonComponent(LocalGlobalButtonComponent& component) { switch_ = component; }
    /// True: each list is fetched again when it is next shown.
    virtual void setCanUpdateData(bool canUpdate) = 0;

protected:
    virtual void onGlobal() = 0;
    virtual void onLocal() = 0;
    void listenToSwitch(bool listen);
    Ref<TopFeed> feed(const TopFeed::Kind& kind, const Listener<>& onArrival) const;
    /// Stepping back from that window returns to the leaderboards.
    void open(const WindowId& id, Ref<WindowData> data) const;
    void playSelectSound() const { ui_.kit().play(Sounds::INTERFACE_CLICK_DEFAULT); }

    Elements ui_;
    Weak<TopManager> tops_;
    Weak<WaitingManager> waiting_;

private:
    Weak<WindowsManager> windows_;
    Weak<LocalGlobalButtonComponent> switch_;
};

/// The global and local lists of players. The global one is headed by last season's first three, whose button
/// dispatches "viewButtonClick"; it is filled once both lists of the opening have come.
class TopGlobalLocalUserMediator : public EventDispatcher {
public:
    static void describe(Describe<TopGlobalLocalUserMediator>& type);

    static constexpr std::string_view VIEW_BUTTON_CLICK = "viewButtonClick";

    explicit TopGlobalLocalUserMediator(Elements part) : ui_(std::move(part)) {}

    void initialize();
    void showGlobal();
    void showLocal();
    void hide() const;
    /// True forgets the answers of the last opening.
    void setCanUpdateData(bool canUpdate) const;
    void updateGlobal(const TopManager::Users& entries) const;
    void updateLocal(const TopManager::Users& entries) const;

private:
    using Lists = GlobalLocalLists<UserTopPlaceholder>;

    void onGlobalAnswer() const;
    void onPreviousSeasonAnswer();
    void onRow(Event& event) const;

    Elements ui_;
    Weak<TopManager> tops_;
    Weak<WaitingManager> waiting_;
    Weak<WindowsManager> windows_;
    Ref<TopTreePlayersComponent> panel_;
    Ref<Lists> lists_;
    Ref<TopFeed> globalFeed_, localFeed_, previousSeasonFeed_;
};

/// The whole list of the past season, under its header. It has spare rows of its own.
class TopUserPrevSeasonMediator : public EventDispatcher {
public:
    static void describe(Describe<TopUserPrevSeasonMediator>& type);

    explicit TopUserPrevSeasonMediator(Elements part) : ui_(std::move(part)) {}

    void initialize();
    void show() const;
    void hide() const;
    /// True: the list is fetched again at its next showing.
    void setCanUpdateData(bool canUpdate) const { feed_->setArrived(!canUpdate); }

private:
    using List = TopList<UserTopPlaceholder>;

    void onAnswer();
    void onBuilt() const;
    void onRow(Event& event) const;

    Elements ui_;
    Weak<TopManager> tops_;
    Weak<WaitingManager> waiting_;
    Weak<WindowsManager> windows_;
    Ref<TopRowPool<UserTopPlaceholder>> pool_;
    Ref<List> list_;
    Ref<TopFeed> feed_;
};

/// The best players, this season here or everywhere, and the whole of the last.
class UserTopMediator : public TopPage {
public:
    static void describe(Describe<UserTopMediator>& type);

    static constexpr std::string_view PREVIOUS_SEASON_CLICK = "previousSeasonClick";

    using TopPage::TopPage;

    void initialize() override;
    void activate() override { onBackClick(); }
    /// Back from the last season to this season's global list.
    void onBackClick();
    void setCanUpdateData(bool canUpdate) override;

private:
    void onSelect() override;
    void onUnselect() override { listenToSwitch(false); }
    void onGlobal() override;
    void onLocal() override;
    void onViewButtonClick();

    Ref<TopGlobalLocalUserMediator> lists_;
    Ref<TopUserPrevSeasonMediator> previousSeason_;
};

/// The best clans.
class ClanTopMediator : public TopPage {
public:
    static void describe(Describe<ClanTopMediator>& type);

    using TopPage::TopPage;

    void initialize() override;
    void setCanUpdateData(bool canUpdate) override;

private:
    using Lists = GlobalLocalLists<ClanTopPlaceholder>;

    void onSelect() override;
    void onUnselect() override;
    void onGlobal() override;
    void onLocal() override;
    void showGlobal() const;
    void showLocal() const;
    void onRow(Event& event) const;

    Ref<Lists> lists_;
    Ref<TopFeed> globalFeed_, localFeed_;
};

}
