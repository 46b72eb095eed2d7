#include "game/view/windows/fightEnd/FightEndWindow.h"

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
#include "game/view/kit/Entrances.h"

namespace game::view {

namespace {

constexpr double SECTION_GAP = 36;
/// A crown that was not won is only a hint over its hollow.
constexpr double MISSED_STAR_ALPHA = 0.14;

}

void FightEndWindowView::onSetContent() {
    ui().bind("VS", Texts::VS);
    ui().bind("trophyContainer/trophyText", Texts::TROPHIES);
    ui().bind("rewardContainer/rewardText", Texts::REWARDS);
    ui().bind("closeButton/label", Texts::CLOSE);
    ui().button("closeButton", {this, [this] { dispatchEventWith(stage::Event::TRIGGERED); }});
}

void FightEndWindowView::showSides(const Side& player, const Side& enemy) {
    showSide(player, "player", "starBlue");
    showSide(enemy, "enemy", "starRed");
}

void FightEndWindowView::showSide(const Side& side, const std::string& who, const std::string& starName) {
    const MemberClanInfo* clan = side.player ? side.player->clanInfo.get() : nullptr;
    ui().setText(who + "Name", side.player ? side.player->name : "");
    clan ? ui().setText(who + "ClanName", clan->name) : ui().bind(who + "ClanName", Texts::NO_CLAN);

    int count = 0;
    for (const char* place : {"Left", "Right", "Center"}) {
        DisplayObject& star = ui()[who + "StarContainer/" + starName + place];
        const bool won = ++count <= side.stars;
        juggler().removeTweens(star);
        star.setSaturated(won);
        star.setScale(1);
        star.setAlpha(MISSED_STAR_ALPHA);
        if (won) popIn(star, count, juggler());
    }
}

void FightEndWindowView::showPrizes(const Prizes& prizes) {
    ui().show("trophyContainer", prizes.trophies.has_value());
    ui().setText("trophyContainer/trophyValue", prizes.trophies.value_or(0));

    const Elements rewards = ui().at("rewardContainer/rewards");
    rewards.setText("goldContainer/coinsContainer/goldValue", prizes.gold.value_or(0));
    if (prizes.chest) {
        rewards.setTexture("chestContainer/chest", prizes.chest->icon);
        rewards.bind("chestContainer/rewardName", prizes.chest->name);
    }
    for (const auto& [name, shown] :
         {std::pair("goldContainer", bool(prizes.gold)), {"chestContainer", bool(prizes.chest)}}) {
        rewards.show(name, shown);
        rewards[name].setIncludeInLayout(shown);
    }
    ui().show("rewardContainer", prizes.gold || prizes.chest);
    rewards.get<LayoutPanel>("").validate();
    stackSections();
}

void FightEndWindowView::stackSections() {
    double y = ui()["trophyContainer"].y();
    for (const char* name : {"trophyContainer", "rewardContainer", "closeButton"}) {
        DisplayObject& section = ui()[name];
        section.setY(y);
        if (section.visible()) y += section.height() + SECTION_GAP;
    }
    ui().box("").setContentHeight(y - SECTION_GAP);
}

void FightEndWindowMediator::describe(Describe<FightEndWindowMediator>& type) {
    type.base<WindowMediator>()
        .inject("locationModel", &FightEndWindowMediator::locationModel_)
        .inject("screenManager", &FightEndWindowMediator::screenManager_)
        .inject("chestRecordMap", &FightEndWindowMediator::chestRecordMap_)
        .inject("userManager", &FightEndWindowMediator::userManager_);
}

void FightEndWindowMediator::onMediate() {
    setCloseByBackground(false);
    createBackground(LayoutEmbeds::WINDOW_FIGHT_END_BACKGROUND);
    createContent(LayoutEmbeds::WINDOW_FIGHT_END);
    view().addEventListener(stage::Event::TRIGGERED, {this, &FightEndWindowMediator::leave});
    locationModel_->addEventListener(Event::REMOVED, {this, &FightEndWindowMediator::onBattleRemoved});
}

void FightEndWindowMediator::onOpen() {
    // It may have waited behind another window for longer than its battle lasted.
    const Location* location = locationModel_->location();
    if (!location) return close();

    const auto sideOf = [&](int ownerId) {
        return FightEndWindowView::Side{location->getPlayer(ownerId),
                                        location->get<LocationStarsManager>().getStars(ownerId)};
    };
    const auto player = sideOf(location->bottomPlayerId()), enemy = sideOf(location->topPlayerId());
    view<FightEndWindowView>().showSides(player, enemy);
    view<FightEndWindowView>().showPrizes(prizesOf(*location));

    if (!location->isUserBottom()) return;
    const bool won = player.stars > enemy.stars;
    soundManager_->music().play(won ? Sounds::MUSIC_WIN : Sounds::MUSIC_LOOSE);
    if (won && !location->isReplay()) userManager_->onFightWin();
}

FightEndWindowView::Prizes FightEndWindowMediator::prizesOf(const Location& location) const {
    FightEndWindowView::Prizes prizes;
    const FinishBattle* finish = location.get<LocationFightManager>().finishData();
    if (!finish) return prizes;
    const bool ranked = location.type() == FightType::BATTLE;
    if (ranked) prizes.trophies = finish->ratingChange;
    if (ranked && finish->gold != 0) prizes.gold = finish->gold;
    if (ranked || userManager_->trainingMode()) prizes.chest = chestRecordMap_->getById(finish->chestId);
    return prizes;
}

void FightEndWindowMediator::onBattleRemoved() {
    if (!closed()) close();
}

void FightEndWindowMediator::leave() {
    close();
    screenManager_->showScreen(ScreenId::MAIN);
    locationModel_->dispose();
    kit_->play(Sounds::SOUND_RETURN_SCENE);
}

}
