/*
 * Loads the five tables, works out what depends on more than one of them, and refuses to start on
 * tables that contradict each other. The constructor reads, derives, grows the chests and then
 * checks, in that order, because each step uses the one before. Afterwards the lookups answer by
 * id, use, rarity or threshold, and those that return a row throw when there is none, which the
 * checks also use to test references.
 */
#include "server/rules/Rules.h"

#include "server/core/Json.h"
#include "server/core/Lists.h"
#include "server/core/Text.h"

#include <fmt/format.h>

namespace server {

namespace {

// A chest id is its type times this plus its arena, so type 3 in arena 2 is 302. Ids stay distinct
// only with at most this many arenas.
constexpr int CHEST_IDS_PER_TYPE = 100;

template <class Table>
void readTable(const std::filesystem::path& file, Table& table) {
    try {
        readJson(parseJson(readFile(file)), table);
    } catch (const ShapeError& error) {
        // Adds the file's path to a shape error; other exceptions pass through as they are.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void expect(bool holds, std::string_view subject, std::string_view fault) {
    if (!holds) throw std::runtime_error(fmt::format("the tables: {} {}", subject, fault));
}

template <class Row>
const Row& existing(const Row* row, std::string_view what, int id) {
    if (!row) throw std::runtime_error(fmt::format("the tables have no {} {}", what, id));
    return *row;
}

void checkCard(const Rules& rules, const Card& card) {
    // Of two cards that share an id the lookup returns one, so the other fails the comparison of
    // addresses.
    expect(card.id > 0 && &rules.card(card.id) == &card, card.source, "needs an id of its own");
    expect(card.arena >= 0 && card.arena < rules.arenaCount(), card.source, "names no arena");
    expect(card.kind == Kind::Spell || card.hp > 0, card.source, "needs hit points");
    expect(card.kind == Kind::Spell || card.targets == Targets::None || card.selfDestructs || card.attackSpeed > 0,
           card.source, "needs an attack speed");
    expect(card.mass > 0 && card.size > 0 && card.bulletSpeed > 0, card.source, "needs a mass, a size and a speed");
    for (const int count : {card.count, card.spawnCount, card.deathSpawnCount})
        expect(count >= 0 && count <= MAX_GROUP, card.source, "has too large a group");
    // An unknown id throws in the lookup itself, before the kind is compared.
    if (card.spawnCount || card.deathSpawnCount || card.spawnInterval)
        expect(rules.card(card.spawns).kind == Kind::Unit, card.source, "must spawn a unit");
}

}

Rules::Rules(const std::filesystem::path& folder) {
    readTable(folder / "cards.json", cards);
    readTable(folder / "progress.json", progress);
    readTable(folder / "shop.json", shop);
    readTable(folder / "clans.json", clans);
    readTable(folder / "population.json", population);
    // Needs progress as well as cards. A tower belongs to no collection, so it may rise to the
    // highest player level instead of its rarity's.
    for (Card& card : cards) {
        card.headStart = rarity(card).headStart;
        card.maxLevel = card.collectible() ? rarity(card).maxLevel() : maxLevel();
    }
    // The two derived fields are not among the card's JSON fields, so the digest changes only with
    // what cards.json supplies.
    cardsDigest = digest(serialize(toJson(cards)));
    growChests();
    check();
}

void Rules::growChests() {
    for (const Chest& row : shop.chests) {
        for (int arena = 0; arena < arenaCount(); ++arena) {
            Chest& chest = chests.emplace_back(row);
            chest.id = row.type * CHEST_IDS_PER_TYPE + arena;
            chest.arena = arena;
            if (chest.picture.empty()) chest.picture = chest.name;
            // Arena 0 keeps the row's numbers. At 10 percent, arena 3 turns 100 gold into 130,
            // while a cost of 100 grows half as fast, to 115. Fractions are dropped.
            const int growth = shop.chestGrowthPercent * arena;
            for (int* amount :
                 {&chest.gold[0], &chest.gold[1], &chest.cards, &chest.rares, &chest.epics, &chest.legendaries})
                *amount += *amount * growth / 100;
            chest.cost += chest.cost * growth / 200;
        }
    }
}

void Rules::check() const {
    expect(arenaCount() > 0 && maxLevel() > 0 && !clans.regions.empty(), "arenas, levels and regions", "are needed");
    expect(!population.names.empty(), "bots", "are needed");
    expect(shop.offerPeriod > 0, "offerPeriod", "must be above 0");
    for (const Card& each : cards)
        checkCard(*this, each);
    // The results are unused: these lookups are made for the exception a missing row throws.
    for (const int id : progress.start.deck)
        card(id);
    for (const CardCount& each : shop.bundle.cards)
        card(each.id);
    // Arena 0 is enough, since each chest row is grown for every arena.
    for (const ChestUse use : {ChestUse::Prize, ChestUse::Free, ChestUse::Crown, ChestUse::Training})
        chestFor(use, 0);
    chestOfType(shop.bundle.chestType, 0);
    tower(Tower::Side);
    tower(Tower::King);
}

const Card& Rules::card(int id) const {
    return existing(findBy(cards, &Card::id, id), "card", id);
}

const Card& Rules::tower(Tower kind) const {
    return existing(findBy(cards, &Card::tower, kind), "tower of kind", static_cast<int>(kind));
}

const Chest& Rules::chest(int id) const {
    return existing(findBy(chests, &Chest::id, id), "chest", id);
}

const Chest& Rules::chestOfType(int type, int arena) const {
    return chest(type * CHEST_IDS_PER_TYPE + arena);
}

const Chest& Rules::chestFor(ChestUse use, int arena) const {
    const Chest& row = existing(findBy(shop.chests, &Chest::use, use), "chest of use", static_cast<int>(use));
    return chestOfType(row.type, arena);
}

std::vector<int> Rules::cardsOf(Rarity rarity, int arena) const {
    std::vector<int> ids;
    for (const Card& card : cards) {
        if (card.collectible() && card.rarity == rarity && card.arena <= arena) ids.push_back(card.id);
    }
    return ids;
}

// Ratings must ascend, as the climb stops at the first one not reached. With 0, 400 and 800, a
// rating of 500 gives arena 1. The first arena's rating is not read, so a lower rating still lands
// there.
int Rules::arenaAt(int rating) const {
    int arena = 0;
    while (arena + 1 < arenaCount() && rating >= progress.arenas[arena + 1].rating)
        ++arena;
    return arena;
}

int Rules::levelAt(int experience) const {
    int level = 1;
    // The entry at index level is the total needed for the next level, not an increment. With 0,
    // 20 and 70, an experience of 50 gives level 2.
    while (level < maxLevel() && experience >= progress.experiencePerLevel[level])
        ++level;
    return level;
}

}
