#include "game/net/commands/FightCommands.h"

#include "game/locations/LocationInputManager.h"

namespace game::net {

void FightInfoCommand::describe(Describe<FightInfoCommand>& type) {
    type.base<NetCommand>().inject("model", &FightInfoCommand::model_);
}

void ActionsCommand::deliver(Actions& batch, LocationInputManager& input) {
    input.actions(FightActions(batch));
}

void ActionsListCommand::deliver(ActionsList& list, LocationInputManager& input) {
    for (const Ref<Actions>& batch : list.actions)
        if (batch && model_->loaded()) input.actions(FightActions(*batch));
}

void FinishBattleCommand::deliver(FinishBattle& finish, LocationInputManager& input) {
    input.fightFinish(finish);
}

void CancelUseCardCommand::deliver(CancelUseCard& refusal, LocationInputManager& input) {
    input.cancelUseCard(refusal.cardId);
}

}
