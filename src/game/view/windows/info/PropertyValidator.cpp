#include "game/view/windows/info/PropertyValidator.h"

#include "game/Texts.h"
#include "game/managers/cards/CardPropertiesManager.h"
#include "game/managers/localization/ILocalizeProvider.h"
#include "game/records/CardRecord.h"

namespace game::view {

namespace {

constexpr double MILLISECONDS = 1000, PER_CELL = 100;

PropertyValidator byLevel(int CardLevelRecord::*field) {
    return [field](const CardRecord& card, int level, ILocalizeProvider&) {
        const int value = card.getLevel(level).*field;
        return PropertyText{std::to_string(value), toInt(double(card.getLevel(nextLevel(level)).*field) - value)};
    };
}

PropertyValidator inCells(int CardRecord::*field) {
    return [field](const CardRecord& card, int, ILocalizeProvider&) {
        return PropertyText{toFixed(card.*field / PER_CELL, 1)};
    };
}

PropertyValidator inSeconds(int CardRecord::*field) {
    return [field](const CardRecord& card, int, ILocalizeProvider& texts) {
        return PropertyText{toFixed(card.*field / MILLISECONDS, 1) + texts.localize(Texts::S)};
    };
}

PropertyValidator asItIs(int CardRecord::*field, const char* prefix = "") {
    return [field, prefix](const CardRecord& card, int, ILocalizeProvider&) {
        return PropertyText{prefix + std::to_string(card.*field)};
    };
}

PropertyValidator mirrorLevel(int cardType) {
    return [cardType](const CardRecord&, int level, ILocalizeProvider&) {
        return PropertyText{std::to_string(CardType::getMirrorCardLevel(cardType, level))};
    };
}

PropertyText damagePerSecond(const CardRecord& card, int level, ILocalizeProvider&) {
    const auto perSecond = [&](int damage) {
        return card.attackSpeed == 0 ? 0 : toInt(damage / (card.attackSpeed / MILLISECONDS));
    };
    const int damage = card.getLevel(level).damage;
    return {std::to_string(perSecond(damage)),
            perSecond(toInt(double(card.getLevel(nextLevel(level)).damage) - damage))};
}

PropertyText attackSpeed(const CardRecord& card, int, ILocalizeProvider&) {
    return {Value(card.attackSpeed / MILLISECONDS).toString()};
}

PropertyText target(const CardRecord& card, int, ILocalizeProvider& texts) {
    return {texts.localize(TargetType::getLocalizationKey(card.target))};
}

}

const PropertyValidator* findPropertyValidator(std::string_view key) {
    static const std::map<std::string_view, PropertyValidator> validators = {
        {CardProperty::CARD_HP, byLevel(&CardLevelRecord::hp)},
        {CardProperty::CARD_DAMAGE, byLevel(&CardLevelRecord::damage)},
        {CardProperty::CARD_AREA_DAMAGE, byLevel(&CardLevelRecord::damage)},
        {CardProperty::CARD_DEATH_DAMAGE, byLevel(&CardLevelRecord::deathDamage)},
        {CardProperty::CARD_CRON_DAMAGE, byLevel(&CardLevelRecord::damageKingTower)},
        {CardProperty::CARD_PERS_LVL, byLevel(&CardLevelRecord::spawnUnitLevel)},
        {CardProperty::CARD_DPS, damagePerSecond},
        {CardProperty::CARD_ATTACK_SPEED, attackSpeed},
        {CardProperty::CARD_SPEED, inCells(&CardRecord::movementSpeed)},
        {CardProperty::CARD_RANGE, inCells(&CardRecord::attackRange)},
        {CardProperty::CARD_RADIUS, inCells(&CardRecord::attackRange)},
        {CardProperty::CARD_DEPLOY, inSeconds(&CardRecord::deployTime)},
        {CardProperty::CARD_SPAWN, inSeconds(&CardRecord::spawnSpeed)},
        {CardProperty::CARD_LIFE_TIME, inSeconds(&CardRecord::lifeTime)},
        {CardProperty::CARD_COUNT, asItIs(&CardRecord::deployCount, "x")},
        {CardProperty::CARD_TARGET, target},
        {CardProperty::CARD_PRODUCE, asItIs(&CardRecord::elixirProduction)},
        {CardProperty::CARD_MIRROR_1, mirrorLevel(CardType::COMMON)},
        {CardProperty::CARD_MIRROR_2, mirrorLevel(CardType::RARE)},
        {CardProperty::CARD_MIRROR_3, mirrorLevel(CardType::EPIC)},
        {CardProperty::CARD_MIRROR_4, mirrorLevel(CardType::LEGENDARY)},
    };
    const auto found = validators.find(key);
    return found == validators.end() ? nullptr : &found->second;
}

}
