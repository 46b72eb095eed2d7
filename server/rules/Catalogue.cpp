/*
 * Translates the rule tables into the JSON records the client reads at its start. One payload
 * holds cards, chests, packs, upgrades, arenas, achievements and clan limits, each list built by a
 * small record function from a const Rules that must already be loaded and checked. The other
 * holds the texts, one list for each language. The two meet in the text keys: the records carry
 * keys instead of words, so a key built for a record has to be found among the texts under the
 * same spelling.
 */
#include "server/rules/Catalogue.h"

#include <fmt/format.h>

namespace server {

namespace {

/// A row of the card info window.
struct Property {
    const char* name;
    const char* icon;
    // A plain function pointer, so that the captureless lambdas below fit in a constexpr table.
    bool (*shownFor)(const Card&);
};

// Decides the damage per second, target and range rows as well as the attack range sent. A spell
// is never an attacker here, even when its row names targets, and neither is a building whose
// targets are None.
bool attacks(const Card& card) {
    return card.kind != Kind::Spell && card.targets != Targets::None;
}

bool isMirror(const Card& card) {
    return card.spell == Spell::Mirror;
}

// Positions sent therefore run from 0 to 9. A new row placed early in the table can push a later
// one out of the window for cards that already fill it.
constexpr std::size_t MAX_PROPERTIES = 10;

/// In the order shown; where a card has more than the window holds, the last are left out.
constexpr Property PROPERTIES[] = {
    {"card_hp", "iconHp", [](const Card& card) { return card.hp > 0; }},
    {"card_damage", "iconDamage", [](const Card& card) { return card.damage > 0 && !card.splash; }},
    {"card_area_damage", "iconDamageZone", [](const Card& card) { return card.damage > 0 && card.splash; }},
    {"card_dps", "iconDps", [](const Card& card) { return attacks(card) && card.damage > 0; }},
    {"card_cron_damage", "iconDamageKingTower", [](const Card& card) { return card.towerDamagePercent != 100; }},
    {"card_death_damage", "iconDeathDamage", [](const Card& card) { return card.deathDamage > 0; }},
    {"card_attack_speed", "iconAttackSpeed", [](const Card& card) { return card.attackSpeed > 0; }},
    {"card_target", "iconTarget", attacks},
    {"card_speed", "iconSpeed", [](const Card& card) { return card.speed > 0; }},
    {"card_range", "iconRange", attacks},
    {"card_radius", "iconRadius", [](const Card& card) { return card.kind == Kind::Spell && card.splash; }},
    {"card_count", "iconSpawnCount", [](const Card& card) { return card.count > 1 || card.spell == Spell::Barrel; }},
    {"card_pers_lvl", "iconSpawnUnit", [](const Card& card) { return card.spawns > 0; }},
    {"card_spawn", "iconSpawnUnitDeploy", [](const Card& card) { return card.spawnInterval > 0; }},
    {"card_produce", "iconElixir", [](const Card& card) { return card.elixirInterval > 0; }},
    {"card_life_time", "iconTime", [](const Card& card) { return card.lifeTime || card.duration; }},
    {"card_deploy", "iconDeployTime", [](const Card& card) { return card.kind != Kind::Spell; }},
    {"card_mirror_1", "iconLevel", isMirror},
    {"card_mirror_2", "iconLevel", isMirror},
    {"card_mirror_3", "iconLevel", isMirror},
    {"card_mirror_4", "iconLevel", isMirror},
};

JsonArray properties(const Card& card) {
    JsonArray rows;
    for (const Property& property : PROPERTIES) {
        // The position is the size before the row is added, so skipped properties leave no gaps: a
        // card with only hit points and a deploy time gets positions 0 and 1.
        if (rows.size() < MAX_PROPERTIES && property.shownFor(card))
            rows.push_back(JsonObject{{"position", rows.size()}, {"name", property.name}, {"icon", property.icon}});
    }
    return rows;
}

// Level 0 yields the same numbers as level 1, because both the scaling and the spawned unit's
// level raise it to 1. The spawned unit gets the level nearest to its parent's power: a parent at
// level 3 with a head start of 2 has power 5, so a unit with no head start comes at level 5 if it
// goes that high. A card that spawns nothing skips the lookup, which would throw for id 0.
JsonObject levelRecord(const Rules& rules, const Card& card, int level) {
    // Scaled and rounded once, then reused for the tower damage, whose division drops the
    // fraction: 117 at 35 percent gives 40.
    const int damage = card.scaled(card.damage, level);
    return {
        {"hp", card.scaled(card.hp, level)},
        {"damage", damage},
        {"deathDamage", card.scaled(card.deathDamage, level)},
        {"damageKingTower", damage * card.towerDamagePercent / 100},
        {"spawnCount", card.spawnCount},
        {"spawnUnitId", card.spawns},
        {"spawnUnitLevel", card.spawns ? rules.card(card.spawns).levelAt(card.power(std::max(level, 1))) : 0},
        {"damageRadius", card.splash},
        {"duration", card.duration},
        {"spawnDeployTime", card.spawnInterval},
    };
}

// A class of length, not a measure in pixels. Towers take 4 whatever their radius; otherwise a
// radius of 40 gives 1, 41 to 60 gives 2, and anything wider gives 3.
int healthBarLength(const Card& card) {
    constexpr int SMALL_RADIUS = 40;
    constexpr int MEDIUM_RADIUS = 60;
    if (card.tower != Tower::None) return 4;
    return card.radius <= SMALL_RADIUS ? 1 : card.radius <= MEDIUM_RADIUS ? 2 : 3;
}

// Relies on the head start and highest level that the Rules constructor fills in. The enums go out
// as their numbers, so reordering their values changes what the client understands. Spells
// overrule several fields: they target all, deploy at once and send their splash as the range. A
// barrel sends the number of units it spawns as its deploy count, and a card that comes alone gets
// an empty template.
JsonObject cardRecord(const Rules& rules, const Card& card) {
    const bool spell = card.kind == Kind::Spell;
    JsonArray levels;
    // Starts at 0 so that a record's index in the list equals its level; a highest level of 13
    // gives 14 records.
    for (int level = 0; level <= card.maxLevel; ++level)
        levels.push_back(levelRecord(rules, card, level));
    const auto offset = [](Point point) { return toJson(Coords::of(point)); };

    return {
        {"id", card.id},
        {"name", card.source + "_name"},
        {"description", card.source + "_description"},
        {"icon", "portrait_" + card.source},
        {"source", card.source},
        {"cardType", static_cast<int>(card.rarity)},
        {"actorType", static_cast<int>(card.kind)},
        {"spellType", static_cast<int>(card.spell)},
        {"vantorTowerType", static_cast<int>(card.tower)},
        {"target", static_cast<int>(spell ? Targets::All : card.targets)},
        {"moveType", card.flies ? 1 : 0},
        {"hide", !card.collectible()},
        {"lock", false},
        {"requirementArenaLevel", card.arena},
        {"deployCost", card.cost},
        {"deployTime", spell ? 0 : card.deployTime},
        {"deployCount", card.spell == Spell::Barrel ? card.spawnCount : card.count},
        {"deployTemplate", card.count > 1 ? jsonList(formation(card.count), offset) : JsonArray()},
        {"size", card.size},
        {"movementSpeed", card.speed},
        {"attackSpeed", card.attackSpeed},
        // The info window reads a spell's radius and duration from these two.
        {"attackRange", spell           ? card.splash
                        : attacks(card) ? card.range
                                        : 0},
        {"lifeTime", spell ? card.duration : card.lifeTime},
        {"duration", card.duration},
        {"effectRadius", spell ? card.splash : 0},
        {"collisionRadius", card.radius},
        {"spawnSpeed", card.spawnInterval},
        {"elixirProduction", card.elixirInterval},
        {"missileSource", card.bullet},
        {"missileSpeed", card.bulletSpeed},
        {"healthBarLength", healthBarLength(card)},
        {"healthBarOffset", -card.height},
        {"projectileRadius", card.radius / 3},
        {"projectileZ", card.height * 2 / 3},
        {"projectileTargetZ", card.flies ? card.height * 3 / 4 : card.height / 3},
        {"icons", properties(card)},
        {"levels", std::move(levels)},
    };
}

// Expects a chest already grown for its arena, with its picture filled in. The three rarity counts
// are held in hundredths of a card and the client is told only the whole ones, so 250 rares are
// shown as at least 2.
JsonObject chestRecord(const Chest& chest) {
    return {
        {"id", chest.id},
        {"type", chest.type},
        {"name", "chest_name_" + chest.name},
        {"arena", chest.arena},
        {"cost", chest.cost},
        {"icon", "chest_" + chest.picture},
        {"iconShop", "chest_" + chest.picture},
        {"goldMin", chest.gold[0]},
        {"goldMax", chest.gold[1]},
        {"cardsCount", chest.cards},
        {"rareMin", chest.rares / 100},
        {"epicMin", chest.epics / 100},
        {"legendaryMin", chest.legendaries / 100},
        {"time", chest.time},
    };
}

// One key serves as both the text's name and the icon, such as pack_gold_3 for the gold pack with
// id 3. The currency keeps gem and gold packs with equal ids apart.
JsonObject packRecord(const Pack& pack, std::string_view currency) {
    const std::string name = fmt::format("pack_{}_{}", currency, pack.id);
    return {{"id", pack.id}, {"name", name}, {"icon", name}, {"count", pack.count}, {"price", pack.price}};
}

// Adds the store's fields, which gold packs go without. The pack's id doubles as its product id.
JsonObject gemPackRecord(const Pack& pack) {
    JsonObject record = packRecord(pack, "gems");
    record.insert({{"productId", pack.id}, {"platformId", STORE_PLATFORM}, {"paymentType", STORE_PLATFORM}});
    return record;
}

// Serves the discount and the bundle alike. Only the gems are counted here; the cards and the
// chest of a bundle are not part of the record.
JsonObject paidItemRecord(const Offer& offer) {
    return {{"id", offer.productId},        {"itemId", 0},
            {"itemCount", offer.gems},      {"price", offer.price},
            {"platformId", STORE_PLATFORM}, {"paymentType", STORE_PLATFORM}};
}

// Flattens the upgrades of all rarities into one list. The index of a rarity is sent as its
// cardType, the number cardRecord takes from the Rarity enum, so the table's rarities must stand
// in the order of that enum.
JsonArray upgradeRecords(const Rules& rules) {
    JsonArray records;
    for (std::size_t cardType = 0; cardType < rules.progress.rarities.size(); ++cardType) {
        const RarityRules& rarity = rules.progress.rarities[cardType];
        for (int level = 1; level <= rarity.maxLevel(); ++level) {
            // Level 1 comes with the first copy; a card not yet found shows that as its need.
            const Upgrade upgrade = level == 1 ? Upgrade{.copies = 1} : rarity.upgradeTo(level);
            records.push_back(JsonObject{{"cardType", cardType},
                                         {"level", level},
                                         {"cardsCount", upgrade.copies},
                                         {"gold", upgrade.gold},
                                         {"experience", upgrade.experience}});
        }
    }
    return records;
}

JsonArray arenaRecords(const Rules& rules) {
    JsonArray records;
    for (const Arena& arena : rules.progress.arenas) {
        // Taken before the record is added, so the first arena is 0. The number also makes the
        // keys, and only the background pads it: arena 3 gives arena_3 but location_03.
        const std::size_t level = records.size();
        records.push_back(JsonObject{
            {"level", level},
            {"name", fmt::format("arena_name_{}", level)},
            {"icon", fmt::format("arena_{}", level)},
            {"background", fmt::format("location_{:02}", level)},
            {"rating", arena.rating},
            {"maxNormalCardsCountRequest", arena.request[0]},
            {"maxRareCardsCountRequest", arena.request[1]},
            {"maxNormalCardsCountDonate", arena.donate[0]},
            {"maxRareCardsCountDonate", arena.donate[1]},
            {"maxDonatesSizePerDay", arena.donatePerDay},
        });
    }
    return records;
}

std::string nameKey(const Achievement& achievement) {
    return "achievement_" + nameOf(achievement.measure);
}

// Used both for the description in an achievement's record and for the text made in
// languagesPayload. Building the key in one place keeps the two equal; a difference would leave
// the client with a key that has no text.
std::string goalKey(const Achievement& achievement, int level) {
    return fmt::format("{}_goal_{}", nameKey(achievement), level);
}

JsonObject achievementRecord(const Achievement& achievement) {
    JsonArray levels;
    // Achievement levels start at 1, so unlike a card's levels, the first entry of this list is
    // level 1.
    for (int number = 1; number <= achievement.maxLevel(); ++number) {
        const AchievementLevel level = achievement.level(number);
        levels.push_back(JsonObject{{"level", number},
                                    {"description", goalKey(achievement, number)},
                                    {"value", level.goal},
                                    {"experience", level.experience},
                                    {"gems", level.gems}});
    }
    return {{"id", achievement.id},
            {"maxLevel", achievement.maxLevel()},
            {"name", nameKey(achievement)},
            {"levels", std::move(levels)}};
}

// Sends the clan limits as key and value pairs. The keys are the client's, so renaming one here
// cuts it off from its value.
JsonArray designations(const ClanRules& clans) {
    const std::pair<const char*, int> values[] = {
        {"max_clans_members", clans.maxMembers},
        {"clan_create_item_count", clans.creationGold},
        {"min_level_for_clan", clans.minLevel},
        {"max_length_clan_name", clans.maxNameLength},
        {"max_length_clan_description", clans.maxDescriptionLength},
        {"max_length_clan_chat_message", clans.maxMessageLength},
        {"time_between_cards_requests", clans.timeBetweenRequests},
        {"time_in_clan_for_first_cards_request", clans.timeBeforeFirstRequest},
    };
    return jsonList(values, [](const auto& entry) {
        // The value goes out as a string, not as a number: a limit of 50 is sent as "50".
        return JsonObject{{"type", "global"}, {"key", entry.first}, {"value", std::to_string(entry.second)}};
    });
}

JsonObject regionRecord(const std::string& key) {
    return {{"key", key}, {"name", "clan_location_" + key}};
}

}

// Chests come from the list grown for each arena, not from the shop's rows, so a chest id the
// client sends back can be found by Rules::chest. Cards need the rules beside their own row to
// look up the units they spawn.
JsonObject initializationPayload(const Rules& rules) {
    return {
        {"experiencePerLevel", toJson(rules.progress.experiencePerLevel)},
        {"cards", jsonList(rules.cards, [&](const Card& card) { return cardRecord(rules, card); })},
        {"chests", jsonList(rules.chests, chestRecord)},
        {"gems", jsonList(rules.shop.gemPacks, gemPackRecord)},
        {"golds", jsonList(rules.shop.goldPacks, [](const Pack& pack) { return packRecord(pack, "gold"); })},
        {"cardsUpgradeRequirements", upgradeRecords(rules)},
        {"arena", arenaRecords(rules)},
        {"stats", JsonArray()},
        {"achievements", jsonList(rules.progress.achievements, achievementRecord)},
        {"designations", designations(rules.clans)},
        {"locations", jsonList(rules.clans.regions, regionRecord)},
        {"itemsPaid", JsonArray{paidItemRecord(rules.shop.discount), paidItemRecord(rules.shop.bundle)}},
    };
}

// Takes the texts by value because it adds to them; the goal texts made here stay in this copy.
JsonObject languagesPayload(const Rules& rules, Texts texts) {
    for (const Achievement& achievement : rules.progress.achievements) {
        // Must run before the languages are listed, since those read all the texts. Each level
        // gets a key of its own, ending in _goal_1, _goal_2 and so on, made from the one text
        // ending in _goal and that level's number.
        for (int level = 1; level <= achievement.maxLevel(); ++level)
            texts.derive(goalKey(achievement, level), nameKey(achievement) + "_goal", achievement.level(level).goal);
    }

    JsonArray languages;
    for (std::size_t column = 0; column < LANGUAGES.size(); ++column) {
        // A text holds one value per language, and the column picks it. LANGUAGES must therefore
        // keep the order of those values, or texts would appear under the wrong language. Every
        // language lists the same ids.
        const auto entry = [&](const auto& text) {
            return JsonObject{{"id", text.first}, {"value", text.second[column]}};
        };
        languages.push_back(JsonObject{{"name", LANGUAGES[column].name},
                                       {"language", LANGUAGES[column].code},
                                       {"texts", jsonList(texts.all(), entry)}});
    }
    return {{"languages", std::move(languages)}};
}

}
