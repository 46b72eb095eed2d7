#include "game/managers/cards/CardPropertiesManager.h"

#include "game/records/CardRecord.h"

namespace game::managers {

namespace {

/// Reads a property that can differ from level to level.
struct CardPropertyDiff {
    std::string_view name;
    int CardLevelRecord::*field;
    bool perSecond = false;

    int getValue(const CardRecord& record, int level) const {
        const int value = record.getLevel(level).*field;
        if (!perSecond) return value;
        return record.attackSpeed == 0 ? 0 : toInt(value / (record.attackSpeed / 1000.0));
    }
    int getDiff(const CardRecord& record, int level) const {
        return toInt(double(getValue(record, nextLevel(level))) - getValue(record, level));
    }
};

constexpr CardPropertyDiff READERS[] = {
    {CardProperty::CARD_HP, &CardLevelRecord::hp},
    {CardProperty::CARD_AREA_DAMAGE, &CardLevelRecord::damage},
    {CardProperty::CARD_DAMAGE, &CardLevelRecord::damage},
    {CardProperty::CARD_CRON_DAMAGE, &CardLevelRecord::damageKingTower},
    {CardProperty::CARD_DPS, &CardLevelRecord::damage, true},
    {CardProperty::CARD_COUNT, &CardLevelRecord::spawnCount},
    {CardProperty::CARD_SPAWN, &CardLevelRecord::spawnDeployTime},
    {CardProperty::CARD_LIFE_TIME, &CardLevelRecord::duration},
    {CardProperty::CARD_DEATH_DAMAGE, &CardLevelRecord::deathDamage},
    {CardProperty::CARD_PERS_LVL, &CardLevelRecord::spawnUnitLevel},
};

const CardPropertyDiff* readerOf(std::string_view name) {
    for (const CardPropertyDiff& reader : READERS)
        if (reader.name == name) return &reader;
    return nullptr;
}

}

void CardPropertiesManager::describe(Describe<CardPropertiesManager>& type) {
    type.constructor<CardRecordMap&>();
}

CardPropertiesManager::CardPropertiesManager(CardRecordMap& cardRecordMap) : records_(cardRecordMap) {}

std::vector<CardLevelChange> CardPropertiesManager::getCardNextChangeProperties(int cardId, int level) const {
    std::vector<CardLevelChange> rows;
    const Ref<CardRecord> record = records_->getById(cardId);
    if (!record || !record->availableToUpgrade(level)) return rows;
    for (const Ref<CardIcon>& icon : record->icons) {
        const CardPropertyDiff* reader = readerOf(icon->name);
        const int gain = reader ? reader->getDiff(*record, level) : 0;
        if (gain > 0) rows.push_back({icon->name, reader->getValue(*record, level), gain, icon->icon});
    }
    return rows;
}

}
