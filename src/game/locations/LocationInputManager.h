#pragma once

#include "game/locations/LocationManagers.h"

namespace game::locations {

/// Where the server's packets enter the battle.
class LocationInputManager : public LocationManager {
public:
    static void describe(Describe<LocationInputManager>& type);

    void actions(const FightActions& actions);
    void fightFinish(FinishBattle& finish);
    void cancelUseCard(int cardId);

    // What comes of an actor alone, outside a batch, changes nothing: only batches move a battle on.
    void actorSpawn(const ActorSpawn&, int) {}
    void actorAttack(const ActorAttack&) {}
    void actorDie(const ActorDie&) {}
    void actorMove(const ActorMove&) {}
    void actorChangeHp(const ActorChangeHp&) {}

private:
    Weak<LocationFightManager> fightManager_;
    Weak<LocationDeckManager> deckManager_;
};

}
