#pragma once

#include "game/net/payloads/ClanPayloads.h"
#include "game/net/payloads/ItemPayloads.h"

namespace game::net {

struct CombatUser : Object {
    static void describe(Describe<CombatUser>& type);

    /// An `id` of 0 or below is an opponent without a profile.
    int id = 0, rating = 0, crown = 0;
    std::string name;
    /// Empty for a player in no clan.
    Ref<ShortClanInfo> clanInfo;
    RecordList<Card> cards;
};

/// A recorded fight.
struct Combat : Object {
    static void describe(Describe<Combat>& type);

    /// `time` is its age in seconds when it arrived.
    int id = 0, ratingChange = 0, time = 0, views = 0;
    /// Whether the replay can be watched.
    bool available = false;
    RecordList<CombatUser> users;
};

struct CombatJournal : Object {
    static void describe(Describe<CombatJournal>& type);

    /// None when the packet has no list.
    std::optional<RecordList<Combat>> combats;
};

}
