/*
 * Builds and fills the rows of the leaderboards, one kind for players and one for clans. A row is
 * built once with its tap handler; update then writes a new entry over the last, since the lists
 * reuse rows from a pool. Every field must therefore be written each time, also where the entry
 * has no clan.
 */
#include "game/view/windows/top/TopRows.h"

#include "base/Unicode.h"
#include "game/managers/clans/ClanManager.h"
#include "game/managers/user/UserManager.h"
#include "game/view/clans/ClanLooks.h"
#include "game/view/kit/ViewKit.h"

namespace game::view {

namespace {

void hideMedals(const Elements& row) {
    for (const char* medal : {"first", "second", "third"})
        row.show(medal, false);
}

}

void UserTopPlaceholder::describe(Describe<UserTopPlaceholder>& type) {
    type.base<EventDispatcher>().inject("kit", &UserTopPlaceholder::kit_).inject("user", &UserTopPlaceholder::me_);
}

void UserTopPlaceholder::initialize() {
    ui_ = kit_->build(LayoutEmbeds::WINDOW_TOP_PLACEHOLDER);
    ui_.button({},
               {this,
                [this] {
                    // Read at the tap, so a reused row reports the player it shows now, and a row
                    // not yet filled dispatches nothing.
                    if (user_) dispatchEventWith(Event::TRIGGERED, false, user_->userId);
                }},
               {.glow = true});
    setDefault();
}

void UserTopPlaceholder::setDefault() const {
    hideMedals(ui_);
}

void UserTopPlaceholder::update(const Ref<TopUser>& user) {
    user_ = user;
    showPlace(ui_, user->position, user->userId == me_->id, true);
    showRatingChange(ui_, user->ratingChange);
    showEmblem(ui_, "top_gerb", user->clanInfo ? user->clanInfo->icon : "");
    ui_.setText("userName", user->name);
    ui_.setText("level", user->level);
    ui_.setText("rating", user->rating);
    // A clan's name is plain data, whereas the text for no clan is localized and so is bound.
    user->clanInfo ? ui_.setText("clanName", user->clanInfo->name) : ui_.bind("clanName", Texts::NO_CLAN);
}

void ClanTopPlaceholder::describe(Describe<ClanTopPlaceholder>& type) {
    type.base<EventDispatcher>().inject("kit", &ClanTopPlaceholder::kit_).inject("clans", &ClanTopPlaceholder::clans_);
}

std::string ClanTopPlaceholder::trim(const std::optional<std::string>& text, int maxWidth, std::string_view endText,
                                     std::string_view defaultText) {
    if (!text) return std::string(defaultText);
    if (textLength(*text) <= maxWidth) return *text;
    // The end text comes on top of the width: with 10 and "..", a name of 10 characters stays
    // whole and one of 13 becomes 12 long.
    return textSlice(*text, 0, maxWidth) + std::string(endText);
}

void ClanTopPlaceholder::initialize() {
    ui_ = kit_->build(LayoutEmbeds::WINDOW_TOP_CLAN_PLACEHOLDER);
    ui_.button({},
               {this,
                [this] {
                    if (clan_) dispatchEventWith(Event::TRIGGERED, false, clan_->id);
                }},
               {.glow = true});
    ui_.bind("members", Texts::MEMBERS);
    setDefault();
}

void ClanTopPlaceholder::setDefault() const {
    hideMedals(ui_);
}

void ClanTopPlaceholder::update(const Ref<TopClan>& clan) {
    clan_ = clan;
    const Ref<UserClanInfo>& own = clans_->userClanInfo();
    // While there is no record of the player's own clan, the row is told neither yes nor no, which
    // keeps unknown apart from another's clan.
    showPlace(ui_, clan->position, own ? std::optional(clan->id == own->id) : std::nullopt, true);
    showRatingChange(ui_, clan->ratingChange);
    showEmblem(ui_, "top_gerb", clan->icon);
    ui_.setText("rating", clan->rating);
    ui_.setText("membersCount", outOf(clan->membersCount, CLAN_CAPACITY));
    ui_.setText("clanName", trim(clan->name, NAME_MAX_WIDTH, "..", kit_->localize(Texts::NO_CLAN)));
}

}
