#pragma once

#include "server/world/Request.h"

namespace server {

/// The contents of a chest or a bundle, under the client's names.
struct Box {
    int id = 0;
    std::vector<CardCount> cards;
    int golds = 0;
    int gems = 0;
};
JSON_FIELDS(Box, id, cards, golds, gems)

Box rollBox(const Rules& rules, const Chest& chest, Random& random);

/// Credits the contents and shows them, as the packet of that name.
void giveBox(const Request& request, std::string_view packet, const Box& box);

/// Rolls a chest for the sender and gives it.
void openChest(const Request& request, const Chest& chest);

/// Puts a winner's chest into the first free slot. Returns its id, or 0 when the slots are full.
int awardChest(World& world, Account& account);

/// Towards the crown chest.
void collectCrowns(Account& account, int crowns);

}
