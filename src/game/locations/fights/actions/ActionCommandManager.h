#pragma once

#include "game/locations/LocationManagers.h"

namespace game::locations {

/// Carries out the actions of one type. A command keeps nothing from one to the next.
class ActionCommand : public Object {
public:
    static void describe(Describe<ActionCommand>& type);

    virtual void execute(int /*step*/, Action&, FightActionQueue&) {}
    /// Asked when the action arrives. True says that it has been dealt with, and need not wait for its step.
    virtual bool tryExecute(int /*step*/, Action&, FightActionQueue&) { return false; }

protected:
    Weak<Location> location_;
    Weak<ILocationConverter> converter_;
    Weak<LocationActorManager> actors_;
    Weak<ILocationUnitManager> units_;
    Weak<LocationUnitManager> unitManager_;
    Weak<LocationFightElixirManager> elixir_;
    Weak<LocationDeckManager> decks_;
    Weak<LocationBuildManager> ghosts_;
    Weak<LocationDeployManager> deploys_;
    Weak<LocationSpawnManager> spawns_;
    Weak<LocationSpellMissileManager> missiles_;
    Weak<FightShotManager> shots_;
    Weak<LocationEffectManager> effects_;
    Weak<UserManager> userManager_;
    Weak<SoundManager> soundManager_;
    Weak<CardSoundCSVMap> cardSoundCSVMap_;
};

/// Finds the command for an action. A type that has none has no effect.
class ActionCommandManager : public LocationManager {
public:
    static void describe(Describe<ActionCommandManager>& type);

    ActionCommandManager();

    void executeCommand(int step, Action& action, FightActionQueue& actions) const;
    bool tryExecuteCommand(int step, Action& action, FightActionQueue& actions) const;

private:
    /// Injected, or null for a type that has no command.
    ActionCommand* commandFor(const Action& action) const;

    Weak<IInjector> injector_;
    std::unordered_map<std::string_view, Ref<ActionCommand>> commands_;
};

/// Is told when one of the user's own cards lands.
class LocationSpawnManager : public LocationManager {
public:
    static void describe(Describe<LocationSpawnManager>& type);

    void userSpawn(int /*ownerId*/, int /*spawnCardId*/) {}
};

/// At the finish, puts each unit at the end of its path, so that none stands frozen in mid-stride.
class LocationFightBehaviourManager : public LocationManager {
public:
    static void describe(Describe<LocationFightBehaviourManager>& type);

private:
    void initialize() override;
    void onFinish();

    Weak<LocationFightManager> fightManager_;
};

}
