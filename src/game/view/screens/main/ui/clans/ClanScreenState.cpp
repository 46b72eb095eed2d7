/*
 * Defines the clan page's states and registers each one as a named constant of the type, with the
 * constructor's text handed on to the Enum base.
 */
#include "game/view/screens/main/ui/clans/ClanScreenState.h"

namespace game::view {

const ClanScreenState ClanScreenState::CLAN_LIST("clanList"), ClanScreenState::CLAN_CREATE("clanCreate"),
    ClanScreenState::CLAN_SEARCH("clanSearch"), ClanScreenState::CLAN_CHAT("clanChat");

void ClanScreenState::describe(Describe<ClanScreenState>& type) {
    type.base<Enum>()
        .constant("CLAN_LIST", CLAN_LIST)
        .constant("CLAN_CREATE", CLAN_CREATE)
        .constant("CLAN_SEARCH", CLAN_SEARCH)
        .constant("CLAN_CHAT", CLAN_CHAT);
}

}
