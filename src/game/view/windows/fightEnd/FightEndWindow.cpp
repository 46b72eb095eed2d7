/*
 * Shows how a battle ended: both players, their stars, the trophies and the prizes. The mediator
 * reads the result from the battle that the location model still holds, so onOpen gives up when
 * that is gone, and a removal while the window is up closes it. The view turns counts and flags
 * into lit stars and a reward group that closes up around what is shown. The button and the Back
 * key leave through the same method, which returns to the main screen and disposes of the battle.
 */
#include "game/view/windows/fightEnd/FightEndWindow.h"
#include "game/view/touch/TouchController.h"

#include "game/locations/Location.h"
#include "game/locations/LocationModel.h"
#include "game/locations/fights/LocationFightManager.h"
#include "game/locations/fights/TowerManagers.h"
#include "game/locations/fights/info/FightInfo.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/managers/user/UserManager.h"
#include "game/modules/sounds/SoundManager.h"
#include "game/net/commands/actions/Actions.h"
#include "game/net/payloads/ClanPayloads.h"
#include "game/records/ShopRecords.h"

namespace game::view {

void FightEndWindowView::describe(Describe<FightEndWindowView>& type) {
    type.base<WindowView>().constructor<Juggler&>();
}

using stage::display::TextureBox;

void FightEndWindowView::setContent(const Elements& layout) {
    WindowView::setContent(layout);
    closeController_ = ui().button("closeButton", {this, [this] { dispatchEventWith(stage::Event::TRIGGERED); }});
    const auto starsOf = [this](const std::string& container, const std::string& name) {
        // The order decides which stars light first: left, right, then centre. A path is joined
        // from the parts, as in "enemyStarContainer/starRedLeft".
        std::vector<Weak<DisplayObject>> stars;
        for (const char* place : {"Left", "Right", "Center"})
            stars.emplace_back(ui()[container + "/" + name + place]);
        return stars;
    };
    redStars_ = starsOf("enemyStarContainer", "starRed");
    blueStars_ = starsOf("playerStarContainer", "starBlue");
}

void FightEndWindowView::setGoldValue(const std::string& text) const {
    ui().setText("rewardContainer/rewards/goldContainer/coinsContainer/goldValue", text);
}

void FightEndWindowView::setChestText(const std::string& text) const {
    ui().setText("rewardContainer/rewards/chestContainer/rewardName", text);
}

void FightEndWindowView::setChestTexture(const Ref<Texture>& texture) const {
    // With no texture the chest keeps the picture that it has.
    if (texture) ui().get<TextureBox>("rewardContainer/rewards/chestContainer/chest").setTexture(texture);
}

void FightEndWindowView::setEnemyStars(int count) {
    setStars(redStars_, count);
}

void FightEndWindowView::setPlayerStars(int count) {
    setStars(blueStars_, count);
}

void FightEndWindowView::setStars(const std::vector<Weak<DisplayObject>>& stars, int count) {
    // Places count from 1 in the order of the vector. With a count of 2 the left and right stars
    // keep their colour and the centre one turns grey; 0 greys all three, and 3 or more colours
    // them all.
    for (int place = 0; const Weak<DisplayObject>& star : stars)
        star->setSaturated(++place <= count);
}

void FightEndWindowView::setVisibleTrophyContainer(bool visible) {
    ui().show("trophyContainer", visible);
}

void FightEndWindowView::setVisibleCoinsContainer(bool visible) {
    setVisibleReward("goldContainer", visible);
}

void FightEndWindowView::setVisibleChestContainer(bool visible) {
    setVisibleReward("chestContainer", visible);
}

void FightEndWindowView::setVisibleReward(Elements::Path container, bool visible) {
    const Elements rewards = ui().at("rewardContainer/rewards");
    DisplayObject& shown = rewards[container];
    shown.setVisible(visible);
    // At scale 0 it takes no room in the group.
    shown.setScale(visible ? 1 : 0);
    // Both flags are read back from the display, so the outcome does not depend on which prize is
    // set first. With a chest but no gold the frame stays; with neither it goes, and its caption
    // with it.
    ui().show("rewardContainer", rewards["goldContainer"].visible() || rewards["chestContainer"].visible());
    LayoutPanel& group = rewards.get<LayoutPanel>("");
    // A child's scale is no change that the group notices by itself.
    group.invalidate();
    group.validate();
}

void FightEndWindowMediator::describe(Describe<FightEndWindowMediator>& type) {
    type.base<WindowMediator>()
        .inject("locationModel", &FightEndWindowMediator::locationModel_)
        .inject("screenManager", &FightEndWindowMediator::screenManager_)
        .inject("chestRecordMap", &FightEndWindowMediator::chestRecordMap_)
        .inject("userManager", &FightEndWindowMediator::userManager_);
}

void FightEndWindowMediator::onMediate() {
    createBackground(LayoutEmbeds::WINDOW_FIGHT_END_BACKGROUND);
    createContent(LayoutEmbeds::WINDOW_FIGHT_END);
    locationModel_->addEventListener(Event::REMOVED, {this, &FightEndWindowMediator::onBattleRemoved});
}

void FightEndWindowMediator::onOpen() {
    // It may have waited behind another window for longer than its battle lasted.
    const Location* location = locationModel_->location();
    if (!location) return close();
    const auto& stars = location->get<LocationStarsManager>();
    const auto& fight = location->get<LocationFightManager>();
    view().addEventListener(stage::Event::TRIGGERED, {this, &FightEndWindowMediator::leave});

    FightEndWindowView& window = fightView();
    window.setRewardText(localize(Texts::REWARDS));
    window.setVsLocalize(localize(Texts::VS));
    window.setCloseButtonLabel(localize(Texts::CLOSE));
    window.setTrophyText(localize(Texts::TROPHIES));
    showNames(*location);

    // The top player fills the enemy's side and the bottom one the player's, whoever that is: the
    // user need not be at the bottom.
    const int enemyStars = stars.getStars(location->topPlayerId()),
              playerStars = stars.getStars(location->bottomPlayerId());
    window.setEnemyStars(enemyStars);
    window.setPlayerStars(playerStars);
    showPrizes(location->type(), fight);

    // The music and the win belong to a battle with the user at the bottom; otherwise the window
    // just shows the result.
    if (!location->isUserBottom()) return;
    // A tie is no win: at 2 stars to 2 the losing music plays.
    const bool won = playerStars > enemyStars;
    soundManager_->music().play(won ? Sounds::MUSIC_WIN : Sounds::MUSIC_LOOSE);
    // Watching one's own won fight again wins nothing more.
    if (won && !location->isReplay()) userManager_->onFightWin();
}

void FightEndWindowMediator::showNames(const Location& location) const {
    // A player without a clan and one missing from the battle get the same localized text. The
    // missing one's own name is left blank.
    const auto clanOf = [this](const PlayerFightInfo* player) {
        return player && player->clanInfo ? player->clanInfo->name : localize(Texts::NO_CLAN);
    };
    const PlayerFightInfo* enemy = location.getPlayer(location.topPlayerId());
    const PlayerFightInfo* player = location.getPlayer(location.bottomPlayerId());
    fightView().setEnemyName(enemy ? enemy->name : "");
    fightView().setEnemyClanName(clanOf(enemy));
    fightView().setPlayerName(player ? player->name : "");
    fightView().setPlayerClanName(clanOf(player));
}

void FightEndWindowMediator::showPrizes(int fightType, const LocationFightManager& fight) const {
    FightEndWindowView& window = fightView();
    // There may be no result data. Trophies and gold are then hidden, while the chest is still
    // judged by itself further down.
    const FinishBattle* finish = fight.finishData();
    const bool ranked = fightType == FightType::BATTLE;
    if (finish) {
        // The change is printed with the sign it has: -12 gives "-12", and 30 gives "30" with no
        // plus. The text is set for an unranked fight too, but its container stays hidden.
        window.setTrophyValue(std::to_string(finish->ratingChange));
        window.setVisibleTrophyContainer(ranked);
        // Even a ranked fight hides the coins when it brought 0 gold.
        window.setVisibleCoinsContainer(ranked && finish->gold != 0);
        window.setGoldValue(std::to_string(finish->gold));
    } else {
        window.setVisibleTrophyContainer(false);
        window.setVisibleCoinsContainer(false);
    }

    // The id may match no record; the chest container is then hidden, whatever the kind of fight.
    const Ref<ChestRecord> chest = chestRecordMap_->getById(fight.chestId());
    if (chest) {
        window.setRewardText(localize(Texts::REWARDS));
        window.setChestTexture(getTexture(chest->icon));
        window.setChestText(localize(chest->name));
    }
    // A known chest shows after a ranked fight or in training mode. In other cases it stays
    // hidden, although its picture and name have been set.
    window.setVisibleChestContainer(chest && (ranked || userManager_->trainingMode()));
}

void FightEndWindowMediator::onBattleRemoved() {
    // The check keeps a window that leave() has already closed from being closed a second time.
    if (!closed()) close();
}

void FightEndWindowMediator::leave() {
    // The window closes before the battle is disposed of, so a removal that follows finds nothing
    // left to close. The main screen is asked for while the battle is still loaded.
    close();
    screenManager_->showScreen(ScreenId::MAIN);
    locationModel_->dispose();
    kit_->play(Sounds::SOUND_RETURN_SCENE);
}

}
