#include "game/records/CardRecord.h"

namespace game::records {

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
    static const CardLevelRecord nothing;
    return levels.empty() ? nothing : *levels[std::clamp(level, 0, getMaxLevel())];
}

void CardUpgradeRecordMap::describe(Describe<CardUpgradeRecordMap>& type) {
    type.constructor<>();
}

void CardUpgradeRecordMap::parse(const RecordList<CardUpgradeRecord>& list) {
    collection_ = list;
    byTypeAndLevel_.clear();
    for (const Ref<CardUpgradeRecord>& record : list)
        byTypeAndLevel_[{record->cardType, record->level}] = record;
}

Ref<CardUpgradeRecord> CardUpgradeRecordMap::getBy(int cardType, int level) const {
    if (const auto exact = byTypeAndLevel_.find({cardType, level}); exact != byTypeAndLevel_.end())
        return exact->second;
    // Otherwise the nearest level below, down to 0.
    if (level <= 0) return nullptr;
    const auto above = byTypeAndLevel_.upper_bound({cardType, level - 1});
    if (above == byTypeAndLevel_.begin()) return nullptr;
    const auto& [key, nearest] = *std::prev(above);
    return key.first == cardType && key.second >= 0 ? nearest : nullptr;
}

int CardUpgradeRecordMap::read(int cardType, int level, int CardUpgradeRecord::*field) const {
    const Ref<CardUpgradeRecord> record = getBy(cardType, level);
    return record ? (*record).*field : 0;
}

}
