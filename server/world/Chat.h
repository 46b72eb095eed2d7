#pragma once

#include "server/world/Request.h"

namespace server {

/// Sends a packet to the members who are online.
void tellClan(World& world, int clanId, std::string_view packet, const JsonObject& payload);

/// All three lists: the client shows nothing until it has them all.
void sendChat(World& world, const Account& member);

void announce(World& world, int clanId, NoticeType type, const Account& subject, const Account* actor = nullptr);

/// Does nothing if that member has no request open.
void closeCardRequest(World& world, int clanId, int senderId);

/// Why the donor cannot give another copy, or null. Having a copy is not looked at.
const char* obstacleToDonating(const World& world, const Account& donor, const CardRequest& request);

// What players and bots alike can do. Each refuses what the rules forbid.
void say(World& world, int senderId, const std::string& text);
void requestCards(World& world, int senderId, int cardId);
void donate(World& world, int donorId, int receiverId);

}
