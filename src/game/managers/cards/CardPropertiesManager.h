#pragma once

#include "game/managers/Fwd.h"

namespace game::managers {

/// What a `CardIcon` can name. Each is also the text key of the property's title.
struct CardProperty {
    using Key = std::string_view;

    static constexpr Key CARD_HP = "card_hp";
    static constexpr Key CARD_DPS = "card_dps";
    static constexpr Key CARD_AREA_DAMAGE = "card_area_damage";
    static constexpr Key CARD_COUNT = "card_count";
    static constexpr Key CARD_SPAWN = "card_spawn";
    static constexpr Key CARD_DAMAGE = "card_damage";
    static constexpr Key CARD_ATTACK_SPEED = "card_attack_speed";
    static constexpr Key CARD_TARGET = "card_target";
    static constexpr Key CARD_SPEED = "card_speed";
    static constexpr Key CARD_DEPLOY = "card_deploy";
    static constexpr Key CARD_RANGE = "card_range";
    static constexpr Key CARD_RADIUS = "card_radius";
    static constexpr Key CARD_CRON_DAMAGE = "card_cron_damage";
    static constexpr Key CARD_LIFE_TIME = "card_life_time";
    static constexpr Key CARD_DEATH_DAMAGE = "card_death_damage";
    static constexpr Key CARD_MIRROR_1 = "card_mirror_1";
    static constexpr Key CARD_MIRROR_2 = "card_mirror_2";
    static constexpr Key CARD_MIRROR_3 = "card_mirror_3";
    static constexpr Key CARD_MIRROR_4 = "card_mirror_4";
    static constexpr Key CARD_PERS_LVL = "card_pers_lvl";
    static constexpr Key CARD_PRODUCE = "card_produce";
};

/// One row of the level-up screen: a property, its value at a level, and what the next level adds.
struct CardLevelChange {
    std::string name;
    int value = 0, diff = 0;
    std::string icon;

    bool operator==(const CardLevelChange&) const = default;
};

class CardPropertiesManager : public Object {
public:
    static void describe(Describe<CardPropertiesManager>& type);

    explicit CardPropertiesManager(CardRecordMap& cardRecordMap);

    /// Those of the card's properties that grow from `level` to the next, in the record's order.
    std::vector<CardLevelChange> getCardNextChangeProperties(int cardId, int level) const;

private:
    Weak<CardRecordMap> records_;
};

}
