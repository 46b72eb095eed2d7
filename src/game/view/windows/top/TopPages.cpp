/*
 * Runs the players' and the clans' pages of the leaderboards: selecting a page or tapping the
 * global and local switch shows a list, which is requested if its answer of this opening has not
 * come. An answer is only announced by an event; the handlers then read the entries from the top
 * manager and fill the list. The players' page holds two parts, this season's lists and the whole
 * past season, and shows one at a time. Injection must come before initialize, since the parts are
 * built with the injected managers.
 */
#include "game/view/windows/top/TopPages.h"

#include "game/managers/clans/ClanManager.h"
#include "game/managers/tops/TopManager.h"
#include "game/managers/user/UserManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/view/windows/clanInfo/ClanInfoWindowData.h"
#include "game/view/windows/playerProfile/PlayerProfileData.h"

namespace game::view {

namespace {

constexpr TopFeed::Kind USERS{TopType::USER, false, TopEvent::USERS_CHANGE};
constexpr TopFeed::Kind LOCAL_USERS{TopType::LOCAL_USER, false, TopEvent::LOCAL_USERS_CHANGE};
// Serves two feeds, the panel's and the whole past list's. Each keeps its own arrival flag, so
// each sends its own request.
constexpr TopFeed::Kind PAST_USERS{TopType::USER, true, TopEvent::USERS_PS_CHANGE};
constexpr TopFeed::Kind CLANS{TopType::CLAN, false, TopEvent::CLAN_CHANGE};
constexpr TopFeed::Kind LOCAL_CLANS{TopType::LOCAL_CLAN, false, TopEvent::LOCAL_CLAN_CHANGE};

void openProfileFromTop(WindowsManager& windows, int userId) {
    windows.open(WindowId::PLAYER_PROFILE, make<PlayerProfileData>(userId), PathWindow{&WindowId::TOP});
}

}

void TopPage::describe(Describe<TopPage>& type) {
    type.base<TabView>()
        .inject("tops", &TopPage::tops_)
        .inject("waiting", &TopPage::waiting_)
        .inject("windows", &TopPage::windows_);
}

// Both pages share the window's one switch, so a page listens only while it is selected; otherwise
// a tap made on the clans' page would also change the players' lists. Without a switch this does
// nothing.
void TopPage::listenToSwitch(bool listen) {
    if (!switch_) return;
    const std::pair<std::string_view, EventListener> sides[] = {
        {LocalGlobalButtonComponent::GLOBAL, {this, &TopPage::onGlobal}},
        {LocalGlobalButtonComponent::LOCAL, {this, &TopPage::onLocal}},
    };
    for (const auto& [side, listener] : sides)
        listen ? switch_->addEventListener(side, listener) : switch_->removeEventListener(side, listener);
}

Ref<TopFeed> TopPage::feed(const TopFeed::Kind& kind, const Listener<>& onArrival) const {
    return ui_.kit().create<TopFeed>(kind, onArrival);
}

void TopPage::open(const WindowId& id, Ref<WindowData> data) const {
    windows_->open(id, std::move(data), PathWindow{&WindowId::TOP});
}

void TopGlobalLocalUserMediator::describe(Describe<TopGlobalLocalUserMediator>& type) {
    using Self = TopGlobalLocalUserMediator;
    type.base<EventDispatcher>()
        .inject("tops", &Self::tops_)
        .inject("waiting", &Self::waiting_)
        .inject("windows", &Self::windows_);
}

void TopGlobalLocalUserMediator::initialize() {
    const auto makeRow = [this] {
        return makeTopRow<UserTopPlaceholder>(ui_.kit(), {this, &TopGlobalLocalUserMediator::onRow});
    };
    lists_ = make<Lists>(ui_, "usersScroll", "usersLocalScroll", *waiting_, makeRow);
    globalFeed_ = ui_.kit().create<TopFeed>(USERS, Listener<>{this, &TopGlobalLocalUserMediator::onGlobalAnswer});
    previousSeasonFeed_ =
        ui_.kit().create<TopFeed>(PAST_USERS, Listener<>{this, &TopGlobalLocalUserMediator::onPreviousSeasonAnswer});
    localFeed_ =
        ui_.kit().create<TopFeed>(LOCAL_USERS, Listener<>{this, [this] { updateLocal(tops_->localTopUser()); }});

    const Elements panel = ui_.at("usersScroll/box/topTreeContainer");
    panel.button("top3PlayersView/viewButton", {this, [this] { dispatchEventWith(VIEW_BUTTON_CLICK); }},
                 {.glow = true});
    panel_ = ui_.kit().create<TopTreePlayersComponent>(panel);
    panel_->initialize();
}

// Asks for both answers that the global list needs; a feed whose answer has come sends nothing.
void TopGlobalLocalUserMediator::showGlobal() {
    ui_.show({}, true);
    lists_->show(Lists::GLOBAL, *globalFeed_);
    previousSeasonFeed_->fetch();
}

void TopGlobalLocalUserMediator::showLocal() {
    ui_.show({}, true);
    lists_->show(Lists::LOCAL, *localFeed_);
}

// The spinner belongs to the waiting manager and is taken off separately. An answer still under
// way fills the hidden list all the same.
void TopGlobalLocalUserMediator::hide() const {
    ui_.show({}, false);
    lists_->hideWait();
}

// The flag is turned round: true marks the three feeds as not arrived, so the next showing
// requests them, while false marks them as arrived and stops requests, even where no answer has
// come.
void TopGlobalLocalUserMediator::setCanUpdateData(bool canUpdate) const {
    for (const auto& feed : {globalFeed_, localFeed_, previousSeasonFeed_})
        feed->setArrived(!canUpdate);
}

// With nothing else queued, 100 entries make 102 steps: one for each row, one that gives back
// surplus rows and one that stacks the box. At 15 a frame that takes seven frames.
void TopGlobalLocalUserMediator::updateGlobal(const TopManager::Users& entries) const {
    lists_->fill(Lists::GLOBAL, entries);
}

void TopGlobalLocalUserMediator::updateLocal(const TopManager::Users& entries) const {
    lists_->fill(Lists::LOCAL, entries);
}

// The global list is filled by whichever of two answers comes second. If this one is first, it is
// only marked as arrived, and the past season's handler later reads the entries from the manager.
void TopGlobalLocalUserMediator::onGlobalAnswer() const {
    if (previousSeasonFeed_->arrived()) updateGlobal(tops_->topUser());
}

void TopGlobalLocalUserMediator::onPreviousSeasonAnswer() {
    // The panel needs no other answer, so it is updated even while the global list is still
    // awaited.
    panel_->updateFirstTree(tops_->topUserPreviousSeason());
    if (globalFeed_->arrived()) updateGlobal(tops_->topUser());
}

void TopGlobalLocalUserMediator::onRow(Event& event) const {
    openProfileFromTop(*windows_, event.data().toInt());
}

void TopUserPrevSeasonMediator::describe(Describe<TopUserPrevSeasonMediator>& type) {
    using Self = TopUserPrevSeasonMediator;
    type.base<EventDispatcher>()
        .inject("tops", &Self::tops_)
        .inject("waiting", &Self::waiting_)
        .inject("windows", &Self::windows_);
}

void TopUserPrevSeasonMediator::initialize() {
    pool_ = make<TopRowPool<UserTopPlaceholder>>([this] {
        return makeTopRow<UserTopPlaceholder>(ui_.kit(), {this, &TopUserPrevSeasonMediator::onRow});
    });
    list_ = make<List>(ui_, "usersScroll", *pool_);
    feed_ = ui_.kit().create<TopFeed>(PAST_USERS, Listener<>{this, &TopUserPrevSeasonMediator::onAnswer});
    ui_.bind("usersScroll/box/top3Players/title", Texts::SEASON_NAME);
    ui_.bind("usersScroll/box/top3Players/resultPrevSeason", Texts::SEASON_LAST_RESULT);
}

void TopUserPrevSeasonMediator::show() const {
    ui_.show({}, true);
    ui_.root().setTouchable(true);
    list_->toTop();
    // Relies on onBuilt having shown the pane, since this branch does not; after construction only
    // the waiting branch below hides it.
    if (feed_->arrived()) return list_->fadeIn();
    feed_->fetch();
    list_->setShown(false);
    waiting_->showWait(ui_.root());
}

void TopUserPrevSeasonMediator::hide() const {
    ui_.show({}, false);
    ui_.root().setTouchable(false);
    waiting_->hideWait(ui_.root());
}

// The spinner goes when the rows begin to be built, not when they are done; the pane stays hidden
// until onBuilt.
void TopUserPrevSeasonMediator::onAnswer() {
    if (list_->fill(tops_->topUserPreviousSeason(), {this, &TopUserPrevSeasonMediator::onBuilt}))
        waiting_->hideWait(ui_.root());
}

void TopUserPrevSeasonMediator::onBuilt() const {
    list_->setShown(true);
    list_->fadeIn();
}

void TopUserPrevSeasonMediator::onRow(Event& event) const {
    openProfileFromTop(*windows_, event.data().toInt());
}

void UserTopMediator::describe(Describe<UserTopMediator>& type) {
    type.base<TopPage>();
}

void UserTopMediator::initialize() {
    lists_ = ui_.kit().create<TopGlobalLocalUserMediator>(ui_.at("globalLocalContainer"));
    previousSeason_ = ui_.kit().create<TopUserPrevSeasonMediator>(ui_.at("previousSeasonContainer"));
    lists_->initialize();
    previousSeason_->initialize();
    lists_->addEventListener(TopGlobalLocalUserMediator::VIEW_BUTTON_CLICK,
                             {this, &UserTopMediator::onViewButtonClick});
}

// Also serves as activate, so a new opening leaves the past season or the local list for the
// global one.
void UserTopMediator::onBackClick() {
    lists_->showGlobal();
    previousSeason_->hide();
}

void UserTopMediator::setCanUpdateData(bool canUpdate) {
    previousSeason_->setCanUpdateData(canUpdate);
    lists_->setCanUpdateData(canUpdate);
}

void UserTopMediator::onSelect() {
    lists_->showGlobal();
    previousSeason_->hide();
    listenToSwitch(true);
}

void UserTopMediator::onGlobal() {
    lists_->showGlobal();
    playSelectSound();
}

void UserTopMediator::onLocal() {
    lists_->showLocal();
    playSelectSound();
}

void UserTopMediator::onViewButtonClick() {
    // Told first, so the window brings up its back button, hides the switch and plays the click.
    // With the switch hidden, no tap on it can bring this season's lists up over the past one.
    dispatchEventWith(PREVIOUS_SEASON_CLICK);
    lists_->hide();
    previousSeason_->show();
}

void ClanTopMediator::describe(Describe<ClanTopMediator>& type) {
    type.base<TopPage>();
}

void ClanTopMediator::initialize() {
    const auto makeRow = [this] { return makeTopRow<ClanTopPlaceholder>(ui_.kit(), {this, &ClanTopMediator::onRow}); };
    lists_ = make<Lists>(ui_, "globalScroll", "localScroll", *waiting_, makeRow);
    // The entries are read from the manager when the answer comes, and each list depends on its
    // own answer alone.
    globalFeed_ = feed(CLANS, {this, [this] { lists_->fill(Lists::GLOBAL, tops_->topClan()); }});
    localFeed_ = feed(LOCAL_CLANS, {this, [this] { lists_->fill(Lists::LOCAL, tops_->localTopClan()); }});
}

void ClanTopMediator::setCanUpdateData(bool canUpdate) {
    for (const auto& feed : {globalFeed_, localFeed_})
        feed->setArrived(!canUpdate);
}

void ClanTopMediator::onSelect() {
    listenToSwitch(true);
    showGlobal();
}

void ClanTopMediator::onUnselect() {
    listenToSwitch(false);
    // A page left while waiting takes its spinner along; if the answer has not come by the next
    // selection, show asks again.
    lists_->hideWait();
}

void ClanTopMediator::onGlobal() {
    showGlobal();
    playSelectSound();
}

void ClanTopMediator::onLocal() {
    showLocal();
    playSelectSound();
}

void ClanTopMediator::showGlobal() const {
    lists_->show(Lists::GLOBAL, *globalFeed_);
}

void ClanTopMediator::showLocal() const {
    lists_->show(Lists::LOCAL, *localFeed_);
}

void ClanTopMediator::onRow(Event& event) const {
    open(WindowId::CLAN_INFO, make<ClanInfoWindowData>(event.data().toInt(), true));
}

}
