/*
 * Passes fight packets to the input of the running location. The `deliver` methods are reached
 * only while a location is loaded, as `FightCommand::handle` checks that first.
 */
#include "game/net/commands/FightCommands.h"

#include "game/locations/LocationInputManager.h"

namespace game::net {

void FightInfoCommand::describe(Describe<FightInfoCommand>& type) {
    type.base<NetCommand>().inject("model", &FightInfoCommand::model_);
}

void ActionsCommand::deliver(Actions& batch, LocationInputManager& input) {
    input.actions(FightActions(batch));
}

void ActionsListCommand::describe(Describe<ActionsListCommand>& type) {
    type.base<NetCommand>().inject("injector", &ActionsListCommand::injector_);
}

void ActionsListCommand::handle(ActionsList& list) {
    // `actions_` is created by this command itself, so its model has to be injected before the
    // first batch is handled.
    injector_->inject(*actions_);
    // Batches run in list order and null entries are skipped.
    for (const Ref<Actions>& batch : list.actions)
        if (batch) actions_->handle(*batch);
}

void FinishBattleCommand::deliver(FinishBattle& finish, LocationInputManager& input) {
    input.fightFinish(finish);
}

void CancelUseCardCommand::deliver(CancelUseCard& refusal, LocationInputManager& input) {
    input.cancelUseCard(refusal.cardId);
}

void ActorSpawnCommand::deliver(ActorSpawn& spawn, LocationInputManager&) {
    // The -1 marks a spawn that belongs to no step.
    executeAt(spawn, -1);
}

// Public, so it can be called without passing through `handle`; hence its own check that a
// location is loaded.
void ActorSpawnCommand::executeAt(ActorSpawn& spawn, int step) {
    if (model_->loaded()) model_->location()->input().actorSpawn(spawn, step);
}

void ActorAttackCommand::deliver(ActorAttack& attack, LocationInputManager& input) {
    input.actorAttack(attack);
}

void ActorDieCommand::deliver(ActorDie& death, LocationInputManager& input) {
    input.actorDie(death);
}

void ActorMoveCommand::deliver(ActorMove& move, LocationInputManager& input) {
    input.actorMove(move);
}

void ActorChangeHpCommand::deliver(ActorChangeHp& change, LocationInputManager& input) {
    input.actorChangeHp(change);
}

}
