/*
 * Passes the server's packets on to the managers that act on them: batches of actions and the
 * finish go to the fight manager, a refused or withdrawn card to the deck manager. Each action is
 * queued separately under the step of its batch.
 */
#include "game/locations/LocationInputManager.h"

#include "game/locations/fights/LocationFightManager.h"
#include "game/locations/fights/deck/LocationDeckManager.h"

namespace game::locations {

void LocationInputManager::describe(Describe<LocationInputManager>& type) {
    type.base<LocationManager>()
        .inject("fightManager", &LocationInputManager::fightManager_)
        .inject("deckManager", &LocationInputManager::deckManager_);
}

void LocationInputManager::actions(const FightActions& actions) {
    // An empty batch still reports its step: step 12 without actions is queued as 12 with null.
    if (actions.actions.empty()) fightManager_->enqueue(actions.step, nullptr);
    // Catching up runs steps, and whoever hears of the finish may dispose of the battle.
    for (const Ref<Action>& action : actions.actions)
        if (!disposed()) fightManager_->enqueue(actions.step, action.get());
}

void LocationInputManager::fightFinish(FinishBattle& finish) {
    fightManager_->setFinishData(finish);
    fightManager_->end(finish.step);
}

void LocationInputManager::cancelUseCard(int cardId) {
    deckManager_->cancelBy(cardId);
}

}
