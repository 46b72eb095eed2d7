/*
 * Installs the game's managers into the context, one by one and by type, after two links that put
 * localization behind interfaces. Nothing is configured or loaded by the list itself.
 * Configurations elsewhere are injected with some of these managers, so removing a line also
 * affects code outside the managers.
 */
#include "game/extensions/GameExtensions.h"

#include "game/managers/achievements/AchieveManager.h"
#include "game/managers/arenas/ArenaManager.h"
#include "game/managers/auth/AuthManager.h"
#include "game/managers/battles/JournalManager.h"
#include "game/managers/battles/TVManager.h"
#include "game/managers/cards/CardLevelManagerBehaviour.h"
#include "game/managers/cards/CardManager.h"
#include "game/managers/cards/CardPropertiesManager.h"
#include "game/managers/chat/ChatManager.h"
#include "game/managers/chests/ChestBoxManager.h"
#include "game/managers/chests/ChestBoxManagerBehaviour.h"
#include "game/managers/chests/TimedChestManagers.h"
#include "game/managers/clans/ClanManager.h"
#include "game/managers/decks/DeckManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/items/ItemValidatorManager.h"
#include "game/managers/localization/LocalizationManager.h"
#include "game/managers/offers/OfferInfoManager.h"
#include "game/managers/offers/OfferManager.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/managers/shop/ShopManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/managers/tops/TopManager.h"
#include "game/managers/user/RatingManager.h"
#include "game/managers/user/StatsManager.h"
#include "game/managers/user/UserManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/modules/fullscreens/FullScreenManager.h"

namespace game::extensions {

void GameManagersExtensions::extend(IContext& context) {
    // Both links name `LocalizationManager` as the class behind an interface, one for
    // `ILocalizeProvider` and one for `ILocalizeBinder`. The manager is also installed under its
    // own class below, so all three entries belong together.
    context.install(link<LocalizationManager, ILocalizeProvider>());
    context.install(link<LocalizationManager, ILocalizeBinder>());
    context.install<LocalizationManager>();
    context.install<ScreenManager>();
    context.install<ItemManager>();
    context.install<ItemValidatorManager>();
    // `PreloaderConfiguration` makes the loading view's closing depend on this manager, so it is
    // needed even before any screen shows the player's data.
    context.install<UserManager>();
    context.install<UserInfoManager>();
    // `Configuration` keeps the numbers for these two chests: 28800 seconds for 2 free charges is
    // 4 hours a charge, and 172800 seconds for 2 crown charges is 24 hours a charge.
    context.install<FreeChestManager>();
    context.install<CrownChestManager>();
    context.install<RatingManager>();
    context.install<ArenaManager>();
    context.install<ChestBoxManager>();
    context.install<DeckManager>();
    context.install<ShopManager>();
    // `ConnectionConfiguration` opens the connection-lost pop-up through this manager and listens
    // for its "closed" event to ask for the pop-up again.
    context.install<WindowsManager>();
    context.install<CardManager>();
    context.install<CardPropertiesManager>();
    context.install<CardLevelManagerBehaviour>();
    context.install<TimerManager>();
    // Comes in addition to `AuthExtension`, which `GameExtensions` installs.
    context.install<AuthManager>();
    context.install<GoldManager>();
    context.install<JournalManager>();
    context.install<TopManager>();
    context.install<StatsManager>();
    context.install<ChestBoxManagerBehaviour>();
    context.install<AchieveManager>();
    context.install<TVManager>();
    context.install<FullScreenManager>();
    context.install<ClanManager>();
    context.install<OfferManager>();
    context.install<ChatManager>();
    context.install<OfferInfoManager>();
}

}
