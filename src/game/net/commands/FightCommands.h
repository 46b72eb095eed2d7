#pragma once

#include "game/locations/Location.h"
#include "game/locations/LocationModel.h"
#include "game/locations/fights/info/FightInfo.h"
#include "game/modules/net/NetHandler.h"
#include "game/net/commands/actions/Actions.h"

namespace game::net {

class FightInfoCommand : public NetCommandOf<FightInfo> {
public:
    using NetCommandOf::NetCommandOf;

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

    explicit FightCommand(std::vector<NetCommandFlag> flags = {}) : NetCommandOf<Payload>(std::move(flags)) {
        classOf<Self>();
    }

protected:
    virtual void deliver(Payload& payload, LocationInputManager& input) = 0;

    void handle(Payload& payload) final {
        if (model_->loaded()) deliver(payload, model_->location()->input());
    }

    Weak<ILocationModel> model_;
};

class ActionsCommand : public FightCommand<ActionsCommand, Actions> {
public:
    using FightCommand::FightCommand;

    /// One batch, as if it had come alone.
    using FightCommand::handle;

private:
    void deliver(Actions& batch, LocationInputManager& input) override;
};

/// Runs each batch through an `ActionsCommand` of its own, so that a battle that ends halfway takes no more.
class ActionsListCommand : public NetCommandOf<ActionsList> {
public:
    static void describe(Describe<ActionsListCommand>& type);

    explicit ActionsListCommand(std::vector<NetCommandFlag> flags = {})
        : NetCommandOf(std::move(flags)), actions_(make<ActionsCommand>()) {}

private:
    void handle(ActionsList& list) override;

    Weak<IInjector> injector_;
    Ref<ActionsCommand> actions_;
};

class FinishBattleCommand : public FightCommand<FinishBattleCommand, FinishBattle> {
public:
    using FightCommand::FightCommand;

private:
    void deliver(FinishBattle& finish, LocationInputManager& input) override;
};

class CancelUseCardCommand : public FightCommand<CancelUseCardCommand, CancelUseCard> {
public:
    using FightCommand::FightCommand;

private:
    void deliver(CancelUseCard& refusal, LocationInputManager& input) override;
};

// An action that comes as a packet of its own is accepted and handed to the battle, which makes nothing of it.

class ActorSpawnCommand : public FightCommand<ActorSpawnCommand, ActorSpawn> {
public:
    using FightCommand::FightCommand;

    /// A spawn out of any batch has no step.
    void executeAt(ActorSpawn& spawn, int step);

private:
    void deliver(ActorSpawn& spawn, LocationInputManager& input) override;
};

class ActorAttackCommand : public FightCommand<ActorAttackCommand, ActorAttack> {
public:
    using FightCommand::FightCommand;

private:
    void deliver(ActorAttack& attack, LocationInputManager& input) override;
};

class ActorDieCommand : public FightCommand<ActorDieCommand, ActorDie> {
public:
    using FightCommand::FightCommand;

private:
    void deliver(ActorDie& death, LocationInputManager& input) override;
};

class ActorMoveCommand : public FightCommand<ActorMoveCommand, ActorMove> {
public:
    using FightCommand::FightCommand;

private:
    void deliver(ActorMove& move, LocationInputManager& input) override;
};

class ActorChangeHpCommand : public FightCommand<ActorChangeHpCommand, ActorChangeHp> {
public:
    using FightCommand::FightCommand;

private:
    void deliver(ActorChangeHp& change, LocationInputManager& input) override;
};

}
