/*
 * Fills in the live fight's screen: the opponent's panel, the timer, the crowns and the way out.
 * The view takes its elements from the deck layout, and the mediator puts a deck mediator over
 * that layout once the banners are in. Each loaded battle refreshes the panel, the close button
 * and the crowns. Closing goes through a confirmation, and agreeing to it stops the fight and
 * returns to the main screen.
 */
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

using stage::display::TextureBox;

namespace {

constexpr std::string_view DEFAULT_CLAN_ICON = "icon_clan_gerb";

}

void BattleScreenView::describe(Describe<BattleScreenView>& type) {
    type.base<BaseBattleScreenView>();
}

void BattleScreenView::setDeck(const Elements& deck) {
    // Handing over the deck already in place changes nothing, which avoids looking it up and
    // adding it as a child again.
    if (controls() && &deck.root() == &controls().root()) return;
    findControls(deck);
    userName_ = deck.text("user/name");
    clanName_ = deck.text("user/clanName");
    rating_ = deck.text("user/rating");
    clanIcon_ = deck.get<TextureBox>("user/clanIcon");
    ratingIcon_ = deck["user/ratingIcon"];
    remainingTime_ = deck.text("timer/time");
    remainingTimeTitle_ = deck.text("timer/remainingTime");
    showControls();
}

// A null texture leaves the present icon as it is.
void BattleScreenView::setClanIcon(const Ref<Texture>& texture) const {
    if (texture) clanIcon_->setTexture(texture);
}

void BattleScreenView::setRatingVisible(bool visible) const {
    rating_->setVisible(visible);
    ratingIcon_->setVisible(visible);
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

// The deck mediator serves as both animation and event target. It is made in wireControls, so
// neither may be asked for before mediate has run that far.
IAnimatable& BattleScreenMediator::animation() {
    return *deck_;
}

IEventDispatcher& BattleScreenMediator::target() {
    return *deck_;
}

void BattleScreenMediator::createControls() {
    view().setDeck(kit_->build(LayoutEmbeds::BATTLE_DECK));
}

// The deck view must have been built by createControls, since the mediator made here works on it.
void BattleScreenMediator::wireControls() {
    deck_ = make<battle::DeckMediator>(view().deck(), *timer_, *windowsManager_, *fullScreenManager_);
    deck_->addEventListener(Event::CLOSE, {this, &BattleScreenMediator::askToExit});
}

// This mediator follows replays too, as it listens to the same model, but for those it answers no
// and leaves the crown sound to the other screen.
bool BattleScreenMediator::hosts(const Location& location) const {
    return !location.isReplay();
}

void BattleScreenMediator::onBattleLoaded(Location& location) {
    const auto& players = location.info().players;
    // Takes the first player present whose owner is not the user, skipping empty places. If there
    // is none, the panel keeps what it showed before.
    const auto opponent = std::find_if(players.begin(), players.end(),
                                       [&](auto& player) { return player && player->ownerId != userManager_->id; });
    if (opponent != players.end()) showOpponent(**opponent);

    // A training fight can be left freely unless the user is still in training mode; the
    // configuration flag opens the exit in other fights too.
    const bool isPractice = location.type() == FightType::TRAINING && !userManager_->trainingMode();
    deck_->setAvailableCloseButton(isPractice || configuration_->forseExitFromFight);

    // This sets the star manager that updateStars reads, so the two calls cannot be swapped. The
    // second shows the new battle's counts without waiting for a change, and its answer is ignored
    // so that no crown sounds.
    followStars();
    updateStars();
}

void BattleScreenMediator::showOpponent(const PlayerFightInfo& opponent) const {
    BattleScreenView& panel = view();
    panel.setUserName(opponent.name);
    // An opponent owned by nobody has no rating to show. The number is still written below, but
    // stays hidden with its icon.
    panel.setRatingVisible(opponent.ownerId != Location::NOBODY);
    panel.setRating(std::to_string(opponent.rating));
    const auto& clan = opponent.clanInfo;
    panel.setClanName(clan ? clan->name : kit_->localize(Texts::NO_CLAN));
    // A badge that this build lacks shows as the plain one, not as the last opponent's.
    panel.setClanIcon(kit_->texture(clan ? std::string_view(clan->icon) : "", DEFAULT_CLAN_ICON));
}

// Nothing is stopped here; the fight goes on until the confirmation calls exit.
void BattleScreenMediator::askToExit() {
    windowsManager_->open(WindowId::CONFIRMATION,
                          make<ConfirmationData>(Texts::FIGHT_EXIT_UP, Texts::FIGHT_EXIT_TEXT, Texts::YES,
                                                 Listener<>{this, &BattleScreenMediator::exit}));
}

// The request to stop goes out first, while the battle still exists, because leave disposes of it.
void BattleScreenMediator::exit() {
    request_->stopFight();
    leave();
    kit_->play(Sounds::SOUND_RETURN_SCENE);
}

}
