#pragma once

#include "game/records/Record.h"

// An `icon` is the texture of a clan's emblem, a `status` a `ClanStatusType` and a `location` a region's key.
// Times are ages in seconds, as of the packet's arrival.
namespace game::net {

struct ShortClanInfo : Object {
    static void describe(Describe<ShortClanInfo>& type);

    int id = 0;
    std::string name, icon;
};

/// The same summary, as battles and leaderboards carry it.
struct MemberClanInfo : ShortClanInfo {
    static void describe(Describe<MemberClanInfo>& type);
};

struct ShortPlayerClanInfo : Object {
    static void describe(Describe<ShortPlayerClanInfo>& type);

    int id = 0, level = 0, rating = 0, status = 0;
    std::string name;
    /// Empty for a player in no clan.
    Ref<ShortClanInfo> clanInfo;
};

// Kept apart from the battle's class of the same name.
namespace regions {

struct Location : Object {
    static void describe(Describe<Location>& type);

    /// What the server knows the region by, and a text key.
    std::string key, name;
};

}
using ClanLocation = regions::Location;

/// The player's own membership. The `id` is 0 outside a clan.
struct UserClanInfo : Object {
    static void describe(Describe<UserClanInfo>& type);

    int id = 0, status = 0, timeFromLastKick = 0, timeFromLastMail = 0;
    std::string name, icon;
    double timeFromJoinClan = 0;
};

struct ClanMember : Object {
    static void describe(Describe<ClanMember>& type);

    int id = 0, status = 0, level = 0, arena = 0, rating = 0, donated = 0, received = 0, lastOnline = 0;
    std::string name;
    bool isOnline = false;
};

struct ClanInfo : Object {
    static void describe(Describe<ClanInfo>& type);

    /// `type` is how one joins, 0 to 2.
    int id = 0, type = 0, donated = 0, requiredRating = 0;
    std::string name, description, icon, rating, location, tag;
    /// Absent from a record that leaves the members as they were.
    std::optional<RecordList<ClanMember>> members;
};

struct ClansListItem : Object {
    static void describe(Describe<ClansListItem>& type);

    int id = 0, rating = 0, membersCount = 0;
    std::string name, icon, location;
};

struct Clans : Object {
    static void describe(Describe<Clans>& type);

    RecordList<ClansListItem> items;
};

struct ClanRating : Object {
    static void describe(Describe<ClanRating>& type);

    int id = 0, rating = 0;
};

struct ClanInvitation : Object {
    static void describe(Describe<ClanInvitation>& type);

    /// Its `clanInfo` is the inviting clan.
    Ref<ShortPlayerClanInfo> sender;
    int time = 0;
};

struct ClanInvitations : Object {
    static void describe(Describe<ClanInvitations>& type);

    RecordList<ClanInvitation> items;
};

struct ClanRemoveInvitations : Object {
    static void describe(Describe<ClanRemoveInvitations>& type);

    static constexpr int ALL = -1;

    /// The inviting clan's.
    int id = 0;
};

/// Another player asks to join.
struct ClanRequest : Object {
    static void describe(Describe<ClanRequest>& type);

    Ref<ShortPlayerClanInfo> sender;
    int time = 0;
};

struct ClanRequests : Object {
    static void describe(Describe<ClanRequests>& type);

    RecordList<ClanRequest> items;
};

struct ClanRemoveRequest : Object {
    static void describe(Describe<ClanRemoveRequest>& type);

    int id = 0;
};

}
