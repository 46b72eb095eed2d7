#pragma once

#include "server/world/Request.h"

namespace server {

/// Strongest first.
std::vector<const Account*> membersOf(const World& world, int clanId);

int clanRating(const World& world, int clanId);
int clanRatingChangeToday(const World& world, int clanId);

/// The clan as a row of a list.
JsonObject clanSummary(const World& world, const Clan& clan);

/// Why the player cannot join uninvited, or null.
const char* obstacleToJoining(const World& world, const Account& account, const Clan& clan);

/// The membership and the invitations; to a member, the clan and its chat too.
void sendClanState(World& world, const Account& account);

/// Tells the members, if there is such a clan.
void announceRating(World& world, int clanId);

// What players and bots alike can do. Each refuses what the rules forbid.
void joinClan(World& world, int userId, int clanId);
void invite(World& world, int senderId, int userId);
void acceptInvitation(World& world, int userId, int clanId);

}
