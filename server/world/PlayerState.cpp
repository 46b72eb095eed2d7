/*
 * Turns an account into the packets that show the player's state. The payload builders only read
 * the world and the account, and the HOLDINGS table ties four of them to their packet names. A
 * login or a refusal sends such packets whole through a request, while sendChanges builds them
 * from two states of one account and posts those that differ. Both ways share the builders, so a
 * field added to one shows up in full and in partial updates alike.
 */
#include "server/world/PlayerState.h"

#include "server/world/Accounts.h"

namespace server {

namespace {

JsonObject experiencePayload(const World& world, const Account& account) {
    return {{"level", world.levelOf(account)}, {"experience", account.experience}};
}

JsonObject itemsPayload(const World&, const Account& account) {
    return {{"gems", account.gems}, {"gold", account.gold}};
}

JsonObject ratingPayload(const World&, const Account& account) {
    return {{"quantity", account.rating}};
}

JsonObject chestsPayload(const World& world, const Account& account) {
    // The last two fields are the answer for no chest being opened; the loop overwrites them when
    // a slot is still counting down.
    JsonObject payload = {{"timeForFreeChest", secondsUntil(account.freeChestsFullAt, world.now)},
                          {"timeForFreeVantorChest", secondsUntil(account.crownChestsFullAt, world.now)},
                          {"freeVantorChestCrownCount", account.crowns},
                          {"openingPosition", -1},
                          {"timeForOpeningChest", 0}};
    for (int position = 0; position < CHEST_SLOTS; ++position) {
        const ChestSlot& slot = account.chests[position];
        // Keys count from 1 while "openingPosition" counts from 0, so the slot at position 0 is
        // "chestId1". A slot with no chest gets the id -1, and a `readyAt` of 0 means that no
        // opening has begun, so it does not read as opened.
        payload["chestId" + std::to_string(position + 1)] =
            JsonObject{{"id", slot.chestId ? slot.chestId : -1}, {"opened", slot.readyAt && slot.readyAt <= world.now}};
        // A `readyAt` of 0 lies in the past too, so this passes over empty, untouched and finished
        // slots at once.
        if (slot.readyAt <= world.now) continue;
        payload["openingPosition"] = position;
        payload["timeForOpeningChest"] = secondsUntil(slot.readyAt, world.now);
    }
    return payload;
}

JsonObject achievementPayload(const Account& account, const Achievement& achievement) {
    return {{"id", achievement.id},
            {"completed", completedLevels(account, achievement)},
            {"claimed", claimedLevels(account, achievement)},
            {"value", progressOf(account, achievement.measure)}};
}

// The payload is a plain function pointer, so builders share one signature even where they have no
// use for the world.
struct Holding {
    const char* packet;
    JsonObject (*payload)(const World&, const Account&);
};

constexpr Holding HOLDINGS[] = {
    {"experience", experiencePayload},
    {"updateItems", itemsPayload},
    {"rating", ratingPayload},
    {"chests", chestsPayload},
};

}

void sendUserInfo(const Request& request) {
    const Account& account = request.account();
    const JsonObject payload = {
        {"id", account.id},
        {"name", account.name},
        {"canChangeName", !account.renamed},
        {"selectedDeck", account.selectedDeck},
        {"trainingCount", account.trainingWins},
        {"tutorialFinished", !account.inTraining()},
        {"donatedToday", account.daily.donated},
        {"timeFromLastCardsRequest", (request.world.now - account.cardsRequestedAt) / SECOND},
        {"settings", toJson(account.preferences)},
    };
    request.reply("userInfo", payload);
}

void sendDecks(const Request& request) {
    const auto deckPayload = [](const auto& deck) { return JsonObject{{"cards", toJson(deck)}}; };
    request.reply("combatDeck", {{"decks", jsonList(request.account().decks, deckPayload)}});
}

void sendDailyCards(const Request& request) {
    const World& world = request.world;
    // Days are counted from the clock's zero, so on day 3 the time runs to the start of day 4.
    request.reply("shopCards", {{"remainingTime", secondsUntil((world.today() + 1) * DAY, world.now)},
                                {"cards", toJson(request.account().daily.shop)}});
}

void sendHoldings(const Request& request) {
    const Account& account = request.account();
    request.reply("cards", {{"cards", toJson(account.cards)}});
    for (const Holding& holding : HOLDINGS)
        request.reply(holding.packet, holding.payload(request.world, account));
    const auto progress = [&](const Achievement& achievement) { return achievementPayload(account, achievement); };
    request.reply("userAchievements", {{"items", jsonList(request.world.rules.progress.achievements, progress)}});
}

void sendChanges(World& world, const Account& before, const Account& after) {
    // Both payloads are built at the same `world.now`, so a timer that has merely run on makes no
    // difference; only a changed account does.
    const auto sendIfChanged = [&](const char* packet, const JsonObject& was, const JsonObject& is) {
        if (was != is) world.post.send(after.id, packet, is);
    };
    for (const Holding& holding : HOLDINGS)
        sendIfChanged(holding.packet, holding.payload(world, before), holding.payload(world, after));
    // Here a changed achievement travels in a packet of its own, unlike the full list in
    // sendHoldings.
    for (const Achievement& each : world.rules.progress.achievements)
        sendIfChanged("achievementsUpdate", achievementPayload(before, each), achievementPayload(after, each));
}

Json clanBadge(const World& world, int clanId) {
    // An id that leads to no clan gives a JSON null instead of failing, so callers may pass a
    // membership's `clanId` unchecked.
    const Clan* clan = world.store.clans.find(clanId);
    if (!clan) return nullptr;
    return JsonObject{{"id", clan->id}, {"name", clan->name}, {"icon", clan->icon}};
}

JsonObject playerSummary(const World& world, const Account& account) {
    return {{"id", account.id},
            {"name", account.name},
            {"level", world.levelOf(account)},
            {"rating", account.rating},
            {"status", static_cast<int>(account.membership.rank)},
            {"clanInfo", clanBadge(world, account.membership.clanId)}};
}

}
