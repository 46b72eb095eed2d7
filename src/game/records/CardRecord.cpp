/*
 * Answers what a card is like at a level and what an upgrade costs, falling back where the exact
 * level is missing. `CardUpgradeRecordMap::parse` builds a tree of rarity, then level; `getBy`
 * walks down it, and `read` serves the three value getters through it.
 */
#include "game/records/CardRecord.h"

namespace game::records {

using common::system::collection::DictionaryMap;

DESCRIBE_RECORD(CardLevelRecord, gold, hp, damage, deathDamage, damageKingTower, spawnCount, spawnUnitId,
                spawnUnitLevel, damageRadius, duration, spawnDeployTime)
DESCRIBE_RECORD(CardIcon, position, name, icon)
DESCRIBE_RECORD(CardRecord, id, name, description, cardType, actorType, moveType, requirementArenaLevel, movementSpeed,
                deployTime, deployCost, deployCount, attackRange, duration, icon, lifeTime, size, levels, target, hide,
                lock, source, deployTemplate, missileSource, missileSpeed, collisionRadius, detectionRadius,
                effectRadius, attackSpeed, spellType, vantorTowerType, healthBarLength, healthBarOffset, icons,
                elixirProduction, projectileRadius, projectileZ, projectileTargetZ, spawnSpeed)
DESCRIBE_RECORD(CardUpgradeRecord, cardType, level, gold, cardsCount, experience)

const CardLevelRecord& CardRecord::getLevel(int level) const {
    // Static because a reference to it is returned and must outlive the call.
    static const CardLevelRecord nothing;
    // With 3 entries, level 5 gives entry 2 and level -1 gives entry 0. The empty test comes
    // first: the upper bound would be -1, below the lower one, which `std::clamp` does not allow.
    return levels.empty() ? nothing : *levels[std::clamp(level, 0, getMaxLevel())];
}

void CardUpgradeRecordMap::describe(Describe<CardUpgradeRecordMap>& type) {
    type.constructor<>();
}

void CardUpgradeRecordMap::parse(const RecordList<CardUpgradeRecord>& list) {
    collection_ = list;
    // A fresh tree, so that levels of a former table cannot answer for this one.
    byTypeAndLevel_ = make<DictionaryMap>();
    for (const Ref<CardUpgradeRecord>& record : list) {
        DictionaryMap& rarity = byTypeAndLevel_->map(record->cardType);
        rarity.map(record->level).setValue(record);
        if (rarity.value().isNone() || record->level > rarity.value().toInt()) rarity.setValue(record->level);
    }
}

Ref<CardUpgradeRecord> CardUpgradeRecordMap::getBy(int cardType, int level) const {
    // `map` hands back a node even for a key not seen before, as `parse` relies on, so an unknown
    // rarity shows as a node without a value.
    DictionaryMap& rarity = byTypeAndLevel_->map(cardType);
    if (rarity.value().isNone()) return nullptr;
    // Otherwise the nearest level below, down to 0; above the highest level, every one misses down to it.
    for (int at = std::min(level, rarity.value().toInt());; --at) {
        // With records at 1, 2 and 5, level 4 misses twice and gives 2. The lookup precedes the
        // end test so that level 0 is tried too.
        if (const Ref<CardUpgradeRecord> record = rarity.map(at).value().as<CardUpgradeRecord>()) return record;
        if (at <= 0) return nullptr;
    }
}

int CardUpgradeRecordMap::read(int cardType, int level, int CardUpgradeRecord::*field) const {
    const Ref<CardUpgradeRecord> record = getBy(cardType, level);
    return record ? (*record).*field : 0;
}

}
