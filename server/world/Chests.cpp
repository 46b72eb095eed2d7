/*
 * Fills, unlocks and opens chests. A won chest waits in one of the account's slots, where a
 * chestId of 0 means empty and a readyAt of 0 means not yet started; free and crown chests have no
 * slot and run on charges instead. Whichever way a chest is opened, openChest rolls its contents
 * into a Box, and giveBox credits the box to the account and sends it to the client.
 */
#include "server/world/Chests.h"

#include "server/core/Lists.h"
#include "server/world/Accounts.h"
#include "server/world/PlayerState.h"

namespace server {

namespace {

// The client has these built in.
constexpr Millis FREE_CHEST_PERIOD = 4 * HOUR;
constexpr Millis CROWN_CHEST_PERIOD = DAY;
constexpr int CROWNS_PER_CHEST = 10;
constexpr int SECONDS_PER_GEM = 400;

/// Deals copies of a rarity as a few stacks of different cards, the first the largest.
void dealStacks(Box& box, std::vector<int> ids, int copies, Random& random) {
    constexpr int MAX_STACKS = 3;
    // Shuffling the list makes the cards random, and taking a different position for each stack
    // keeps them distinct.
    random.shuffle(ids);
    // One stack for each three copies begun, up to three: 4 copies make two stacks. No copies or
    // no cards make none.
    int stacks = std::min({static_cast<int>(ids.size()), MAX_STACKS, (copies + 2) / 3});
    for (; stacks > 0; --stacks) {
        const int fairShare = (copies + stacks - 1) / stacks;
        // The upper bound lies halfway between the fair share and the most that leaves one copy
        // for each other stack. For 10 copies in three stacks the first gets 4 to 6; after a 5,
        // the second gets 3 and the last the remaining 2.
        const int count = stacks == 1 ? copies : random.between(fairShare, (fairShare + copies - stacks + 1) / 2);
        box.cards.push_back({ids[stacks - 1], count});
        copies -= count;
    }
}

const Chest& rollPrize(World& world, int arena) {
    std::vector<int> lots;
    for (const Chest& row : world.rules.shop.chests)
        lots.insert(lots.end(), row.weight, row.type);
    return world.rules.chestOfType(world.random.pick(lots), arena);
}

ChestSlot& filledSlot(const Request& request) {
    ChestSlot& slot = request.editAccount().chests[request.index("position", CHEST_SLOTS)];
    require(slot.chestId, "the slot is empty");
    return slot;
}

void startOpen(const Request& request) {
    const World& world = request.world;
    ChestSlot& slot = filledSlot(request);
    require(!slot.readyAt, "already unlocked");
    for (ChestSlot& other : request.editAccount().chests) {
        require(other.readyAt <= world.now + CLOCK_GRACE, "another chest is being unlocked");
        // A chest within the grace counts as finished, so its time is brought back to now. Chests
        // not yet started keep their 0.
        other.readyAt = std::min(other.readyAt, world.now);
    }
    slot.readyAt = world.now + world.rules.chest(slot.chestId).time * SECOND;
}

void openSlot(const Request& request) {
    const World& world = request.world;
    // Empties the slot and keeps its old contents for the steps below.
    const ChestSlot slot = std::exchange(filledSlot(request), {});
    const Chest& chest = world.rules.chest(slot.chestId);
    if (!slot.readyAt || slot.readyAt > world.now + CLOCK_GRACE) {
        const int seconds = slot.readyAt ? secondsSince(world.now, slot.readyAt) : chest.time;
        // Each 400 seconds begun cost a gem: 1000 seconds left cost 1000 / 400 + 1 = 3. A chest
        // that was not started is charged for its whole time.
        spend(request.editAccount().gems, seconds / SECONDS_PER_GEM + 1);
    }
    openChest(request, chest);
}

/// A timed chest has two charges, so one is ready while both are at most a period from full.
void useCharge(const Request& request, Millis& fullAt, Millis period, ChestUse use) {
    const World& world = request.world;
    require(fullAt <= world.now + period + CLOCK_GRACE, "not ready");
    // With a period of 4 hours and both charges ready, one use puts fullAt 4 hours ahead, which
    // still allows a second. That one puts it 8 hours ahead, and the next has to wait 4 hours.
    fullAt = std::max(fullAt, world.now) + period;
    openChest(request, world.rules.chestFor(use, world.arenaOf(request.account())));
}

void openFreeChest(const Request& request) {
    useCharge(request, request.editAccount().freeChestsFullAt, FREE_CHEST_PERIOD, ChestUse::Free);
}

void openCrownChest(const Request& request) {
    Account& account = request.editAccount();
    spend(account.crowns, CROWNS_PER_CHEST);
    useCharge(request, account.crownChestsFullAt, CROWN_CHEST_PERIOD, ChestUse::Crown);
}

}

Box rollBox(const Rules& rules, const Chest& chest, Random& random) {
    Box box{.id = chest.id, .golds = random.between(chest.gold[0], chest.gold[1]), .gems = chest.gems};
    const std::pair<Rarity, int> odds[] = {
        {Rarity::Legendary, chest.legendaries}, {Rarity::Epic, chest.epics}, {Rarity::Rare, chest.rares}};
    int left = chest.cards;
    for (const auto& [rarity, hundredths] : odds) {
        const std::vector<int> ids = rules.cardsOf(rarity, chest.arena);
        // 150 hundredths mean one copy and a 50 percent chance of another. The bound by what is
        // left keeps the rarer cards within the chest's total, and commons fill the rest.
        const int copies = ids.empty() ? 0 : std::min(left, hundredths / 100 + random.percent(hundredths % 100));
        dealStacks(box, ids, copies, random);
        left -= copies;
    }
    dealStacks(box, rules.cardsOf(Rarity::Common, chest.arena), left, random);
    // The best comes last.
    std::reverse(box.cards.begin(), box.cards.end());
    return box;
}

void giveBox(const Request& request, std::string_view packet, const Box& box) {
    Account& account = request.editAccount();
    for (const CardCount& stack : box.cards)
        addCopies(account, stack.id, stack.count);
    earn(account.gold, box.golds);
    earn(account.gems, box.gems);
    request.world.post.send(request.userId, packet, toJson(box).as_object());
}

void openChest(const Request& request, const Chest& chest) {
    ++request.editAccount().stats.chestsOpened;
    giveBox(request, "chestBox", rollBox(request.world.rules, chest, request.world.random));
}

int awardChest(World& world, Account& account) {
    // An id of 0 marks an empty slot, so this finds the first free one.
    ChestSlot* slot = findBy(account.chests, &ChestSlot::chestId, 0);
    if (!slot) return 0;
    const int arena = world.arenaOf(account);
    slot->chestId =
        (account.inTraining() ? world.rules.chestFor(ChestUse::Training, arena) : rollPrize(world, arena)).id;
    return slot->chestId;
}

void collectCrowns(Account& account, int crowns) {
    // The client offers the chest at exactly ten.
    account.crowns = std::min(account.crowns + crowns, CROWNS_PER_CHEST);
}

Routes chestRoutes() {
    return {
        {"startOpen", startOpen, sendHoldings},
        {"openChest", openSlot, sendHoldings},
        {"openFreeChest", openFreeChest, sendHoldings},
        {"openFreeVantorChest", openCrownChest, sendHoldings},
    };
}

}
