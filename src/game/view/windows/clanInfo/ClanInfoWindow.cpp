#include "game/view/windows/clanInfo/ClanInfoWindow.h"

#include "game/managers/clans/ClanManager.h"
#include "game/managers/user/UserManager.h"
#include "game/net/ServerRequest.h"
#include "game/records/Codes.h"
#include "game/records/DesignationRecord.h"
#include "game/view/clans/ClanLooks.h"
#include "game/view/windows/clanEdit/ClanEditWindow.h"
#include "game/view/windows/clanInfo/ClanInfoWindowData.h"
#include "game/view/windows/playerProfile/PlayerProfileData.h"
#include "stage/text/TextLabel.h"

namespace game::view {

namespace {

constexpr double TROPHY_GAP = 16;

constexpr std::pair<Elements::Path, Texts::Key> CAPTIONS[] = {
    {"membersCountTitle", Texts::MEMBERS},
    {"clanScoreTitle", Texts::CLAN_SCORE},
    {"clanDonationsTitle", Texts::CLAN_DONAT},
    {"clanTypeTitle", Texts::CLAN_TYPE},
    {"requiredTrophiesTitle", Texts::CLAN_REQUIRED},
    {"clanLocationTitle", Texts::CLAN_LOCATION},
    {"joinButton/title", Texts::JOIN},
    {"leaveButton/title", Texts::LEAVE},
};

/// Emptied at every closing.
constexpr Elements::Path VALUES[] = {
    "clanTitle",          "clanDescription", "membersCountValue",     "clanScoreValue",
    "clanDonationsValue", "clanTypeValue",   "requiredTrophiesValue", "clanLocationValue"};

}

void ClanInfoWindowPlaceholder::update(const ClanMember& member, int position, bool isOwn) {
    key_ = member.id;
    showPlace(ui(), position, isOwn);
    ui().setText("userName", member.name);
    ui().setText("level", member.level);
    ui().setText("rating", member.rating);
    ui().setText("donatedValue", member.donated);
    ui().bind("donatedLabel", Texts::CLAN_DONAT_USER);
    ui().bind("clanName", ClanStatusType::getLocalizationKey(member.status));
}

void ClanInfoWindowMediator::describe(Describe<ClanInfoWindowMediator>& type) {
    type.base<WindowMediator>()
        .inject("clans", &ClanInfoWindowMediator::clans_)
        .inject("user", &ClanInfoWindowMediator::user_)
        .inject("designations", &ClanInfoWindowMediator::designations_)
        .inject("request", &ClanInfoWindowMediator::request_);
}

void ClanInfoWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_CLAN_INFO);
    setCloseButton(ui()["header/closeButton"]);
    ui().button("backButton", {this, &ClanInfoWindowMediator::onBack});

    fields_ = ui().at("content");
    answer_ = kit_->create<AwaitedContent>(ui().root(), fields_.root());
    fields_.bind("editButton/title", Texts::CLANS_EDIT);
    fields_.button("joinButton", {this, [this] { request_->clanJoin(shownClanId_); }});
    fields_.button("leaveButton", {this, [this] { request_->clanLeave(); }});
    fields_.button("editButton", {this, [this] { openFromHere(WindowId::CLAN_EDIT, make<ClanEditorWindowData>()); }});
    const Listener<int> onMember{this, &ClanInfoWindowMediator::openProfile};
    members_ = {fields_.at("scroll"), "box", LayoutEmbeds::WINDOW_CLAN_INFO_PLACEHOLDER, onMember};
}

void ClanInfoWindowMediator::onOpen() {
    requestClan();
    clans_->addEventListener(ClanEvent::CLAN_INFO, {this, &ClanInfoWindowMediator::onClanInfo});
    clans_->addEventListener(ClanEvent::CHANGE_USER_CLAN_INFO, {this, &ClanInfoWindowMediator::onUserClanInfo});
    answer_->await();
}

void ClanInfoWindowMediator::onClose() {
    for (const Elements::Path path : VALUES)
        fields_.setText(path, "");
    fields_.show("joinButton", false);
    fields_.show("leaveButton", false);
    clans_->removeEventListener(ClanEvent::CLAN_INFO, {this, &ClanInfoWindowMediator::onClanInfo});
    clans_->removeEventListener(ClanEvent::CHANGE_USER_CLAN_INFO, {this, &ClanInfoWindowMediator::onUserClanInfo});
}

void ClanInfoWindowMediator::requestClan() const {
    if (const auto asked = data<ClanInfoWindowData>())
        request_->clanInfo(asked->id);
    else if (clans_->inClan())
        request_->clanInfo(clans_->userClanInfo()->id);
}

void ClanInfoWindowMediator::onClanInfo() {
    update();
    answer_->reveal();
}

void ClanInfoWindowMediator::onUserClanInfo() {
    requestClan();
    update();
}

void ClanInfoWindowMediator::onBack() {
    const auto asked = data<ClanInfoWindowData>();
    asked && asked->goBack ? back() : close();
}

void ClanInfoWindowMediator::update() {
    const Ref<ClanInfo> clan = clans_->clanInfo();
    const Ref<UserClanInfo>& own = clans_->userClanInfo();
    if (clan && own) {
        shownClanId_ = clan->id;
        updateInfo(*clan);
        updateButtons(*clan, *own);
    }
    // Written again at every update.
    ui().bind("title", Texts::CLAN);
    for (const auto& [path, key] : CAPTIONS)
        fields_.bind(path, key);
    const auto asked = data<ClanInfoWindowData>();
    ui().show("backButton", asked && asked->goBack);
    if (clan) updateList(*clan);
}

void ClanInfoWindowMediator::updateInfo(const ClanInfo& clan) const {
    showEmblem(fields_, "icon_clan", clan.icon);
    fields_.setText("clanTitle", clan.name);
    fields_.setText("clanDescription", clan.description);
    fields_.setText("membersCountValue", outOf(int(clan.members.size()), clans_->maxClanMembers()));
    fields_.setText("clanDonationsValue", clan.donated);
    fields_.setText("requiredTrophiesValue", clan.requiredRating);
    fields_.bind("clanTypeValue", Texts::CLANS_TYPE + std::to_string(clan.type));
    fields_.bind("clanLocationValue", clans_->getLocationName(clan.location));

    const TextLabel& score = fields_.setText("clanScoreValue", clan.rating);
    DisplayObject& trophy = fields_["trophy_icon"];
    trophy.setX(score.x() + score.textBounds().x - trophy.width() - TROPHY_GAP);
}

void ClanInfoWindowMediator::updateButtons(const ClanInfo& clan, const UserClanInfo& own) const {
    const bool isOwn = own.id == clan.id;
    const bool qualifies = user_->rating() >= clan.requiredRating &&
                           user_->level() >= designations_->getGlobal(DesignationKey::MIN_LEVEL_FOR_CLAN);
    fields_.show("joinButton", !isOwn && own.id == 0 && qualifies);
    fields_.show("leaveButton", isOwn);
    fields_.show("editButton", isOwn && own.status >= ClanStatusType::CO_LEADER);
}

void ClanInfoWindowMediator::updateList(ClanInfo& clan) {
    sortByRating(clan.members);
    int position = 0;
    members_.fill(clan.members, [&](auto& row, const Ref<ClanMember>& member) {
        row.update(*member, ++position, member->id == user_->id);
    });
    members_.stack(0);
}

void ClanInfoWindowMediator::sortByRating(RecordList<ClanMember>& members) {
    std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a->rating > b->rating; });
}

void ClanInfoWindowMediator::openProfile(int userId) {
    const Ref<ClanInfo> clan = clans_->clanInfo();
    const PathWindow wayBack{&WindowId::CLAN_INFO, make<ClanInfoWindowData>(clan ? clan->id : shownClanId_)};
    windowsManager_->open(WindowId::PLAYER_PROFILE, make<PlayerProfileData>(userId), wayBack);
}

}
