#pragma once

#include "game/Prelude.h"

// What happens in a fight, as the server tells it. Places are hundredths of a cell in the server's frame, speeds the
// same a second, times milliseconds and ratios percent.
namespace game::net {

struct ActionType {
    using Name = std::string_view;

    static constexpr Name actorSpawn = "actorSpawn", actorAttack = "actorAttack", actorDie = "actorDie",
                          actorMove = "actorMove", actorMoved = "actorMoved", actorChangeHp = "actorChangeHp",
                          giveElixir = "giveElixir", missileSpawn = "missileSpawn", spellSpawn = "spellSpawn",
                          cardUsed = "cardUsed", actorRush = "actorRush",
                          actorChangeMovementSpeed = "actorChangeMovementSpeed",
                          actorChangeAttackSpeed = "actorChangeAttackSpeed";
};

struct Action : Object {
    static void describe(Describe<Action>& type);

    /// The record that its "actionType" calls for; empty for a type that we do not know.
    static Ref<Action> from(const Value& data);

    std::string actionType;
};

/// An action of one actor.
struct ActorAction : Action {
    static void describe(Describe<ActorAction>& type);

    int objectId = 0;
};

struct ActorObject : Object {
    static void describe(Describe<ActorObject>& type);

    int id = 0;
    std::optional<Point> coords;
};

struct ActorSpawn : Action {
    static void describe(Describe<ActorSpawn>& type);

    int ownerId = 0, type = 0;
    /// The card.
    int actorId = 0, level = 0;
    int hp = 0, maxHp = 0;
    /// A player has played the card; otherwise another actor has made these.
    bool isUserAction = false;
    std::vector<Ref<ActorObject>> objects;
    int deployTime = 0, deployTimeLeft = 0;
};

struct ActorAttack : ActorAction {
    static void describe(Describe<ActorAttack>& type);

    /// Without them, wherever the enemy stands.
    std::optional<Point> coords;
    int enemyObjectId = 0;
};

/// Has no effect: an actor dies of an `ActorChangeHp`.
struct ActorDie : ActorAction {
    static void describe(Describe<ActorDie>& type);
};

/// A unit has been shoved to this place.
struct ActorMoved : ActorAction {
    static void describe(Describe<ActorMoved>& type);

    std::optional<Point> coords;
};

/// A unit has walked to this place.
struct ActorMove : ActorAction {
    static void describe(Describe<ActorMove>& type);

    std::optional<Point> coords;
    /// Degrees anticlockwise from the right.
    double angle = NaN;
};

struct ActorChangeHp : ActorAction {
    static void describe(Describe<ActorChangeHp>& type);

    /// The new total, not the difference.
    int amount = 0;
    bool damaged = false;
};

struct GiveElixir : Action {
    static void describe(Describe<GiveElixir>& type);

    int ownerId = 0;
    bool fromCard = false;
};

struct Missile : Action {
    static void describe(Describe<Missile>& type);

    int fromObjectId = 0, toObjectId = 0;
    /// Without them it follows its target.
    std::optional<Point> coords;
    int speed = 0;
};

struct SpellSpawn : Action {
    static void describe(Describe<SpellSpawn>& type);

    int fromObjectId = 0, cardId = 0;
    std::optional<Point> coords;
    int speed = 0;
};

struct CardUsed : Action {
    static void describe(Describe<CardUsed>& type);

    int ownerId = 0, cardId = 0;
};

struct ActorRush : ActorAction {
    static void describe(Describe<ActorRush>& type);
};

struct ActorChangeMovementSpeed : ActorAction {
    static void describe(Describe<ActorChangeMovementSpeed>& type);

    int ratio = 0;
};

struct ActorChangeAttackSpeed : ActorAction {
    static void describe(Describe<ActorChangeAttackSpeed>& type);

    int ratio = 0;
};

/// One step's actions, as they come.
struct Actions : Object {
    static void describe(Describe<Actions>& type);

    int step = 0;
    Value::Array actions;
};

struct ActionsList : Object {
    static void describe(Describe<ActionsList>& type);

    std::vector<Ref<Actions>> actions;
};

/// One step's actions, as records.
struct FightActions {
    /// Leaves out those of an unknown type.
    explicit FightActions(const Actions& payload);

    int step;
    std::vector<Ref<Action>> actions;
};

struct FinishBattle : Object {
    static void describe(Describe<FinishBattle>& type);

    /// An id that has no record means no chest.
    int chestId = 0;
    int step = 0, ratingChange = 0, gold = 0;
};

struct CancelUseCard : Object {
    static void describe(Describe<CancelUseCard>& type);

    int cardId = 0;
};

}
