/*
 * Fills the chat's header from the clan manager's record of the player's clan, and opens the
 * clan's window from its info button. setContent must come before initialize, because the refresh
 * that initialize runs writes into the elements found there. After that, the manager's events
 * repeat the refresh.
 */
#include "game/view/screens/main/ui/clans/chat/ClanChatInfoMediator.h"

#include "game/managers/clans/ClanManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/view/clans/ClanLooks.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/windows/clanInfo/ClanInfoWindowData.h"
#include "stage/display/TextureBoxes.h"
#include "stage/text/TextLabel.h"

namespace game::view {

void ClanChatInfoMediator::describe(Describe<ClanChatInfoMediator>& type) {
    type.inject("clans", &ClanChatInfoMediator::clans_).inject("windows", &ClanChatInfoMediator::windows_);
}

void ClanChatInfoMediator::setContent(const Elements& header) {
    ui_ = header;
    ui_.bind("trophyContainer/clanTrophies", Texts::CLAN_SCORE);
    ui_.bind("friendlyBattle/friendlyText", Texts::CLAN_BATTLE);
    ui_.button("trophyContainer/infoButton", {this, &ClanChatInfoMediator::openClan}, {.glow = true});
    // The server has no battles within a clan.
    ui_.button("friendlyBattle", nullptr, {.glow = true});
}

void ClanChatInfoMediator::initialize() {
    // The rating is looked up apart from the clan record and has an event of its own, so both
    // events lead to the same refresh.
    for (const auto event : {ClanEvent::CHANGE_USER_CLAN_INFO, ClanEvent::CLAN_RATING})
        clans_->addEventListener(event, {this, &ClanChatInfoMediator::refresh});
    refresh();
    // Needed on its own, since refresh returns before this line's text when the player has no clan
    // record.
    showOnline();
}

void ClanChatInfoMediator::refresh() const {
    const Ref<UserClanInfo>& own = clans_->userClanInfo();
    // Without a clan record the header keeps what it showed last.
    if (!own) return;
    ui_.setText("clanName", own->name);
    ui_.setText("trophyContainer/trophyValue", clans_->getClanRating(own->id));
    showOnline();
    // When there is no texture for the icon, the badge shown before stays.
    if (const Ref<Texture> badge = clans_->getClanGerb(own->icon))
        ui_.get<stage::display::TextureBox>("clanIcon/iconClan").setTexture(badge);
}

// Bound, so that a change of language writes it again.
void ClanChatInfoMediator::showOnline() const {
    const std::string count = outOf(clans_->onlineCount(), clans_->maxClanMembers());
    // The count is captured as finished text. A change of language therefore rewrites the word
    // with the same count, and a new count appears only with the next call of showOnline.
    const auto withCount = [count](const std::string& online) { return online + " " + count; };
    ui_.kit().localization().bind(ui_.text("online"), Texts::ONLINE, {}, withCount);
}

void ClanChatInfoMediator::openClan() const {
    if (const Ref<UserClanInfo>& own = clans_->userClanInfo())
        windows_->open(WindowId::CLAN_INFO, make<ClanInfoWindowData>(own->id, false));
}

}
