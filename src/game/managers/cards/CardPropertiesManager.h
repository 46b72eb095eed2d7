#pragma once

#include "game/managers/Fwd.h"

namespace game::records {
struct CardRecord;
}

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

/// The names of the values that a card has at each level, each named as itself. All but `experience` are fields of a
/// `CardLevelRecord`.
struct CardLevelProperty {
    using Name = std::string_view;

    static constexpr Name gold = "gold", hp = "hp", damage = "damage", deathDamage = "deathDamage";
    static constexpr Name damageKingTower = "damageKingTower", spawnCount = "spawnCount";
    static constexpr Name spawnUnitId = "spawnUnitId", spawnUnitLevel = "spawnUnitLevel";
    static constexpr Name damageRadius = "damageRadius", experience = "experience", duration = "duration";
    static constexpr Name spawnDeployTime = "spawnDeployTime";
};

/// One row of the level-up screen: a property, its value at a level, and what the next level adds.
struct CardLevelChange {
    std::string name;
    int value = 0, diff = 0;
    std::string icon;

    bool operator==(const CardLevelChange&) const = default;
};

/// Reads one property of a card at a level, and what the next level adds to it. This base reads nothing.
class CardPropertyDiff : public Object {
public:
    explicit CardPropertyDiff(std::string name) : name_(std::move(name)) {}

    virtual int getValue(const CardRecord&, int) const { return 0; }
    virtual int getDiff(const CardRecord&, int) const { return 0; }
    /// The level value of that name at the next level, less the one at this level. Levels beyond the card's own
    /// read as its last, so its last level gains nothing.
    static int getDiffByProperty(const CardRecord& record, int level, CardLevelProperty::Name property);
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

/// A property that is one value of the card's level.
class LevelValueProperty : public CardPropertyDiff {
public:
    LevelValueProperty(std::string name, CardLevelProperty::Name property)
        : CardPropertyDiff(std::move(name)), property_(property) {}

    int getValue(const CardRecord& record, int level) const override;
    int getDiff(const CardRecord& record, int level) const override {
        return getDiffByProperty(record, level, property_);
    }

private:
    CardLevelProperty::Name property_;
};

// The readers of one level value each, by the property key that they go by and the value that they read.
#define GULLHAVEN_LEVEL_VALUE_PROPERTY(Reader, key, value)                                                             \
    struct Reader : LevelValueProperty {                                                                               \
        Reader() : LevelValueProperty(key, CardLevelProperty::value) {}                                                \
    };
GULLHAVEN_LEVEL_VALUE_PROPERTY(CardHpProperty, "card_hp", hp)
GULLHAVEN_LEVEL_VALUE_PROPERTY(CardAreaDamageProperty, "card_area_damage", damage)
GULLHAVEN_LEVEL_VALUE_PROPERTY(CardDamageProperty, "card_damage", damage)
GULLHAVEN_LEVEL_VALUE_PROPERTY(CardCrownDamageProperty, "card_cron_damage", damageKingTower)
GULLHAVEN_LEVEL_VALUE_PROPERTY(SpawnUnitCountProperty, "card_count", spawnCount)
GULLHAVEN_LEVEL_VALUE_PROPERTY(SpawnUnitTimeProperty, "card_spawn", spawnDeployTime)
GULLHAVEN_LEVEL_VALUE_PROPERTY(DurationProperty, "card_life_time", duration)
// It goes by the name of plain damage, though it is found under its own key.
GULLHAVEN_LEVEL_VALUE_PROPERTY(DeathDamageProperty, "card_damage", deathDamage)
GULLHAVEN_LEVEL_VALUE_PROPERTY(SpawnUnitLevelProperty, "card_pers_lvl", spawnUnitLevel)
#undef GULLHAVEN_LEVEL_VALUE_PROPERTY

/// The damage of a level over the seconds between two attacks, truncated; 0 for a card that never attacks.
class DamagePerSecondProperty : public CardPropertyDiff {
public:
    DamagePerSecondProperty() : CardPropertyDiff("card_dps") {}

    int getValue(const CardRecord& record, int level) const override;
    int getDiff(const CardRecord& record, int level) const override;
};

class CardPropertiesManager : public Object {
public:
    static void describe(Describe<CardPropertiesManager>& type);

    explicit CardPropertiesManager(CardRecordMap& cardRecordMap);

    /// Those of the card's properties that grow from `level` to the next, in the record's order.
    std::vector<CardLevelChange> getCardNextChangeProperties(int cardId, int level) const;

private:
    Weak<CardRecordMap> records_;
    /// By the key of a `CardIcon`. The keys without a reader never grow.
    std::map<std::string, Ref<CardPropertyDiff>, std::less<>> readers_;
};

}
