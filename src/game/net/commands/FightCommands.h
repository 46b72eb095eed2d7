#pragma once

#include "game/locations/Location.h"
#include "game/locations/LocationModel.h"
#include "game/locations/fights/info/FightInfo.h"
#include "game/modules/net/NetHandler.h"
#include "game/net/commands/actions/Actions.h"

namespace game::net {

class FightInfoCommand : public NetCommandOf<FightInfo> {
public:
    static void describe(Describe<FightInfoCommand>& type);

private:
    void handle(FightInfo& info) override { model_->load(info); }

    Weak<ILocationModel> model_;
};

/// The handler of a packet that is meant for the running battle, and is dropped when there is none.
template <class Self, class Payload>
class FightCommand : public NetCommandOf<Payload> {
public:
    static void describe(Describe<Self>& type) {
        type.template base<NetCommand>().inject("model", &FightCommand::model_);
    }

    FightCommand() { classOf<Self>(); }

protected:
    virtual void deliver(Payload&, LocationInputManager&) {}

    Weak<ILocationModel> model_;

private:
    void handle(Payload& payload) final {
        if (model_->loaded()) deliver(payload, model_->location()->input());
    }
};

class ActionsCommand : public FightCommand<ActionsCommand, Actions> {
    void deliver(Actions& batch, LocationInputManager& input) override;
};

class ActionsListCommand : public FightCommand<ActionsListCommand, ActionsList> {
    void deliver(ActionsList& list, LocationInputManager& input) override;
};

class FinishBattleCommand : public FightCommand<FinishBattleCommand, FinishBattle> {
    void deliver(FinishBattle& finish, LocationInputManager& input) override;
};

class CancelUseCardCommand : public FightCommand<CancelUseCardCommand, CancelUseCard> {
    void deliver(CancelUseCard& refusal, LocationInputManager& input) override;
};

// An action that comes as a packet of its own is accepted, and has no effect: only batches move a battle on.
class ActorSpawnCommand : public FightCommand<ActorSpawnCommand, ActorSpawn> {};
class ActorAttackCommand : public FightCommand<ActorAttackCommand, ActorAttack> {};
class ActorDieCommand : public FightCommand<ActorDieCommand, ActorDie> {};
class ActorMoveCommand : public FightCommand<ActorMoveCommand, ActorMove> {};
class ActorChangeHpCommand : public FightCommand<ActorChangeHpCommand, ActorChangeHp> {};

}
