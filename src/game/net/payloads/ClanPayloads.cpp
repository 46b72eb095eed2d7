/*
 * Names the fields that clan records are read by, for membership, member lists, search results,
 * invitations and requests to join. The names must match both the struct members and the keys in
 * the packets.
 */
#include "game/net/payloads/ClanPayloads.h"

namespace game::net {

DESCRIBE_RECORD(ShortClanInfo, id, name, icon)
DESCRIBE_RECORD(ShortPlayerClanInfo, id, name, level, rating, status, clanInfo)
DESCRIBE_RECORD(ClanLocation, key, name)
DESCRIBE_RECORD(UserClanInfo, id, name, icon, status, timeFromLastKick, timeFromLastMail, timeFromJoinClan)
DESCRIBE_RECORD(ClanMember, id, name, status, level, arena, rating, donated, received, isOnline, lastOnline)
DESCRIBE_RECORD(ClanInfo, id, name, description, icon, rating, type, location, tag, donated, requiredRating, members)
DESCRIBE_RECORD(ClansListItem, id, name, icon, location, rating, membersCount)
DESCRIBE_RECORD(Clans, items)
DESCRIBE_RECORD(ClanRating, id, rating)
DESCRIBE_RECORD(ClanInvitation, sender, time)
DESCRIBE_RECORD(ClanInvitations, items)
DESCRIBE_RECORD(ClanRemoveInvitations, id)
DESCRIBE_RECORD(ClanRequest, sender, time)
DESCRIBE_RECORD(ClanRequests, items)
DESCRIBE_RECORD(ClanRemoveRequest, id)

void MemberClanInfo::describe(Describe<MemberClanInfo>& type) {
    // Has no fields of its own, so id, name and icon come from ShortClanInfo's description.
    type.base<ShortClanInfo>();
}

}
