/*
 * Declares a closed set of states: the constructor is private, so outside code cannot make one
 * with a text of its own.
 */
#pragma once

#include "common/system/Enum.h"
#include "game/Prelude.h"

namespace game::view {

/// Which sub-page the clan page shows.
class ClanScreenState : public common::system::Enum {
public:
    static void describe(Describe<ClanScreenState>& type);

    static const ClanScreenState CLAN_LIST, CLAN_CREATE, CLAN_SEARCH, CLAN_CHAT;

private:
    explicit ClanScreenState(const char* text) : Enum(text) {}
};

}
