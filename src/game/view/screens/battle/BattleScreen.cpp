#include "game/view/screens/battle/BattleScreen.h"

#include "game/configurations/Configuration.h"
#include "game/locations/Location.h"
#include "game/locations/fights/info/FightInfo.h"
#include "game/managers/timers/TimerManager.h"
#include "game/managers/user/UserManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/modules/fullscreens/FullScreenManager.h"
#include "game/net/ServerRequest.h"
#include "game/net/payloads/ClanPayloads.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/battle/deck/DeckMediator.h"
#include "game/view/windows/common/ConfirmationData.h"

namespace game::view {

namespace {

constexpr std::string_view DEFAULT_CLAN_ICON = "icon_clan_gerb";

}

void BattleScreenView::describe(Describe<BattleScreenView>& type) {
    type.base<BaseBattleScreenView>();
}

void BattleScreenView::showOpponent(const PlayerFightInfo& opponent) {
    const Elements panel = controls().at("user");
    panel.setText("name", opponent.name);
    panel.setText("rating", opponent.rating);
    for (const char* element : {"rating", "ratingIcon"})
        panel.show(element, opponent.ownerId != Location::NOBODY);

    const auto& clan = opponent.clanInfo;
    clan ? panel.setText("clanName", clan->name) : panel.bind("clanName", Texts::NO_CLAN);
    panel.setTexture("clanIcon", clan ? clan->icon : "", DEFAULT_CLAN_ICON);
}

void BattleScreenMediator::describe(Describe<BattleScreenMediator>& type) {
    type.base<BaseBattleScreenMediator>()
        .inject("timer", &BattleScreenMediator::timer_)
        .inject("request", &BattleScreenMediator::request_)
        .inject("userManager", &BattleScreenMediator::userManager_)
        .inject("configuration", &BattleScreenMediator::configuration_)
        .inject("windowsManager", &BattleScreenMediator::windowsManager_)
        .inject("fullScreenManager", &BattleScreenMediator::fullScreenManager_);
}

IAnimatable& BattleScreenMediator::animation() {
    return *deck_;
}

IEventDispatcher& BattleScreenMediator::target() {
    return *deck_;
}

Elements BattleScreenMediator::createControls() {
    const Elements controls = kit_->build(LayoutEmbeds::BATTLE_DECK);
    deck_ = make<battle::DeckMediator>(controls, *timer_, *windowsManager_, *fullScreenManager_);
    deck_->addEventListener(Event::CLOSE, {this, &BattleScreenMediator::askToExit});
    return controls;
}

bool BattleScreenMediator::hosts(const Location& location) const {
    return !location.isReplay();
}

void BattleScreenMediator::onBattleLoaded(Location& location) {
    const auto& players = location.info().players;
    const auto opponent = std::find_if(players.begin(), players.end(),
                                       [&](auto& player) { return player && player->ownerId != userManager_->id; });
    if (opponent != players.end()) view().showOpponent(**opponent);

    const bool isPractice = location.type() == FightType::TRAINING && !userManager_->trainingMode();
    deck_->setAvailableCloseButton(isPractice || configuration_->forseExitFromFight);
}

void BattleScreenMediator::askToExit() {
    windowsManager_->open(WindowId::CONFIRMATION,
                          make<ConfirmationData>(Texts::FIGHT_EXIT_UP, Texts::FIGHT_EXIT_TEXT, Texts::YES,
                                                 Listener<>{this, &BattleScreenMediator::exit}));
}

void BattleScreenMediator::exit() {
    // The question may have outlived its battle.
    if (!location()) return;
    request_->stopFight();
    leave();
    kit_->play(Sounds::SOUND_RETURN_SCENE);
}

}
