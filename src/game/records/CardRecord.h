#pragma once

#include "common/system/collection/DictionaryMap.h"
#include "game/records/Codes.h"
#include "game/records/RecordMap.h"

namespace game::records {

struct CardLevelRecord : Object {
    static void describe(Describe<CardLevelRecord>& type);

    int gold = 0, hp = 0, damage = 0, deathDamage = 0, damageKingTower = 0;
    /// `spawnUnitId` is 0 for a card that spawns nothing.
    int spawnCount = 0, spawnUnitId = 0, spawnUnitLevel = 0;
    int damageRadius = 0, duration = 0, spawnDeployTime = 0;
};

/// One row of a card's properties.
struct CardIcon : Object {
    static void describe(Describe<CardIcon>& type);

    int position = 0;
    /// A `CardProperty`, and the texture beside it.
    std::string name, icon;
};

/// The level that an upgrade from `level` reaches. Levels come from the server, so this wraps as any number from
/// outside.
inline int nextLevel(int level) {
    return toInt(level + 1.0);
}

/// A unit, building, spell or tower. Times are milliseconds; ranges, radii and speeds are board cells times 100.
struct CardRecord : Object {
    static void describe(Describe<CardRecord>& type);

    int getMaxLevel() const { return int(levels.size()) - 1; }
    /// Of the nearest level that there is; all zeros for a card without levels.
    const CardLevelRecord& getLevel(int level) const;
    bool availableToUpgrade(int level) const { return level < getMaxLevel(); }
    template <class... Codes>
    bool anyActorType(Codes... codes) const {
        return ((actorType == codes) || ...);
    }

    int id = 0;
    /// Text keys.
    std::string name, description;
    int cardType = 0, actorType = 0, moveType = 0, target = 0, spellType = 0, vantorTowerType = 0;
    int requirementArenaLevel = 0;
    /// A hidden card is no part of the collection; a locked one shows a lock until a copy is held.
    bool hide = false, lock = false;
    /// The picture, the figure's animations and the projectile's.
    std::string icon, source, missileSource;

    int deployCost = 0, deployCount = 0;
    /// Each unit's offset from the drop point, as the server sees the board; empty for a single figure.
    std::vector<Point> deployTemplate;
    /// The side of the footprint, in whole cells.
    int size = 0;
    int deployTime = 0, duration = 0, lifeTime = 0, attackSpeed = 0, spawnSpeed = 0, elixirProduction = 0;
    int movementSpeed = 0, missileSpeed = 0;
    int attackRange = 0, collisionRadius = 0, detectionRadius = 0, effectRadius = 0;

    /// The kind of bar, 1 to 4; 4 is the king tower's.
    int healthBarLength = 0;
    /// In display units.
    int healthBarOffset = 0, projectileRadius = 0, projectileZ = 0, projectileTargetZ = 0;

    /// By level. Entry 0 serves a card not yet found.
    RecordList<CardLevelRecord> levels;
    RecordList<CardIcon> icons;
};

struct CardRecordMap : RecordMap<CardRecordMap, CardRecord> {};

/// What raising a card of one rarity to `level` takes and gives.
struct CardUpgradeRecord : Object {
    static void describe(Describe<CardUpgradeRecord>& type);

    int cardType = 0, level = 0, gold = 0, cardsCount = 0, experience = 0;
};

/// Ask it for the level that the upgrade reaches: the card's own plus 1.
class CardUpgradeRecordMap : public Object {
public:
    static void describe(Describe<CardUpgradeRecordMap>& type);

    void parse(const RecordList<CardUpgradeRecord>& list);

    /// The record of that level, else of the nearest below it; empty when there is none, and the three values are 0.
    Ref<CardUpgradeRecord> getBy(int cardType, int level) const;
    int getGold(int cardType, int level) const { return read(cardType, level, &CardUpgradeRecord::gold); }
    int getCardCount(int cardType, int level) const { return read(cardType, level, &CardUpgradeRecord::cardsCount); }
    int getExperience(int cardType, int level) const { return read(cardType, level, &CardUpgradeRecord::experience); }
    const RecordList<CardUpgradeRecord>& collection() const { return collection_; }

private:
    int read(int cardType, int level, int CardUpgradeRecord::*field) const;

    RecordList<CardUpgradeRecord> collection_;
    /// By rarity, then level. A rarity's own node holds its highest level.
    Ref<common::system::collection::DictionaryMap> byTypeAndLevel_ = make<common::system::collection::DictionaryMap>();
};

}
