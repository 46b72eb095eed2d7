#include "game/view/windows/top/TopRows.h"

#include "base/Unicode.h"
#include "game/view/clans/ClanLooks.h"

namespace game::view {

namespace {

constexpr int LONGEST_CLAN_NAME = 10;

std::string trim(const std::string& name) {
    return textLength(name) > LONGEST_CLAN_NAME ? textSlice(name, 0, LONGEST_CLAN_NAME) + ".." : name;
}

}

void UserTopPlaceholder::update(const TopUser& user, int ownId) {
    key_ = user.userId;
    showPlace(ui(), user.position, user.userId == ownId);
    showRatingChange(ui(), user.ratingChange);
    showEmblem(ui(), "top_gerb", user.clanInfo ? user.clanInfo->icon : "");
    ui().setText("userName", user.name);
    ui().setText("level", user.level);
    ui().setText("rating", user.rating);
    user.clanInfo ? ui().setText("clanName", user.clanInfo->name) : ui().bind("clanName", Texts::NO_CLAN);
}

void ClanTopPlaceholder::update(const TopClan& clan, int ownId) {
    key_ = clan.id;
    showPlace(ui(), clan.position, clan.id == ownId);
    showRatingChange(ui(), clan.ratingChange);
    showEmblem(ui(), "top_gerb", clan.icon);
    ui().setText("rating", clan.rating);
    ui().bind("members", Texts::MEMBERS);
    ui().setText("membersCount", outOf(clan.membersCount, CLAN_CAPACITY));
    clan.name.empty() ? ui().bind("clanName", Texts::NO_CLAN) : ui().setText("clanName", trim(clan.name));
}

}
