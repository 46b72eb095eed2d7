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

}

void TopPage::describe(Describe<TopPage>& type) {
    type.base<TabView>()
        .inject("tops", &TopPage::tops_)
        .inject("waiting", &TopPage::waiting_)
        .inject("windows", &TopPage::windows_);
}

Ref<TopFeed> TopPage::feed(const TopFeed::Kind& kind, const Listener<>& onArrival) const {
    return ui_.kit().create<TopFeed>(kind, onArrival);
}

void TopPage::open(const WindowId& id, Ref<WindowData> data) const {
    windows_->open(id, std::move(data), PathWindow{&WindowId::TOP});
}

void UserTopMediator::describe(Describe<UserTopMediator>& type) {
    type.base<TopPage>().inject("user", &UserTopMediator::user_);
}

void UserTopMediator::initialize() {
    const Elements current = ui_.at("globalLocalContainer"), past = ui_.at("previousSeasonContainer");
    const Listener<int> onRow{this, &UserTopMediator::openProfile};
    global_ = make<List>(current, "usersScroll", *waiting_, onRow);
    local_ = make<List>(current, "usersLocalScroll", *waiting_, onRow);
    previous_ = make<List>(past, "usersScroll", *waiting_, onRow);

    globalFeed_ = feed(USERS, {this, &UserTopMediator::updateGlobal});
    podiumFeed_ = feed(PAST_USERS, {this, &UserTopMediator::updateGlobal});
    localFeed_ = feed(LOCAL_USERS, {this, [this] { local_->fill(tops_->localTopUser(), user_->id); }});
    previousFeed_ = feed(PAST_USERS, {this, [this] { previous_->fill(tops_->topUserPreviousSeason(), user_->id); }});

    const Listener<> onViewButton{this, &UserTopMediator::showPreviousSeason};
    podium_.emplace(current.at("usersScroll/box/topTreeContainer"), onViewButton);
    past.bind("usersScroll/box/top3Players/title", Texts::SEASON_NAME);
    past.bind("usersScroll/box/top3Players/resultPrevSeason", Texts::SEASON_LAST_RESULT);
}

void UserTopMediator::showGlobal() {
    showOnly(*global_);
    globalFeed_->fetch();
    podiumFeed_->fetch();
}

void UserTopMediator::showLocal() {
    showOnly(*local_);
    localFeed_->fetch();
}

void UserTopMediator::showPreviousSeason() {
    dispatchEventWith(PREVIOUS_SEASON_CLICK);
    showOnly(*previous_);
    previousFeed_->fetch();
}

void UserTopMediator::expire() {
    for (const auto& list : {global_, local_, previous_})
        list->expire();
    for (const auto& source : {globalFeed_, localFeed_, podiumFeed_, previousFeed_})
        source->expire();
}

void UserTopMediator::showOnly(List& list) const {
    for (const auto& other : {global_, local_, previous_})
        other->hide();
    list.show();
}

void UserTopMediator::updateGlobal() const {
    if (!globalFeed_->arrived() || !podiumFeed_->arrived()) return;
    podium_->updateFirstTree(tops_->topUserPreviousSeason());
    global_->fill(tops_->topUser(), user_->id);
}

void UserTopMediator::openProfile(int userId) const {
    open(WindowId::PLAYER_PROFILE, make<PlayerProfileData>(userId));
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

void ClanTopMediator::showGlobal() {
    local_->hide();
    global_->show();
    globalFeed_->fetch();
}

void ClanTopMediator::showLocal() {
    global_->hide();
    local_->show();
    localFeed_->fetch();
}

void ClanTopMediator::expire() {
    global_->expire();
    local_->expire();
    globalFeed_->expire();
    localFeed_->expire();
}

void ClanTopMediator::onUnselect() {
    global_->hide();
    local_->hide();
}

int ClanTopMediator::ownClanId() const {
    return clans_->inClan() ? clans_->userClanInfo()->id : 0;
}

void ClanTopMediator::openClan(int clanId) const {
    open(WindowId::CLAN_INFO, make<ClanInfoWindowData>(clanId));
}

}
