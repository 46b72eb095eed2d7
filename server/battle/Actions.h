/*
 * Describes a battle step as a list of small records, with the field names that go into JSON. The
 * battle and its field report them as things happen, and `Battle::advance` hands over the
 * collected `List`. `TYPE` stands outside the field lists, so whoever writes an action out has to
 * add it. A new kind needs its struct, its `JSON_FIELDS` and a place in the `Action` variant.
 */
#pragma once

#include "server/core/Point.h"

#include <optional>
#include <variant>
#include <vector>

/// What happened in a step, as the client is told it: `TYPE` is the "actionType" and the fields are the keys.
namespace server::actions {

// Has no `TYPE`, since it is not an action itself but a part of `Spawn`.
struct SpawnedObject {
    int id;
    Coords coords;
};
JSON_FIELDS(SpawnedObject, id, coords)

struct Spawn {
    static constexpr auto TYPE = "actorSpawn";
    int ownerId;
    int type;
    int actorId;
    int level;
    int hp;
    int maxHp;
    bool isUserAction;
    int deployTime;
    int deployTimeLeft;
    std::vector<SpawnedObject> objects;
};
JSON_FIELDS(Spawn, ownerId, type, actorId, level, hp, maxHp, isUserAction, deployTime, deployTimeLeft, objects)

struct Move {
    static constexpr auto TYPE = "actorMove";
    int objectId;
    Coords coords;
    int angle;
};
JSON_FIELDS(Move, objectId, coords, angle)

/// Shoved, not walking.
struct Moved {
    static constexpr auto TYPE = "actorMoved";
    int objectId;
    Coords coords;
};
JSON_FIELDS(Moved, objectId, coords)

struct Attack {
    static constexpr auto TYPE = "actorAttack";
    int objectId;
    int enemyObjectId;
    Coords coords;
};
JSON_FIELDS(Attack, objectId, enemyObjectId, coords)

struct ChangeHp {
    static constexpr auto TYPE = "actorChangeHp";
    int objectId;
    int amount;
    bool damaged;
};
JSON_FIELDS(ChangeHp, objectId, amount, damaged)

struct GiveElixir {
    static constexpr auto TYPE = "giveElixir";
    int ownerId;
    // True for a point that the field has made, false for one that came with time. Each action
    // stands for a single point.
    bool fromCard;
};
JSON_FIELDS(GiveElixir, ownerId, fromCard)

struct Missile {
    static constexpr auto TYPE = "missileSpawn";
    int fromObjectId;
    int toObjectId;
    std::optional<Coords> coords;
    int speed;
};
JSON_FIELDS(Missile, fromObjectId, toObjectId, coords, speed)

struct SpellSpawn {
    static constexpr auto TYPE = "spellSpawn";
    int fromObjectId;
    int cardId;
    Coords coords;
    int speed;
};
JSON_FIELDS(SpellSpawn, fromObjectId, cardId, coords, speed)

struct CardUsed {
    static constexpr auto TYPE = "cardUsed";
    int ownerId;
    // The id of the card as held in the hand: for a mirror its own, not that of the card it
    // repeats.
    int cardId;
};
JSON_FIELDS(CardUsed, ownerId, cardId)

struct Rush {
    static constexpr auto TYPE = "actorRush";
    int objectId;
};
JSON_FIELDS(Rush, objectId)

struct MovementSpeed {
    static constexpr auto TYPE = "actorChangeMovementSpeed";
    int objectId;
    int ratio;
};
JSON_FIELDS(MovementSpeed, objectId, ratio)

struct AttackSpeed {
    static constexpr auto TYPE = "actorChangeAttackSpeed";
    int objectId;
    int ratio;
};
JSON_FIELDS(AttackSpeed, objectId, ratio)

using Action = std::variant<Spawn, Move, Moved, Attack, ChangeHp, GiveElixir, Missile, SpellSpawn, CardUsed, Rush,
                            MovementSpeed, AttackSpeed>;
using List = std::vector<Action>;

}
