#pragma once

#include "game/net/payloads/ClanPayloads.h"

// A `position` counts from 1.
namespace game::net {

struct TopType {
    static constexpr int USER = 0, CLAN = 1, LOCAL_USER = 2, LOCAL_CLAN = 3;
};

struct TopUser : Object {
    static void describe(Describe<TopUser>& type);

    int userId = 0, position = 0, level = 0, ratingChange = 0, rating = 0;
    std::string name;
    /// Empty for a player in no clan.
    Ref<MemberClanInfo> clanInfo;
};

struct TopClan : Object {
    static void describe(Describe<TopClan>& type);

    int id = 0, position = 0, ratingChange = 0, rating = 0, membersCount = 0;
    /// None where the server sent none, which reads otherwise than an empty name.
    std::optional<std::string> name;
    std::string icon;
};

struct Top : Object {
    static void describe(Describe<Top>& type);

    /// A `TopType`.
    int ratingType = 0;
    bool isPastSeason = false;
    std::optional<RecordList<TopUser>> users;
    std::optional<RecordList<TopClan>> clans;
};

}
