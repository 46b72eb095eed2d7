#include "game/view/windows/top/TopRows.h"

#include "base/Unicode.h"
#include "game/view/clans/ClanLooks.h"

namespace game::view {

namespace {

void hideMedals(const Elements& row) {
    for (const char* medal : {"first", "second", "third"})
        row.show(medal, false);
}

}

UserTopPlaceholder::UserTopPlaceholder(Elements layout, Listener<int> onSelect)
    : ChoiceRow(std::move(layout), std::move(onSelect)) {
    initialize();
}

void UserTopPlaceholder::setDefault() const {
    hideMedals(ui());
}

void UserTopPlaceholder::update(const TopUser& user, std::optional<int> ownId) {
    key_ = user.userId;
    showPlace(ui(), user.position, ownId ? std::optional(user.userId == *ownId) : std::nullopt);
    showRatingChange(ui(), user.ratingChange);
    showEmblem(ui(), "top_gerb", user.clanInfo ? user.clanInfo->icon : "");
    ui().setText("userName", user.name);
    ui().setText("level", user.level);
    ui().setText("rating", user.rating);
    user.clanInfo ? ui().setText("clanName", user.clanInfo->name) : ui().bind("clanName", Texts::NO_CLAN);
}

ClanTopPlaceholder::ClanTopPlaceholder(Elements layout, Listener<int> onSelect)
    : ChoiceRow(std::move(layout), std::move(onSelect)) {
    initialize();
}

std::string ClanTopPlaceholder::trim(const std::optional<std::string>& text, int maxWidth, std::string_view endText,
                                     std::string_view defaultText) {
    if (!text) return std::string(defaultText);
    if (textLength(*text) <= maxWidth) return *text;
    return textSlice(*text, 0, maxWidth) + std::string(endText);
}

void ClanTopPlaceholder::initialize() {
    ui().bind("members", Texts::MEMBERS);
    setDefault();
}

void ClanTopPlaceholder::setDefault() const {
    hideMedals(ui());
}

void ClanTopPlaceholder::update(const TopClan& clan, std::optional<int> ownId) {
    key_ = clan.id;
    showPlace(ui(), clan.position, ownId ? std::optional(clan.id == *ownId) : std::nullopt);
    showRatingChange(ui(), clan.ratingChange);
    showEmblem(ui(), "top_gerb", clan.icon);
    ui().setText("rating", clan.rating);
    ui().setText("membersCount", outOf(clan.membersCount, CLAN_CAPACITY));
    // A clan without a name shows the words for none, in the language of the moment.
    if (clan.name.empty()) return void(ui().bind("clanName", Texts::NO_CLAN));
    ui().setText("clanName", trim(clan.name, NAME_MAX_WIDTH, ".."));
}

}
