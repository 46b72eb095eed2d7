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

private:
    Weak<LocationFightManager> fightManager_;
    Weak<LocationDeckManager> deckManager_;
};

}
