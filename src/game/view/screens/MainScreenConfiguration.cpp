/*
 * Pairs the mediators of the main screen with their views, then starts the screen. The page
 * mediators are mapped by view type, while the header and the screen itself get providers built
 * around the main view that the screen manager already holds. Once the mappings stand, it
 * navigates to the battle page and shows the screen.
 */
#include "game/view/screens/ScreenConfigurations.h"

#include "game/managers/screens/ScreenManager.h"
#include "game/view/kit/Mediators.h"
#include "game/view/screens/main/MainScreenMediator.h"
#include "game/view/screens/main/MainScreenView.h"
#include "game/view/screens/main/tab/TabBarMediator.h"
#include "game/view/screens/main/ui/battle/BattleMediator.h"
#include "game/view/screens/main/ui/clans/ClanMediator.h"
#include "game/view/screens/main/ui/deck/DeckMediator.h"
#include "game/view/screens/main/ui/header/HeaderMediator.h"
#include "game/view/screens/main/ui/shop/ShopMediator.h"
#include "game/view/screens/main/ui/tv/TvMediator.h"

namespace game::view {

void MainScreenConfiguration::describe(Describe<MainScreenConfiguration>& type) {
    type.base<IConfigurable>()
        .inject("mediatorContext", &MainScreenConfiguration::mediatorContext_)
        .inject("screenManager", &MainScreenConfiguration::screenManager_);
}

void MainScreenConfiguration::config(IContext&) {
    IMediatorContext& mediators = *mediatorContext_;
    mapMediator<ShopMediator, ShopView>(mediators);
    mapMediator<DeckMediator, DeckView>(mediators);
    mapMediator<BattleMediator, BattleView>(mediators);
    mapMediator<ClanMediator, ClanView>(mediators);
    mapMediator<TvMediator, TvView>(mediators);
    mapMediator<TabBarMediator, UITabBarView>(mediators);

    // The view must already be registered under this id, which ScreenViewConfiguration does, so
    // that configuration has to run first.
    auto& mainView = cast<MainScreenView>(*screenManager_->getView(ScreenId::MAIN));
    mediators.map<HeaderMediator>().targetProvider(make<HeaderProvider>(make<UIHeader>(), mainView));
    mediators.map<MainScreenMediator>().targetProvider(make<ScreenViewProvider>(&mainView));
    // Asking for the mediator here relies on the mapping just above, and picks the page before the
    // screen is shown.
    mediators.getObject<MainScreenMediator>()->navigateTo(MainScreenId::BATTLE);
    screenManager_->showScreen(ScreenId::MAIN);
}

}
