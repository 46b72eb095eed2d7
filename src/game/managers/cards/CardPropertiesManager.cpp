/*
 * Works out which properties of a card grow at its next level, for the rows of the level-up
 * screen. The constructor maps icon names to readers. Most readers fetch one field of the level
 * record by its name, while damage per second is computed from two values.
 * `getCardNextChangeProperties` walks the card's icons and asks each one's reader for the gain and
 * the present value.
 */
#include "game/managers/cards/CardPropertiesManager.h"

#include "common/system/ClassType.h"
#include "game/records/CardRecord.h"

namespace game::managers {

namespace {

int levelValue(const CardRecord& record, int level, CardLevelProperty::Name property) {
    // The field is looked up by name through reflection; a name that the level record lacks reads
    // as 0.
    const auto* member = common::system::ClassType::getInstanceType(classOf<CardLevelRecord>()).getMember(property);
    return member ? member->readValue(record.getLevel(level)).toInt() : 0;
}

/// Truncated; an infinite or undefined quotient counts as 0.
int perSecond(int damage, double seconds) {
    // Dividing as doubles makes a zero interval yield infinity or NaN instead of an integer fault,
    // and the next line turns either into 0.
    const double quotient = damage / seconds;
    return std::isfinite(quotient) ? toInt(quotient) : 0;
}

double secondsBetweenAttacks(const CardRecord& record) {
    // The record holds milliseconds between attacks, so a larger number means a slower card: 1500
    // gives 1.5 seconds.
    return record.attackSpeed / 1000.0;
}

}

int CardPropertyDiff::getDiffByProperty(const CardRecord& record, int level, CardLevelProperty::Name property) {
    return toInt(double(levelValue(record, nextLevel(level), property)) - levelValue(record, level, property));
}

int LevelValueProperty::getValue(const CardRecord& record, int level) const {
    return levelValue(record, level, property_);
}

int DamagePerSecondProperty::getValue(const CardRecord& record, int level) const {
    return perSecond(record.getLevel(level).damage, secondsBetweenAttacks(record));
}

int DamagePerSecondProperty::getDiff(const CardRecord& record, int level) const {
    // Each rate is truncated before the subtraction, so the gain matches the two numbers shown.
    // With 1.5 seconds and damage rising from 100 to 110, the rates are 66 and 73 and the gain is
    // 7, though the exact difference is 6.67.
    return toInt(double(getValue(record, nextLevel(level))) - getValue(record, level));
}

void CardPropertiesManager::describe(Describe<CardPropertiesManager>& type) {
    type.constructor<CardRecordMap&>();
}

CardPropertiesManager::CardPropertiesManager(CardRecordMap& cardRecordMap) : records_(cardRecordMap) {
    // The lookup goes by these keys and not by a reader's `name()`, which can differ.
    readers_.emplace(CardProperty::CARD_HP, make<CardHpProperty>());
    readers_.emplace(CardProperty::CARD_AREA_DAMAGE, make<CardAreaDamageProperty>());
    readers_.emplace(CardProperty::CARD_DAMAGE, make<CardDamageProperty>());
    readers_.emplace(CardProperty::CARD_CRON_DAMAGE, make<CardCrownDamageProperty>());
    readers_.emplace(CardProperty::CARD_DPS, make<DamagePerSecondProperty>());
    readers_.emplace(CardProperty::CARD_COUNT, make<SpawnUnitCountProperty>());
    readers_.emplace(CardProperty::CARD_SPAWN, make<SpawnUnitTimeProperty>());
    readers_.emplace(CardProperty::CARD_LIFE_TIME, make<DurationProperty>());
    readers_.emplace(CardProperty::CARD_DEATH_DAMAGE, make<DeathDamageProperty>());
    readers_.emplace(CardProperty::CARD_PERS_LVL, make<SpawnUnitLevelProperty>());
}

std::vector<CardLevelChange> CardPropertiesManager::getCardNextChangeProperties(int cardId, int level) const {
    std::vector<CardLevelChange> rows;
    const Ref<CardRecord> record = records_->getById(cardId);
    if (!record) return rows;
    for (const Ref<CardIcon>& icon : record->icons) {
        const auto reader = readers_.find(icon->name);
        const int gain = reader == readers_.end() ? 0 : reader->second->getDiff(*record, level);
        // A positive gain implies that a reader was found, which makes `reader->second` valid
        // here. Properties that stay equal or shrink get no row.
        if (gain > 0) rows.push_back({icon->name, reader->second->getValue(*record, level), gain, icon->icon});
    }
    return rows;
}

}
