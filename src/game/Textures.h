/*
 * Gives code compile-time names for the icon textures it refers to, so that the text of each is
 * written in one place.
 */
#pragma once

namespace game {

struct Textures {
    using Name = const char*;

    static constexpr Name ICON_HP = "iconHp";
    static constexpr Name ICON_DPS = "iconDps";
    static constexpr Name ICON_DAMAGE_ZONE = "iconDamageZone";
    static constexpr Name ICON_SPAWN_UNIT = "iconSpawnUnit";
    static constexpr Name ICON_ATTACK_SPEED = "iconAttackSpeed";
    static constexpr Name ICON_SPAWN_UNIT_DEPLOY = "iconSpawnUnitDeploy";
    static constexpr Name ICON_TARGET = "iconTarget";
    static constexpr Name ICON_SPEED = "iconSpeed";
    static constexpr Name ICON_DEPLOY_TIME = "iconDeployTime";
    static constexpr Name ICON_TIME = "iconTime";
    static constexpr Name ICON_SPAWN_COUNT = "iconSpawnCount";
    static constexpr Name ICON_RADIUS = "iconRadius";
    static constexpr Name ICON_DAMAGE_KING_TOWER = "iconDamageKingTower";
    /* From here on the texts use underscores, unlike the camel case above. They are exact names:
       "iconCardGems" would be a different one. */
    static constexpr Name ICON_CARD_GEMS = "icon_card_gems";
    static constexpr Name ICON_CARD_GOLD = "icon_card_gold";
};

}
