/*
 * Sets how long the lists in a server packet may be and finds the first one that is longer.
 * PAYLOADS is written by payload, with the packets that share it and the dotted paths of its
 * lists. flattened() turns it into LIST_BOUNDS, with one row for each pair of packet and list.
 * exceededBound() goes through the rows of one packet in table order and lets longest() measure
 * the list at each path.
 */
#include "game/net/PacketBounds.h"

namespace game::net {

namespace {

// Lists that a handler keeps or draws whole, a tile, a row, a view or a timer an entry, are held close to what a
// screen can show. Nested lists are bounded at each level, the outer row first.
constexpr std::size_t CARDS = 300, CARD_LEVELS = 40, CARD_ROWS = 40, DEPLOYED = 30;
// Some bounds are multiples of these: "fightInfo" takes 2 * PLAYERS, so 4 entries, and the upgrade
// requirements 4 * CARD_LEVELS, so 160.
constexpr std::size_t DECK = 8, PLAYERS = 2, CLAN = 100, STEP = 1000;

/// The lists of one payload, which may serve several packets.
struct PayloadBounds {
    // Each packet named here gets all the lists below.
    std::vector<std::string_view> packets;
    // The path of the list, the most entries it may hold, and the reason, which ends up in the log
    // when a packet is refused.
    std::vector<std::tuple<std::string_view, std::size_t, std::string_view>> lists;
};

// clang-format off
const PayloadBounds PAYLOADS[] = {
    {{"initialization"}, {
        {"experiencePerLevel", 200, "the total experience of each player level"},
        {"cards", CARDS, "every card of the game, towers included; the deck page makes a view of each that is found"},
        {"cards.levels", CARD_LEVELS, "a card's levels"},
        {"cards.icons", CARD_ROWS, "a card's property rows: the card window shows ten of them, the level-up screen those that grow"},
        {"cards.deployTemplate", DEPLOYED, "the units that one play deploys: the drag ghost draws a figure for each"},
        {"chests", 100, "the kinds of chest"},
        {"gems", 30, "gem packs: the shop makes a tile of each"},
        {"golds", 30, "gold packs: the shop makes a tile of each"},
        {"cardsUpgradeRequirements", 4 * CARD_LEVELS, "one a rarity and level"},
        {"arena", 100, "the arenas: the arena list makes a page of each"},
        {"stats", 1000, "received and not used"},
        {"achievements", 200, "the achievements window makes a row of each"},
        {"achievements.levels", 50, "an achievement's levels"},
        {"designations", 2000, "the server's tunable values"},
        {"locations", 300, "clan regions: the region picker makes a row of each"},
        {"itemsPaid", 30, "paid offers"}}},
    {{"languages"}, {
        {"languages", 30, "the language window makes a row of each"},
        {"languages.texts", 20000, "every text of one language"}}},
    {{"resources"}, {{"links", 20, "each link queues a download and holds the loading view"}}},
    {{"shop"}, {
        {"chests", 20, "the shop makes a tile of each"},
        {"golds", 20, "the shop makes a tile of each"},
        {"gems", 20, "the shop makes a tile of each"}}},
    {{"shopCards"}, {{"cards", 20, "today's cards: the shop makes a tile of each"}}},
    {{"offer"}, {{"cards", 20, "the offer shows each card"}}},
    {{"cards"}, {{"cards", CARDS, "one a card of the game"}}},
    {{"combatDeck"}, {
        {"decks", 3, "the deck page has a button for each of the three decks"},
        {"decks.cards", DECK, "a deck holds eight cards"}}},
    {{"chestBox", "offerBox"}, {{"cards", CARDS, "one a card of the game: each new card has a screen of its own"}}},
    {{"stats"}, {{"fightDeck", DECK, "a deck holds eight cards"}}},
    {{"userAchievements"}, {{"items", 200, "one an achievement"}}},
    {{"combatJournal", "TVBattles"}, {
        {"combats", 100, "the journal and the TV page make a row of each fight; the server sends 25"},
        {"combats.users", PLAYERS, "a fight has two players"},
        {"combats.users.cards", DECK, "a deck holds eight cards"}}},
    {{"top"}, {
        {"users", 200, "the leaderboard makes a row of each; the server lists the first hundred"},
        {"clans", 200, "the leaderboard makes a row of each; the server lists the first hundred"}}},
    {{"clanInfo"}, {{"members", CLAN, "a clan's members: the clan window makes a row of each; 50 by default"}}},
    {{"clans"}, {{"items", 200, "the clan page makes a row of each clan"}}},
    {{"clanInvitations"}, {{"items", CLAN, "one an inviting clan"}}},
    {{"clanRequests"}, {{"items", CLAN, "one a player who asks to join"}}},
    {{"clanCardsRequests"}, {
        {"items", CLAN, "a member has at most one open request"},
        {"items.donates", CLAN, "one a member who gave"}}},
    {{"chatMessages", "chatSystemMessages"}, {{"items", 500, "the chat makes a row of each"}}},
    {{"mails"}, {{"items", 100, "received and not used"}}},
    {{"notTrackedPurchases"}, {{"purchases", 100, "each is reported back to the server"}}},
    {{"purchasesProcessed"}, {{"purchases", 100, "each is handed to the store"}}},
    {{"fightInfo"}, {
        {"players", 2 * PLAYERS, "a fight has two players, and a later entry may restate one"},
        {"players.deck", DECK, "a deck holds eight cards"},
        {"fightLocationInfo.actors", 500, "what stands on the board: each is a figure with its animations"}}},
    {{"actions"}, {
        {"actions", STEP, "what happens in one step of 0.1 s"},
        {"actions.objects", DEPLOYED, "the units that one play deploys"}}},
    {{"actionsList"}, {
        {"actions", 3000, "the steps of a whole fight: 180 s and 60 s of extra time make 2400"},
        {"actions.actions", STEP, "what happens in one step of 0.1 s"},
        {"actions.actions.objects", DEPLOYED, "the units that one play deploys"}}},
    {{"actorSpawn"}, {{"objects", DEPLOYED, "the units that one play deploys"}}},
};
// clang-format on

std::vector<ListBound> flattened() {
    std::vector<ListBound> bounds;
    // Two packets with three lists, as "combatJournal" and "TVBattles" have, become six rows.
    // Lists keep their order, so an outer list is measured before those nested in it, and one that
    // is too long is refused before its entries are walked.
    for (const PayloadBounds& payload : PAYLOADS)
        for (const std::string_view packet : payload.packets)
            for (const auto& [list, most, why] : payload.lists)
                bounds.push_back({packet, list, most, why});
    return bounds;
}

}

// Has to stand below PAYLOADS: objects in one source file are initialised in the order of their
// definitions, and flattened() reads that table. The rows live as long as the program, so the
// pointers that exceededBound() returns stay valid.
const std::vector<ListBound> LIST_BOUNDS = flattened();

namespace {

/// The longest of the lists that the path reaches from the value, through every entry of a list on the way.
std::size_t longest(const Value& value, std::string_view path) {
    // An array uses up no part of the path: the same path is applied to each of its entries.
    if (value.isArray()) {
        // The maximum and not the sum, because a bound holds for each nested list by itself. Decks
        // of 8 and 9 cards give 9 for "decks.cards", which is over the 8 allowed. An empty array
        // gives 0.
        std::size_t most = 0;
        for (const Value& entry : value.elements())
            most = std::max(most, longest(entry, path));
        return most;
    }
    const std::size_t point = path.find('.');
    // Without a point the whole path is the key, as substr() takes npos for the rest of the text.
    // "actions.objects" is looked up as "actions" first, and the rest, "objects", goes to the next
    // call.
    const Value& next = value[path.substr(0, point)];
    // What is no array counts as 0 and so exceeds no bound; its type is not judged here.
    if (point == path.npos) return next.isArray() ? next.size() : 0;
    return longest(next, path.substr(point + 1));
}

}

std::optional<std::pair<const ListBound*, std::size_t>> exceededBound(std::string_view packet, const Value& payload) {
    // A packet that has no row in the table passes unmeasured. A list exactly as long as its bound
    // passes too: a deck of 8 is taken, one of 9 is not.
    for (const ListBound& bound : LIST_BOUNDS)
        if (bound.packet == packet)
            if (const std::size_t count = longest(payload, bound.list); count > bound.most)
                return std::pair{&bound, count};
    return std::nullopt;
}

}
