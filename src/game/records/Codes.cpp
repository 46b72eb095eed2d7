/*
 * Turns the bare integer codes of records into text keys, colors, textures and shop numbers.
 * Rarities go through one table by way of `rarity`, the other codes through short lists by way of
 * `pick`. Both helpers check the range first, so a code from outside gets a neutral answer and
 * never indexes past the end.
 */
#include "game/records/Codes.h"

#include <algorithm>
#include <initializer_list>

namespace game::records {

namespace {

struct Rarity {
    const char* key;
    std::uint32_t color, colorShop;
    int maxDaily, startDailyPrice, mirrorLevels;
};

// The row number is the `CardType` code, so rows must keep the order COMMON, RARE, EPIC,
// LEGENDARY.
constexpr Rarity RARITIES[] = {
    {"card_common", 0x86E33A, 0x86E33A, 100, 4, 5},
    {"card_rare", 0xFFC63B, 0xFFE84E, 50, 40, 3},
    {"card_epic", 0xF47AFF, 0xFA69FF, 10, 4000, 0},
    {"card_legend", 0x3377DD, 0x3377DD, 0, 0, -3},
};
// White and zeros, for a code that has no row.
constexpr Rarity UNKNOWN_RARITY{"", 0xFFFFFF, 0xFFFFFF, 0, 0, 0};

const Rarity& rarity(int code) {
    return code >= 0 && code < std::ssize(RARITIES) ? RARITIES[code] : UNKNOWN_RARITY;
}

std::string pick(int code, std::initializer_list<const char*> texts, const std::string& otherwise = {}) {
    return code >= 0 && code < std::ssize(texts) ? texts.begin()[code] : otherwise;
}

}

std::string CardType::getLocalizationKey(int code) {
    return rarity(code).key;
}

std::uint32_t CardType::getColor(int code) {
    return rarity(code).color;
}

std::uint32_t CardType::getColorShop(int code) {
    return rarity(code).colorShop;
}

int CardType::getMaxDaily(int code) {
    return rarity(code).maxDaily;
}

int CardType::getStartDailyPrice(int code) {
    return rarity(code).startDailyPrice;
}

int CardType::getMirrorCardLevel(int code, int level) {
    // Added as doubles, so that a level near the limit of `int` does not overflow in the sum.
    const int mirrored = toInt(double(level) + rarity(code).mirrorLevels);
    // A common card at level 3 gives 8. A legendary one at level 6 gives 3, and at level 2 it
    // gives -1, which is raised to 1.
    return code == LEGENDARY ? std::max(1, mirrored) : mirrored;
}

std::string ActorType::getLocalizationKey(int code) {
    return pick(code, {"card_type_troops", "card_type_buildings", "card_type_spells"});
}

// Codes 0 and 3 share one text.
std::string TargetType::getLocalizationKey(int code) {
    return pick(code, {"targets_any", "targets_ground", "targets_air", "targets_any", "targets_building"});
}

std::string ClanStatusType::getLocalizationKey(int code) {
    return pick(code, {"no_clan", "clan_member", "clan_elder", "clan_co_leader", "clan_leader"});
}

std::string ItemType::getLocalizationKey(int item) {
    return pick(item, {"gems", "gols"}, std::to_string(item));
}

std::optional<std::string> ItemType::getTextureName(int item) {
    // Without this test `pick` would give an empty name, which is not the same as none.
    if (item != GEM && item != GOLD) return std::nullopt;
    return pick(item, {"crystal_icon", "coin_icon"});
}

}
