#pragma once

#include "server/core/Point.h"

#include <string>
#include <vector>

namespace server {

// The client knows the values of these five by number.
enum class Rarity { Common, Rare, Epic, Legendary };
enum class Kind { Unit, Building, Spell };
enum class Targets { None, Ground, Air, All, Buildings };
enum class Spell { None, Missile, FireBall, Mirror, Rage, Freeze, Poison, Lightning, Barrel, Zap };
enum class Tower { None, Side, King };

/// What a bot uses a card for.
enum class Role { Fighter, Shooter, Swarm, Siege, Defence, Investment, Spell };

JSON_NAMES(Rarity, Common, Rare, Epic, Legendary)
JSON_NAMES(Kind, Unit, Building, Spell)
JSON_NAMES(Targets, None, Ground, Air, All, Buildings)
JSON_NAMES(Spell, None, Missile, FireBall, Mirror, Rage, Freeze, Poison, Lightning, Barrel, Zap)
JSON_NAMES(Tower, None, Side, King)
JSON_NAMES(Role, Fighter, Shooter, Swarm, Siege, Defence, Investment, Spell)

/// A row of tables/cards.json. Lengths are hundredths of a cell, speeds are lengths a second, times are milliseconds.
/// Hit points, damage and healing are those at power 1; a card's power is its level plus its rarity's head start.
struct Card {
    int id = 0;
    std::string source; ///< Names the figure, the portrait and the texts.
    Kind kind = Kind::Unit;
    Spell spell = Spell::None;
    Tower tower = Tower::None;
    Rarity rarity = Rarity::Common;
    Role role = Role::Defence;
    int arena = 0;
    int cost = 0;
    int count = 1;
    int deployTime = 1000;

    int hp = 0;
    int lifeTime = 0; ///< A building's hit points drain away over this time.
    int size = 1;     ///< The side of its footprint, in cells.
    int radius = 40;
    int height = 0; ///< Of the figure, in the client's pixels.
    int mass = 5;
    int speed = 0;
    bool flies = false;

    Targets targets = Targets::Ground;
    int damage = 0;
    int attackSpeed = 0;
    int windUp = 300; ///< From the start of an attack to its blow or shot.
    int range = 60;   ///< From a unit's edge, or a building's centre, to the target's edge.
    int minRange = 0;
    int splash = 0;
    std::string bullet;
    int bulletSpeed = 1000;
    bool lobs = false; ///< The shot lands where the target stood.

    int rushDistance = 0; ///< The run-up that doubles its speed and its next blow.
    int heal = 0;
    int slowTime = 0;
    int stunTime = 0;
    int knockBack = 0;
    bool heatsUp = false;
    bool selfDestructs = false;

    int spawns = 0; ///< A card id.
    int spawnCount = 0;
    int spawnInterval = 0;
    int elixirInterval = 0;

    int deathDamage = 0;
    int deathRadius = 0;
    int deathSpawnCount = 0;
    int deathElixir = 0;

    int towerDamagePercent = 100;
    int duration = 0; ///< Of a spell that lies on the ground.
    int strikes = 0;

    // Worked out from the rarity when the tables are read.
    int headStart = 0;
    int maxLevel = 0;

    bool collectible() const { return tower == Tower::None; }
    int power(int level) const { return level + headStart; }

    /// The card's nearest level to that power.
    int levelAt(int power) const;

    /// What a number of this table grows to at a level.
    int scaled(int base, int level) const;
};
JSON_FIELDS(Card, id, source, kind, spell, tower, rarity, role, arena, cost, count, deployTime, hp, lifeTime, size,
            radius, height, mass, speed, flies, targets, damage, attackSpeed, windUp, range, minRange, splash, bullet,
            bulletSpeed, lobs, rushDistance, heal, slowTime, stunTime, knockBack, heatsUp, selfDestructs, spawns,
            spawnCount, spawnInterval, elixirInterval, deathDamage, deathRadius, deathSpawnCount, deathElixir,
            towerDamagePercent, duration, strikes)

struct CardLevel {
    int id = 0;
    int level = 0;
};
JSON_FIELDS(CardLevel, id, level)

struct CardCount {
    int id = 0;
    int count = 0;
};
JSON_FIELDS(CardCount, id, count)

constexpr int DECK_SIZE = 8;
constexpr int MAX_GROUP = 5;

/// Where the units of a group stand around the drop point. The client draws the same offsets for both sides,
/// so each shape is its own half turn.
const std::vector<Point>& formation(int count);

}
