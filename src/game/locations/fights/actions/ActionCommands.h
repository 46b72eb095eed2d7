/*
 * Declares one command class for each kind of server action, all built on a shared template that
 * turns the general execute call into a typed run. The manager calls execute with a plain Action;
 * the template casts it to the record that the concrete class names and passes it on with the
 * step. The concrete classes therefore only implement run.
 */
#pragma once

#include "game/locations/fights/actions/ActionCommandManager.h"
#include "game/net/commands/actions/Actions.h"

// The only place where the server's actions change the battle. An action is skipped when it names an actor or a card
// that we do not have, or lacks a place that it needs.
namespace game::locations {

// Self is the concrete command, passed in so that its own class is described, and Record is the
// action type that its run receives.
template <class Self, class Record>
class ActionCommandOf : public ActionCommand {
public:
    static void describe(Describe<Self>& type) { type.template base<ActionCommand>(); }

    ActionCommandOf() { classOf<Self>(); }

    // The cast holds only while the manager's table pairs this command with the action type that
    // carries a Record. It is final, so a subclass changes its behaviour through run, which never
    // sees the queue.
    void execute(int step, Action& action, FightActionQueue&) final { run(cast<Record>(action), step); }

private:
    virtual void run(const Record& action, int step) = 0;
};

class FightActorSpawnCommand : public ActionCommandOf<FightActorSpawnCommand, ActorSpawn> {
    void run(const ActorSpawn& action, int step) override;
};

class FightActorMoveCommand : public ActionCommandOf<FightActorMoveCommand, ActorMove> {
    void run(const ActorMove& action, int step) override;
};

class FightActorMovedCommand : public ActionCommandOf<FightActorMovedCommand, ActorMoved> {
    void run(const ActorMoved& action, int step) override;
};

class FightActorChangeHp : public ActionCommandOf<FightActorChangeHp, ActorChangeHp> {
    void run(const ActorChangeHp& action, int step) override;
};

class FightGiveElixirCommand : public ActionCommandOf<FightGiveElixirCommand, GiveElixir> {
    void run(const GiveElixir& action, int step) override;
};

class FightActorAttackCommand : public ActionCommandOf<FightActorAttackCommand, ActorAttack> {
    void run(const ActorAttack& action, int step) override;
};

class FightMissileCommand : public ActionCommandOf<FightMissileCommand, Missile> {
    void run(const Missile& action, int step) override;
};

class FightSpellSpawnCommand : public ActionCommandOf<FightSpellSpawnCommand, SpellSpawn> {
    void run(const SpellSpawn& action, int step) override;
};

class FightCardUsedCommand : public ActionCommandOf<FightCardUsedCommand, CardUsed> {
    void run(const CardUsed& action, int step) override;
};

class FightActorRushCommand : public ActionCommandOf<FightActorRushCommand, ActorRush> {
    void run(const ActorRush& action, int step) override;
};

class FightActorChangeMovementSpeedCommand
    : public ActionCommandOf<FightActorChangeMovementSpeedCommand, ActorChangeMovementSpeed> {
    void run(const ActorChangeMovementSpeed& action, int step) override;
};

class FightActorChangeAttackSpeedCommand
    : public ActionCommandOf<FightActorChangeAttackSpeedCommand, ActorChangeAttackSpeed> {
    void run(const ActorChangeAttackSpeed& action, int step) override;
};

}
