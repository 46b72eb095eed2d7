/*
 * Registers each screen's view and mediator in two places that must agree. The screen manager gets
 * the id, the view and the mediator's class; the mediator context gets the same class with a
 * provider for the same view. Config runs through the list of screens once, making the views as it
 * goes.
 */
#include "game/view/screens/ScreenConfigurations.h"

#include "game/managers/screens/ScreenManager.h"
#include "game/view/screens/anrena/ArenaScreen.h"
#include "game/view/screens/battle/BattleScreen.h"
#include "game/view/screens/chest/ChestScreen.h"
#include "game/view/screens/enemy/EnemySearchScreen.h"
#include "game/view/screens/main/MainScreenMediator.h"
#include "game/view/screens/main/MainScreenView.h"
#include "game/view/screens/openCard/OpenCardScreen.h"
#include "game/view/screens/replay/ReplayScreen.h"

namespace game::view {

void ScreenViewConfiguration::describe(Describe<ScreenViewConfiguration>& type) {
    type.base<IConfigurable>()
        .inject("screenManager", &ScreenViewConfiguration::screenManager_)
        .inject("mediatorContext", &ScreenViewConfiguration::mediatorContext_);
}

template <class Mediator, class View>
void ScreenViewConfiguration::map(std::string_view screenId) {
    // One view instance goes to both registries. Making a second for the provider would leave the
    // mediator working on a view other than the one the screen manager holds.
    const Ref<View> view = make<View>();
    screenManager_->map(screenId, view, classOf<Mediator>());
    mediatorContext_->map<Mediator>().targetProvider(make<ScreenViewProvider>(view));
}

// The main screen's entry is what MainScreenConfiguration later looks up by id and casts to
// MainScreenView.
void ScreenViewConfiguration::config(IContext&) {
    map<MainScreenMediator, MainScreenView>(ScreenId::MAIN);
    map<ArenaMediator, ArenaScreenView>(ScreenId::SELECT_LOCATION);
    map<EnemySearchMediator, EnemySearchScreenView>(ScreenId::ENEMY_SEARCH);
    map<BattleScreenMediator, BattleScreenView>(ScreenId::BATTLE);
    map<ReplayScreenMediator, ReplayScreenView>(ScreenId::BATTLE_REPLAY);
    map<ChestScreenMediator, ChestScreenView>(ScreenId::CHEST);
    map<OpenCardMediator, OpenCardView>(ScreenId::OPEN_CARD);
}

}
