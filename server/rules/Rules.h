#pragma once

#include "server/rules/Card.h"

#include <array>
#include <filesystem>

namespace server {

// The rows of the tables in server/data/tables, which explain their fields.

struct StartRules {
    int gems = 0;
    int gold = 0;
    std::array<int, DECK_SIZE> deck{};
};
JSON_FIELDS(StartRules, gems, gold, deck)

struct Upgrade {
    int copies = 0;
    int gold = 0;
    int experience = 0;
};

struct RarityRules {
    int headStart = 0;
    int dailyCopies = 0;
    int dailyPrice = 0;
    int donationGold = 0;
    int donationExperience = 0;
    std::vector<std::array<int, 3>> upgrades;

    int maxLevel() const { return static_cast<int>(upgrades.size()) + 1; }

    Upgrade upgradeTo(int level) const {
        const auto [copies, gold, experience] = upgrades.at(level - 2);
        return {copies, gold, experience};
    }
};
JSON_FIELDS(RarityRules, headStart, dailyCopies, dailyPrice, donationGold, donationExperience, upgrades)

struct Arena {
    int rating = 0;
    int winGold = 0;
    std::array<int, 2> request{};
    std::array<int, 2> donate{};
    int donatePerDay = 0;
};
JSON_FIELDS(Arena, rating, winGold, request, donate, donatePerDay)

enum class Measure { Wins, ThreeCrownWins, CardsFound, Upgrades, ChestsOpened, BestRating, CardsDonated };
JSON_NAMES(Measure, Wins, ThreeCrownWins, CardsFound, Upgrades, ChestsOpened, BestRating, CardsDonated)

struct AchievementLevel {
    int goal = 0;
    int experience = 0;
    int gems = 0;
};

struct Achievement {
    int id = 0;
    Measure measure = Measure::Wins;
    std::vector<std::array<int, 3>> levels;

    int maxLevel() const { return static_cast<int>(levels.size()); }

    AchievementLevel level(int number) const {
        const auto [goal, experience, gems] = levels.at(number - 1);
        return {goal, experience, gems};
    }
};
JSON_FIELDS(Achievement, id, measure, levels)

struct ProgressRules {
    StartRules start;
    std::vector<int> experiencePerLevel;
    std::array<RarityRules, 4> rarities;
    std::vector<Arena> arenas;
    std::vector<Achievement> achievements;
};
JSON_FIELDS(ProgressRules, start, experiencePerLevel, rarities, arenas, achievements)

enum class ChestUse { Prize, Free, Crown, Training };
JSON_NAMES(ChestUse, Prize, Free, Crown, Training)

struct Chest {
    int type = 0;
    std::string name;
    std::string picture; ///< The name, unless given.
    ChestUse use = ChestUse::Prize;
    int weight = 0;
    int time = 0;
    int cost = 0;
    std::array<int, 2> gold{};
    int gems = 0;
    int cards = 0;
    int rares = 0;
    int epics = 0;
    int legendaries = 0;

    // A row of the table becomes one chest for each arena.
    int id = 0;
    int arena = 0;
};
JSON_FIELDS(Chest, type, name, picture, use, weight, time, cost, gold, gems, cards, rares, epics, legendaries)

struct Pack {
    int id = 0;
    int count = 0;
    int price = 0;
};
JSON_FIELDS(Pack, id, count, price)

struct Offer {
    int productId = 0;
    int delay = 0;
    int gems = 0;
    int price = 0;
    int saving = 0;
    int chestType = 0;
    std::vector<CardCount> cards;
};
JSON_FIELDS(Offer, productId, delay, gems, price, saving, chestType, cards)

struct ShopRules {
    int chestGrowthPercent = 0;
    std::vector<Chest> chests;
    std::vector<Rarity> dailyCards;
    std::vector<Pack> gemPacks;
    std::vector<Pack> goldPacks;
    int offerPeriod = 0;
    int offerDuration = 0;
    Offer discount;
    Offer bundle;
};
JSON_FIELDS(ShopRules, chestGrowthPercent, chests, dailyCards, gemPacks, goldPacks, offerPeriod, offerDuration,
            discount, bundle)

struct ClanRules {
    int maxMembers = 0;
    int creationGold = 0;
    int minLevel = 0;
    int maxNameLength = 0;
    int maxDescriptionLength = 0;
    int maxMessageLength = 0;
    int timeBetweenRequests = 0;
    int timeBeforeFirstRequest = 0;
    std::vector<std::string> regions;
};
JSON_FIELDS(ClanRules, maxMembers, creationGold, minLevel, maxNameLength, maxDescriptionLength, maxMessageLength,
            timeBetweenRequests, timeBeforeFirstRequest, regions)

struct BotClan {
    std::string name;
    std::string icon;
    std::string region;
    int requiredRating = 0;
    std::string description;
};
JSON_FIELDS(BotClan, name, icon, region, requiredRating, description)

struct PopulationRules {
    std::vector<std::string> names;
    int topRating = 0;
    std::vector<BotClan> clans;
};
JSON_FIELDS(PopulationRules, names, topRating, clans)

/// The game's numbers. They do not change while the server runs, so anything may point into them.
class Rules {
public:
    /// Throws, naming the file and the field, when a table is malformed or names what does not exist.
    explicit Rules(const std::filesystem::path& folder);

    std::vector<Card> cards;
    ProgressRules progress;
    ShopRules shop;
    ClanRules clans;
    PopulationRules population;

    /// Every kind of chest in every arena.
    std::vector<Chest> chests;

    /// Changes with the cards' numbers, which makes older fights impossible to replay.
    std::string cardsDigest;

    /// Throws for an unknown id: for ids from outside, use `findBy` on the list.
    const Card& card(int id) const;
    const Card& tower(Tower kind) const;
    const Chest& chest(int id) const;
    const Chest& chestOfType(int type, int arena) const;
    const Chest& chestFor(ChestUse use, int arena) const;
    const RarityRules& rarity(const Card& card) const { return progress.rarities[static_cast<int>(card.rarity)]; }

    /// The cards of a rarity that can be found up to an arena.
    std::vector<int> cardsOf(Rarity rarity, int arena) const;

    int arenaCount() const { return static_cast<int>(progress.arenas.size()); }
    int arenaAt(int rating) const;
    int maxLevel() const { return static_cast<int>(progress.experiencePerLevel.size()) - 1; }
    int levelAt(int experience) const;

private:
    void growChests();
    void check() const;
};

}
