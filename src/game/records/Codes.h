#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The small integer codes that records hold bare. A code outside its table has the empty text for a key.
namespace game::records {

/// A card's rarity.
struct CardType {
    static constexpr int COMMON = 0, RARE = 1, EPIC = 2, LEGENDARY = 3;

    static std::string getLocalizationKey(int code);
    static std::uint32_t getColor(int code);
    static std::uint32_t getColorShop(int code);
    /// The copies of a daily card that the shop offers, and the gold that the first of them costs.
    static int getMaxDaily(int code);
    static int getStartDailyPrice(int code);
    /// The level at which a mirror of `level` plays a card of that rarity.
    static int getMirrorCardLevel(int code, int level);
};

struct ActorType {
    static constexpr int UNIT = 0, BUILDING = 1, SPELL = 2;

    static std::string getLocalizationKey(int code);
};

struct SpellType {
    static constexpr int NONE = 0, MISSILE = 1, MISSILE_FIRE_BALL = 2, MIRROR = 3, AGRESSION = 4, FREEZE = 5;
    static constexpr int POISON = 6, LIGHTNING = 7, BARREL = 8, ZAP = 9, FROZEN = 10;
};

struct TargetType {
    static constexpr int NONE = 0, GROUND = 1, AIR = 2, GROUND_AIR = 3, BUILDINGS = 4;

    static std::string getLocalizationKey(int code);
};

struct VantorTowerType {
    static constexpr int NONE = 0, TOWER = 1, KING = 2;
};

/// A higher code outranks a lower one.
struct ClanStatusType {
    static constexpr int NO_CLAN = 0, MEMBER = 1, ELDER = 2, CO_LEADER = 3, LEADER = 4;

    static std::string getLocalizationKey(int code);
};

struct ArenaLevel {
    static std::uint32_t getColor(int) { return 0x6FB7FF; }
};

struct ItemType {
    static constexpr int GEM = 0, GOLD = 1;

    /// Any other item goes by its number.
    static std::string getLocalizationKey(int item);
    /// None for any other item.
    static std::optional<std::string> getTextureName(int item);
};

}
