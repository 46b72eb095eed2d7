/*
 * Runs the clan chat: messages, notices and card requests, which live in three lists inside the
 * Clan. A change edits the clan's list first and then goes out to the members as a small packet,
 * while sendChat sends the whole lists to one member. Messages and notices are cut to their newest
 * entries; a request stays until it is filled, replaced or closed. Donating also changes the
 * accounts of both players, so the rules are checked before anything is spent.
 */
#include "server/world/Chat.h"

#include "server/core/Lists.h"
#include "server/core/Text.h"
#include "server/world/Accounts.h"
#include "server/world/Clans.h"
#include "server/world/PlayerState.h"

namespace server {

namespace {

constexpr std::size_t MESSAGES_KEPT = 60;
constexpr std::size_t NOTICES_KEPT = 20;

Clan& editClanOf(World& world, const Account& member) {
    require(member.membership.clanId, "not in a clan");
    return world.store.clans.edit(member.membership.clanId);
}

/// One of an arena's [common, rare] limits; rarer cards are not shared.
int limitFor(const std::array<int, 2>& limits, const Card& card) {
    // The rarity serves as the index, so Common has to be 0 and Rare 1. The 0 for rarer cards
    // makes requestCards refuse them and obstacleToDonating see its limit as reached.
    return card.rarity <= Rarity::Rare ? limits[static_cast<int>(card.rarity)] : 0;
}

JsonObject messagePayload(const World& world, const ChatMessage& message, const Account& reader) {
    const Account& sender = world.account(message.senderId);
    // A bot's text is a key that is looked up in the reader's language, so the payload has to be
    // built for each reader.
    return {{"time", secondsSince(message.sentAt, world.now)},
            {"text", sender.isBot ? world.texts.get(message.text, reader.preferences.language) : message.text},
            {"sender", playerSummary(world, sender)}};
}

JsonObject noticePayload(const World& world, const Notice& notice) {
    return {{"time", secondsSince(notice.sentAt, world.now)},
            {"type", static_cast<int>(notice.type)},
            {"userName", notice.subject},
            {"anotherUserName", notice.actor}};
}

JsonObject requestPayload(const World& world, const CardRequest& request) {
    return {{"time", secondsSince(request.sentAt, world.now)},
            {"sender", playerSummary(world, world.account(request.senderId))},
            {"cardId", request.cardId},
            {"maxCards", request.maxCards},
            {"donates", toJson(request.donations)}};
}

int received(const CardRequest& request) {
    int sum = 0;
    for (const Donation& donation : request.donations)
        sum += donation.count;
    return sum;
}

}

void tellClan(World& world, int clanId, std::string_view packet, const JsonObject& payload) {
    for (const Account* member : membersOf(world, clanId))
        world.post.send(member->id, packet, payload);
}

void sendChat(World& world, const Account& member) {
    const Clan* clan = world.store.clans.find(member.membership.clanId);
    // An account outside a clan gets no packet, not even empty lists.
    if (!clan) return;
    const auto sendList = [&](const char* packet, const auto& items, auto payload) {
        world.post.send(member.id, packet, {{"items", jsonList(items, payload)}});
    };
    sendList("chatMessages", clan->messages, [&](const auto& each) { return messagePayload(world, each, member); });
    sendList("chatSystemMessages", clan->notices, [&](const auto& each) { return noticePayload(world, each); });
    sendList("clanCardsRequests", clan->requests, [&](const auto& each) { return requestPayload(world, each); });
}

void announce(World& world, int clanId, NoticeType type, const Account& subject, const Account* actor) {
    std::vector<Notice>& notices = world.store.clans.edit(clanId).notices;
    notices.push_back({type, world.now, subject.name, actor ? actor->name : ""});
    // The new notice is the last entry, so trimming down to the newest leaves it in place for the
    // packet below.
    keepLast(notices, NOTICES_KEPT);
    tellClan(world, clanId, "chatSystemMessage", noticePayload(world, notices.back()));
}

void say(World& world, int senderId, const std::string& text) {
    Clan& clan = editClanOf(world, world.account(senderId));
    clan.messages.push_back({senderId, world.now, cleanedInput(text, world.rules.clans.maxMessageLength)});
    // Looks at the cleaned text, since a message may have nothing left after cleaning.
    require(!clan.messages.back().text.empty(), "no text");
    keepLast(clan.messages, MESSAGES_KEPT);
    // tellClan would send one payload to everybody; here each member needs one in their own
    // language.
    for (const Account* member : membersOf(world, clan.id))
        world.post.send(member->id, "chatMessage", messagePayload(world, clan.messages.back(), *member));
}

void closeCardRequest(World& world, int clanId, int senderId) {
    const auto isTheirs = [&](const CardRequest& request) { return request.senderId == senderId; };
    // The count of erased requests decides whether the members are told, so closing a request that
    // does not exist sends nothing.
    if (std::erase_if(world.store.clans.edit(clanId).requests, isTheirs))
        tellClan(world, clanId, "clanCardsRequestRemove", {{"fromId", senderId}});
}

void requestCards(World& world, int senderId, int cardId) {
    const ClanRules& rules = world.rules.clans;
    Account& sender = world.store.accounts.edit(senderId);
    Clan& clan = editClanOf(world, sender);
    // Looks slightly ahead of the server's clock, so a client whose countdown ends a little early
    // is not refused.
    const Millis soon = world.now + CLOCK_GRACE;
    require(soon >= sender.membership.joinedAt + rules.timeBeforeFirstRequest * SECOND, "too new to the clan");
    require(soon >= sender.cardsRequestedAt + rules.timeBetweenRequests * SECOND, "too soon after the last request");
    require(findBy(sender.cards, &OwnedCard::id, cardId), "the card is not owned");
    // The limit follows the sender's arena now and is stored with the request, so reaching another
    // arena later does not alter an open request.
    const int maxCards = limitFor(world.rules.progress.arenas[world.arenaOf(sender)].request, world.rules.card(cardId));
    require(maxCards > 0, "the card is too rare");

    sender.cardsRequestedAt = world.now;
    // Must come before the push, or it would erase the new request as well. It leaves at most one
    // request per member, which lets donate find a request by its sender alone.
    closeCardRequest(world, clan.id, senderId);
    clan.requests.push_back({senderId, cardId, maxCards, world.now});
    tellClan(world, clan.id, "clanCardsRequest", requestPayload(world, clan.requests.back()));
}

const char* obstacleToDonating(const World& world, const Account& donor, const CardRequest& request) {
    // The donor's arena sets both limits, whatever the arena of the one who asked.
    const Arena& arena = world.rules.progress.arenas[world.arenaOf(donor)];
    // Null when this donor has given nothing to the request yet, which counts as 0 below. With a
    // limit of 4, a donor who has given 3 may give one more, and after that is refused.
    const Donation* earlier = findBy(request.donations, &Donation::id, donor.id);
    if (donor.id == request.senderId) return "one's own request";
    if (donor.daily.donated >= arena.donatePerDay) return "the daily limit is reached";
    if ((earlier ? earlier->count : 0) >= limitFor(arena.donate, world.rules.card(request.cardId)))
        return "the limit for one request is reached";
    return nullptr;
}

void donate(World& world, int donorId, int receiverId) {
    Account& donor = world.store.accounts.edit(donorId);
    Clan& clan = editClanOf(world, donor);
    CardRequest& request = required(findBy(clan.requests, &CardRequest::senderId, receiverId), "no such request");
    const char* obstacle = obstacleToDonating(world, donor, request);
    require(!obstacle, obstacle);
    // Bots keep no stock.
    if (!donor.isBot)
        spend(required(findBy(donor.cards, &OwnedCard::id, request.cardId), "the card is not owned").count, 1);

    const RarityRules& rarity = world.rules.rarity(world.rules.card(request.cardId));
    earn(donor.gold, rarity.donationGold);
    gainExperience(world.rules, donor, rarity.donationExperience);
    // One copy is counted four times: for the day, for the time in this clan, for the player's
    // statistics and for this request. The first and the last are what obstacleToDonating reads
    // before the next copy.
    for (int* tally : {&donor.daily.donated, &donor.membership.donated, &donor.stats.cardsDonated,
                       &countOf(request.donations, donorId)})
        ++*tally;

    Account& receiver = world.store.accounts.edit(receiverId);
    addCopies(receiver, request.cardId, 1);
    ++receiver.membership.received;
    tellClan(world, clan.id, "clanCardsDonate",
             {{"fromId", donorId}, {"toId", receiverId}, {"cardId", request.cardId}});
    // Stays last, because closing erases the entry that request refers to. For a maximum of 10,
    // the tenth copy closes the request, whoever gave the others.
    if (received(request) >= request.maxCards) closeCardRequest(world, clan.id, receiverId);
}

Routes chatRoutes() {
    using R = const Request&;
    return {
        {"clanChatMessage", [](R request) { say(request.world, request.userId, request.text("text")); }},
        {"clanCardsRequest", [](R request) { requestCards(request.world, request.userId, request.number("cardId")); },
         sendUserInfo},
        {"clanCardsDonate", [](R request) { donate(request.world, request.userId, request.number("userId")); },
         [](R request) { sendChat(request.world, request.account()); }},
    };
}

}
