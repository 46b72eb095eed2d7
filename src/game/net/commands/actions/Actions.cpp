/*
 * Turns the raw values of a fight step into typed records and names the fields that each record
 * reads. FightActions walks an Actions payload and gives each entry to Action::from, which picks a
 * class by the entry's "actionType" and has ObjectUtils build it. The describe methods supply the
 * field names, and those of derived records start from their base. A new kind of action needs a
 * name in ActionType, a record with its describe, and a row in the table in Action::from.
 */
#include "game/net/commands/actions/Actions.h"

#include "common/system/utils/ObjectUtils.h"
#include "game/records/Record.h"

namespace game::net {

Ref<Action> Action::from(const Value& data) {
    // Built once, on the first call, and then shared. The string_view keys are safe to keep
    // because they point at the literals in ActionType, which last as long as the program.
    static const std::unordered_map<std::string_view, const Class*> records{
        {ActionType::actorSpawn, &classOf<ActorSpawn>()},
        {ActionType::actorAttack, &classOf<ActorAttack>()},
        {ActionType::actorDie, &classOf<ActorDie>()},
        {ActionType::actorMove, &classOf<ActorMove>()},
        {ActionType::actorMoved, &classOf<ActorMoved>()},
        {ActionType::actorChangeHp, &classOf<ActorChangeHp>()},
        {ActionType::giveElixir, &classOf<GiveElixir>()},
        {ActionType::missileSpawn, &classOf<Missile>()},
        {ActionType::spellSpawn, &classOf<SpellSpawn>()},
        {ActionType::cardUsed, &classOf<CardUsed>()},
        {ActionType::actorRush, &classOf<ActorRush>()},
        {ActionType::actorChangeMovementSpeed, &classOf<ActorChangeMovementSpeed>()},
        {ActionType::actorChangeAttackSpeed, &classOf<ActorChangeAttackSpeed>()},
    };
    const auto found = records.find(data["actionType"].text());
    // An unlisted name ends here, before any record is built, and FightActions skips the null that
    // it gets.
    if (found == records.end()) return nullptr;
    // The cast to Action holds because each class in the table derives from it, directly or
    // through ActorAction. A class added to the table must do the same.
    return common::system::utils::ObjectUtils::toType(data, found->second).as<Action>();
}

FightActions::FightActions(const Actions& payload) : step(payload.step) {
    // The order of the payload is kept, since later actions can build on earlier ones: of three
    // entries with an unknown second, the first and third remain, in that order. The step is
    // copied even if no entry remains.
    for (const Value& entry : payload.actions)
        if (Ref<Action> action = Action::from(entry)) actions.push_back(std::move(action));
}

void Action::describe(Describe<Action>& type) {
    type.field("actionType", &Action::actionType);
}

void ActorAction::describe(Describe<ActorAction>& type) {
    // Records that start from ActorAction get both "objectId" and, through Action, "actionType".
    type.base<Action>().field("objectId", &ActorAction::objectId);
}

// Not an action itself but an element of ActorSpawn::objects: one spawn can place several actors,
// each with its own id and place, that share the spawn's level and hit points.
void ActorObject::describe(Describe<ActorObject>& type) {
    type.field("id", &ActorObject::id).field("coords", &ActorObject::coords);
}

void ActorSpawn::describe(Describe<ActorSpawn>& type) {
    type.base<Action>()
        .field("ownerId", &ActorSpawn::ownerId)
        .field("type", &ActorSpawn::type)
        .field("actorId", &ActorSpawn::actorId)
        .field("level", &ActorSpawn::level)
        .field("hp", &ActorSpawn::hp)
        .field("maxHp", &ActorSpawn::maxHp)
        .field("isUserAction", &ActorSpawn::isUserAction)
        .field("objects", &ActorSpawn::objects)
        .field("deployTime", &ActorSpawn::deployTime)
        .field("deployTimeLeft", &ActorSpawn::deployTimeLeft);
}

void ActorAttack::describe(Describe<ActorAttack>& type) {
    type.base<ActorAction>().field("coords", &ActorAttack::coords).field("enemyObjectId", &ActorAttack::enemyObjectId);
}

void ActorDie::describe(Describe<ActorDie>& type) {
    // Adds no fields, but still names its base so that the actor's id is read.
    type.base<ActorAction>();
}

void ActorMoved::describe(Describe<ActorMoved>& type) {
    type.base<ActorAction>().field("coords", &ActorMoved::coords);
}

void ActorMove::describe(Describe<ActorMove>& type) {
    // The angle starts as NaN, so a record that was given none can be told from one that faces
    // right at 0.
    type.base<ActorAction>().field("coords", &ActorMove::coords).field("angle", &ActorMove::angle);
}

void ActorChangeHp::describe(Describe<ActorChangeHp>& type) {
    type.base<ActorAction>().field("amount", &ActorChangeHp::amount).field("damaged", &ActorChangeHp::damaged);
}

void GiveElixir::describe(Describe<GiveElixir>& type) {
    type.base<Action>().field("ownerId", &GiveElixir::ownerId).field("fromCard", &GiveElixir::fromCard);
}

void Missile::describe(Describe<Missile>& type) {
    // With speed in hundredths of a cell a second, a missile at 600 covers 3 cells, or 300
    // hundredths, in half a second.
    type.base<Action>()
        .field("fromObjectId", &Missile::fromObjectId)
        .field("toObjectId", &Missile::toObjectId)
        .field("coords", &Missile::coords)
        .field("speed", &Missile::speed);
}

void SpellSpawn::describe(Describe<SpellSpawn>& type) {
    type.base<Action>()
        .field("fromObjectId", &SpellSpawn::fromObjectId)
        .field("cardId", &SpellSpawn::cardId)
        .field("coords", &SpellSpawn::coords)
        .field("speed", &SpellSpawn::speed);
}

void CardUsed::describe(Describe<CardUsed>& type) {
    type.base<Action>().field("ownerId", &CardUsed::ownerId).field("cardId", &CardUsed::cardId);
}

void ActorRush::describe(Describe<ActorRush>& type) {
    type.base<ActorAction>();
}

void ActorChangeMovementSpeed::describe(Describe<ActorChangeMovementSpeed>& type) {
    // The ratio is a whole percentage: 50 is half and 150 is one and a half times.
    type.base<ActorAction>().field("ratio", &ActorChangeMovementSpeed::ratio);
}

void ActorChangeAttackSpeed::describe(Describe<ActorChangeAttackSpeed>& type) {
    type.base<ActorAction>().field("ratio", &ActorChangeAttackSpeed::ratio);
}

void Actions::describe(Describe<Actions>& type) {
    // The entries stay raw values here, because their classes are known only once Action::from has
    // read each "actionType".
    type.field("step", &Actions::step).field("actions", &Actions::actions);
}

void ActionsList::describe(Describe<ActionsList>& type) {
    type.field("actions", &ActionsList::actions);
}

void FinishBattle::describe(Describe<FinishBattle>& type) {
    type.field("chestId", &FinishBattle::chestId)
        .field("step", &FinishBattle::step)
        .field("ratingChange", &FinishBattle::ratingChange)
        .field("gold", &FinishBattle::gold);
}

void CancelUseCard::describe(Describe<CancelUseCard>& type) {
    type.field("cardId", &CancelUseCard::cardId);
}

}
