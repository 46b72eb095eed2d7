/*
 * Looks up the command for an action by the action's type, injects it and lets it change the
 * battle. The table is filled once, in the constructor, and its commands are reused, so
 * executeCommand and tryExecuteCommand both go through commandFor, which renews their dependencies
 * first. Of the two small managers that follow, one only declares its base, and the other waits
 * for the fight to finish and then sends the units to the ends of their paths.
 */
#include "game/locations/fights/actions/ActionCommandManager.h"

#include "game/locations/components/MoveComponent.h"
#include "game/locations/fights/LocationFightManager.h"
#include "game/locations/fights/actions/ActionCommands.h"
#include "game/locations/managers/ActorManagers.h"

namespace game::locations {

void ActionCommandManager::describe(Describe<ActionCommandManager>& type) {
    type.base<LocationManager>().inject("injector", &ActionCommandManager::injector_);
}

// The keys are string views, so the text behind them must outlive this map. A new action type
// needs an entry here, and its command must be the one written for that type's record, because the
// command casts the action to it.
ActionCommandManager::ActionCommandManager()
    : commands_{
          {ActionType::actorSpawn, make<FightActorSpawnCommand>()},
          {ActionType::actorMove, make<FightActorMoveCommand>()},
          {ActionType::actorMoved, make<FightActorMovedCommand>()},
          {ActionType::actorChangeHp, make<FightActorChangeHp>()},
          {ActionType::giveElixir, make<FightGiveElixirCommand>()},
          {ActionType::actorAttack, make<FightActorAttackCommand>()},
          {ActionType::missileSpawn, make<FightMissileCommand>()},
          {ActionType::spellSpawn, make<FightSpellSpawnCommand>()},
          {ActionType::cardUsed, make<FightCardUsedCommand>()},
          {ActionType::actorRush, make<FightActorRushCommand>()},
          {ActionType::actorChangeMovementSpeed, make<FightActorChangeMovementSpeedCommand>()},
          {ActionType::actorChangeAttackSpeed, make<FightActorChangeAttackSpeedCommand>()},
      } {}

ActionCommand* ActionCommandManager::commandFor(const Action& action) const {
    const auto found = commands_.find(action.actionType);
    if (found == commands_.end()) return nullptr;
    // Each use, since the commands serve every battle and must work on the current one's objects.
    injector_->inject(*found->second);
    return found->second.get();
}

void ActionCommandManager::executeCommand(int step, Action& action, FightActionQueue& actions) const {
    if (ActionCommand* command = commandFor(action)) command->execute(step, action, actions);
}

bool ActionCommandManager::tryExecuteCommand(int step, Action& action, FightActionQueue& actions) const {
    ActionCommand* command = commandFor(action);
    // False both for a type without a command and for a command that declines, so a caller cannot
    // tell the two apart.
    return command && command->tryExecute(step, action, actions);
}

void LocationSpawnManager::describe(Describe<LocationSpawnManager>& type) {
    type.base<LocationManager>();
}

void LocationFightBehaviourManager::describe(Describe<LocationFightBehaviourManager>& type) {
    type.base<LocationManager>().inject("fightManager", &LocationFightBehaviourManager::fightManager_);
}

void LocationFightBehaviourManager::initialize() {
    listen(*fightManager_, LocationEvent::FINISH, {this, &LocationFightBehaviourManager::onFinish});
}

void LocationFightBehaviourManager::onFinish() {
    for (const Ref<LocationUnit>& unit : locationManagers().units().collection())
        unit->move().goToEnd();
}

}
