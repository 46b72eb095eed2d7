#pragma once

#include "server/world/Request.h"

namespace server {

/// "userInfo". The client takes it for a new login in several ways, so it is sent only then and after a refusal.
void sendUserInfo(const Request& request);
void sendDecks(const Request& request);
void sendDailyCards(const Request& request);

/// The level, wallet, rating, chests, cards and achievements.
void sendHoldings(const Request& request);

/// The holdings that differ, except the cards: the client keeps those up by itself.
void sendChanges(World& world, const Account& before, const Account& after);

/// Null for no clan.
Json clanBadge(const World& world, int clanId);

/// A player as the chat, an invitation and a profile show them.
JsonObject playerSummary(const World& world, const Account& account);

}
