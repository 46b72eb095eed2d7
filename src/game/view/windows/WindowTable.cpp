/*
 * Ties each window id to the mediator class that holds its logic, the view class that displays it
 * and the window type it belongs to. The classes are template arguments, so this table needs the
 * header of every window it names. Ordinary windows come first and pop-ups last. Each id appears
 * once, with a mediator and a view of its own.
 */
#include "game/view/windows/WindowsConfiguration.h"

#include "game/view/windows/achieve/AchieveWindow.h"
#include "game/view/windows/ask/AskWindows.h"
#include "game/view/windows/buyItem/BuyItemWindow.h"
#include "game/view/windows/changeName/ChangeNameWindow.h"
#include "game/view/windows/chestBox/ChestBoxWindow.h"
#include "game/view/windows/clanEdit/ClanEditWindow.h"
#include "game/view/windows/clanInfo/ClanInfoWindow.h"
#include "game/view/windows/clanPickers/ClanPickerWindows.h"
#include "game/view/windows/common/ConfirmationWindow.h"
#include "game/view/windows/common/ConnectionLostWindow.h"
#include "game/view/windows/common/ExitWindow.h"
#include "game/view/windows/fightEnd/FightEndWindow.h"
#include "game/view/windows/info/InfoWindow.h"
#include "game/view/windows/journal/JournalWindow.h"
#include "game/view/windows/language/LanguageWindow.h"
#include "game/view/windows/offer/OfferWindow.h"
#include "game/view/windows/playerProfile/PlayerProfileWindow.h"
#include "game/view/windows/selectCardDonate/SelectDonateCardWindow.h"
#include "game/view/windows/settings/SettingsWindow.h"
#include "game/view/windows/shopCard/ShopCardWindow.h"
#include "game/view/windows/shopChest/ShopChestWindow.h"
#include "game/view/windows/startDebug/StartDebugWindow.h"
#include "game/view/windows/top/TopWindow.h"

namespace game::view {

// A new window needs its header included above and one line here, with the mediator before the
// view. The two must belong together: `WindowMediator::mediate` casts the view to `WindowView`,
// and a mediator may then ask for its own view class through `view<View>()`.
void WindowsConfiguration::mapWindows() {
    // The entries from here to the offer window are of the type that `WindowMediator::onBackKey`
    // names when it steps back by default.
    map<AchieveWindowMediator, AchieveWindowView>(WindowId::ACHIEVE, WindowType::WINDOWS);
    map<InfoWindowMediator, InfoWindowView>(WindowId::INFO, WindowType::WINDOWS);
    map<ShopCardWindowMediator, ShopCardWindowView>(WindowId::SHOP_CARD, WindowType::WINDOWS);
    map<BuyItemWindowMediator, BuyItemWindowView>(WindowId::BUY_ITEM, WindowType::WINDOWS);
    map<ShopChestWindowMediator, ShopChestWindowView>(WindowId::SHOP_CHEST, WindowType::WINDOWS);
    map<JournalWindowMediator, JournalWindowView>(WindowId::JOURNAL, WindowType::WINDOWS);
    map<SettingsWindowMediator, SettingsWindowView>(WindowId::SETTINGS, WindowType::WINDOWS);
    map<StartDebugWindowMediator, StartDebugWindowView>(WindowId::START_DEBUG, WindowType::WINDOWS);
    map<ChestBoxWindowMediator, ChestBoxWindowView>(WindowId::CHEST_BOX, WindowType::WINDOWS);
    map<TopWindowMediator, TopWindowView>(WindowId::TOP, WindowType::WINDOWS);
    map<FightEndWindowMediator, FightEndWindowView>(WindowId::FIGHT_END, WindowType::WINDOWS);
    map<PlayerProfileWindowMediator, PlayerProfileWindowView>(WindowId::PLAYER_PROFILE, WindowType::WINDOWS);
    map<ChangeNameMediator, ChangeNameView>(WindowId::CHANGE_NAME, WindowType::WINDOWS);
    map<AskTrainWindowMediator, AskTrainWindowView>(WindowId::ASK_TRAIN, WindowType::WINDOWS);
    map<AskBattleWindowMediator, AskBattleWindowView>(WindowId::ASK_BATTLE, WindowType::WINDOWS);
    map<ClanInfoWindowMediator, ClanInfoWindowView>(WindowId::CLAN_INFO, WindowType::WINDOWS);
    map<ClanEditWindowMediator, ClanEditWindowView>(WindowId::CLAN_EDIT, WindowType::WINDOWS);
    map<ClanBadgeWindowMediator, ClanBadgeWindowView>(WindowId::CLAN_BADGE, WindowType::WINDOWS);
    map<ClanLocationsWindowMediator, ClanLocationsWindowView>(WindowId::CLAN_LOCATIONS, WindowType::WINDOWS);
    map<SelectDonateCardWindowMediator, SelectDonateCardWindowView>(WindowId::SELECT_CARD_DONATE, WindowType::WINDOWS);
    map<LanguageWindowMediator, LanguageWindowView>(WindowId::LANGUAGE_SELECT, WindowType::WINDOWS);
    // Its id says popup, yet it is registered among the ordinary windows, so the type argument,
    // not the id's name, decides how it is grouped.
    map<OfferWindowMediator, OfferWindowView>(WindowId::OFFER_POPUP, WindowType::WINDOWS);

    // These three are registered as pop-ups. The default `onBackKey` steps back by the WINDOWS
    // type, not by this one, so moving an entry between the groups changes which type it is
    // handled under.
    map<ConnectionLostWindowMediator, ConnectionLostWindowView>(WindowId::CONNECTION_LOST, WindowType::POPUP);
    map<ConfirmationWindowMediator, ConfirmationWindowView>(WindowId::CONFIRMATION, WindowType::POPUP);
    map<ExitWindowMediator, ExitWindowView>(WindowId::EXIT, WindowType::POPUP);
}

}
