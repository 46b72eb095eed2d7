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
        .inject("user", &Self::user_)
        .inject("waiting", &Self::waiting_)
        .inject("windows", &Self::windows_);
}

void TopGlobalLocalUserMediator::initialize() {
    const Listener<int> onRow{this, &TopGlobalLocalUserMediator::openProfile};
    global_ = make<List>(ui_, "usersScroll", *waiting_, onRow);
    local_ = make<List>(ui_, "usersLocalScroll", *waiting_, onRow);
    globalFeed_ = ui_.kit().create<TopFeed>(USERS, Listener<>{this, &TopGlobalLocalUserMediator::onGlobalAnswer});
    previousSeasonFeed_ =
        ui_.kit().create<TopFeed>(PAST_USERS, Listener<>{this, &TopGlobalLocalUserMediator::onPreviousSeasonAnswer});
    localFeed_ =
        ui_.kit().create<TopFeed>(LOCAL_USERS, Listener<>{this, [this] { updateLocal(tops_->localTopUser()); }});

    panel_ = make<TopTreePlayersComponent>(ui_.at("usersScroll/box/topTreeContainer"));
    ui_.at("usersScroll/box/topTreeContainer").button("top3PlayersView/viewButton", {this, [this] {
                                                                                         dispatchEventWith(
                                                                                             VIEW_BUTTON_CLICK);
                                                                                     }});
    panel_->initialize();
}

void TopGlobalLocalUserMediator::showGlobal() {
    ui_.show({}, true);
    local_->hide();
    global_->show();
    globalFeed_->fetch();
    previousSeasonFeed_->fetch();
}

void TopGlobalLocalUserMediator::showLocal() {
    ui_.show({}, true);
    global_->hide();
    local_->show();
    localFeed_->fetch();
}

void TopGlobalLocalUserMediator::hide() const {
    ui_.show({}, false);
    global_->hide();
    local_->hide();
}

void TopGlobalLocalUserMediator::setCanUpdateData(bool canUpdate) {
    for (const auto& list : {global_, local_})
        if (canUpdate) list->expire();
    for (const auto& feed : {globalFeed_, localFeed_, previousSeasonFeed_})
        feed->setArrived(!canUpdate);
}

void TopGlobalLocalUserMediator::updateGlobal(const TopManager::Users& entries) const {
    global_->fill(entries, user_->id);
}

void TopGlobalLocalUserMediator::updateLocal(const TopManager::Users& entries) const {
    local_->fill(entries, user_->id);
}

void TopGlobalLocalUserMediator::onGlobalAnswer() const {
    if (previousSeasonFeed_->arrived()) updateGlobal(tops_->topUser());
}

void TopGlobalLocalUserMediator::onPreviousSeasonAnswer() {
    panel_->updateFirstTree(tops_->topUserPreviousSeason());
    if (globalFeed_->arrived()) updateGlobal(tops_->topUser());
}

void TopGlobalLocalUserMediator::openProfile(int userId) const {
    openProfileFromTop(*windows_, userId);
}

void TopUserPrevSeasonMediator::describe(Describe<TopUserPrevSeasonMediator>& type) {
    using Self = TopUserPrevSeasonMediator;
    type.base<EventDispatcher>()
        .inject("tops", &Self::tops_)
        .inject("user", &Self::user_)
        .inject("waiting", &Self::waiting_)
        .inject("windows", &Self::windows_);
}

void TopUserPrevSeasonMediator::initialize() {
    const Listener<int> onRow{this, [this](int userId) { openProfileFromTop(*windows_, userId); }};
    list_ = make<List>(ui_, "usersScroll", *waiting_, onRow, List::Waiting::UNTIL_FILLED);
    const Listener<> onAnswer{this, [this] { list_->fill(tops_->topUserPreviousSeason(), user_->id); }};
    feed_ = ui_.kit().create<TopFeed>(PAST_USERS, onAnswer);
    ui_.bind("usersScroll/box/top3Players/title", Texts::SEASON_NAME);
    ui_.bind("usersScroll/box/top3Players/resultPrevSeason", Texts::SEASON_LAST_RESULT);
}

void TopUserPrevSeasonMediator::show() const {
    ui_.show({}, true);
    ui_.root().setTouchable(true);
    list_->show();
    feed_->fetch();
}

void TopUserPrevSeasonMediator::hide() const {
    ui_.show({}, false);
    ui_.root().setTouchable(false);
    list_->hide();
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
    dispatchEventWith(PREVIOUS_SEASON_CLICK);
    lists_->hide();
    previousSeason_->show();
}

void ClanTopMediator::describe(Describe<ClanTopMediator>& type) {
    type.base<TopPage>().inject("clans", &ClanTopMediator::clans_);
}

void ClanTopMediator::initialize() {
    const Listener<int> onRow{this, &ClanTopMediator::openClan};
    global_ = make<List>(ui_, "globalScroll", *waiting_, onRow);
    local_ = make<List>(ui_, "localScroll", *waiting_, onRow);
    globalFeed_ = feed(CLANS, {this, [this] { global_->fill(tops_->topClan(), ownClanId()); }});
    localFeed_ = feed(LOCAL_CLANS, {this, [this] { local_->fill(tops_->localTopClan(), ownClanId()); }});
}

void ClanTopMediator::setCanUpdateData(bool canUpdate) {
    for (const auto& list : {global_, local_})
        if (canUpdate) list->expire();
    for (const auto& feed : {globalFeed_, localFeed_})
        feed->setArrived(!canUpdate);
}

void ClanTopMediator::onSelect() {
    listenToSwitch(true);
    showGlobal();
}

void ClanTopMediator::onUnselect() {
    listenToSwitch(false);
    global_->hide();
    local_->hide();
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
    local_->hide();
    global_->show();
    globalFeed_->fetch();
}

void ClanTopMediator::showLocal() const {
    global_->hide();
    local_->show();
    localFeed_->fetch();
}

std::optional<int> ClanTopMediator::ownClanId() const {
    const Ref<UserClanInfo>& own = clans_->userClanInfo();
    return own ? std::optional(own->id) : std::nullopt;
}

void ClanTopMediator::openClan(int clanId) const {
    open(WindowId::CLAN_INFO, make<ClanInfoWindowData>(clanId, true));
}

}
