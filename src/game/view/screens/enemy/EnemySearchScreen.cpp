#include "game/view/screens/enemy/EnemySearchScreen.h"

#include "game/managers/screens/ScreenManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/net/ServerRequest.h"
#include "game/view/kit/Ambience.h"
#include "game/view/kit/ViewKit.h"

namespace game::view {

void EnemySearchMediator::describe(Describe<EnemySearchMediator>& type) {
    type.base<IMediator>()
        .inject("kit", &EnemySearchMediator::kit_)
        .inject("screens", &EnemySearchMediator::screens_)
        .inject("request", &EnemySearchMediator::request_)
        .inject("timer", &EnemySearchMediator::timer_);
}

void EnemySearchMediator::mediate(Object& target) {
    auto& view = cast<EnemySearchScreenView>(target);
    view.hAlign = view.vAlign = true;
    view.setSkin(kit_->build(LayoutEmbeds::MAIN_SCANE_BATTLE_BACKGROUND));
    view.setContent(ui_ = kit_->build(LayoutEmbeds::ENEMY_SEARCH));

    ui_.bind("title", Texts::ENEMY_SEARCH);
    ui_.bind("find", Texts::ENEMY_NOT_FOUND_TRY_TRAIN);
    ui_.bind("stopButton/title", Texts::SEARCH_STOP);
    ui_.bind("startBattleButton/title", Texts::START_TRAIN_FIGHT);
    const ButtonOptions once{.sound = Sounds::SOUND_SELECT_ITEM, .clickDelay = 2};
    ui_.button("stopButton", {this, &EnemySearchMediator::stop}, once);
    ui_.button("startBattleButton", {this, &EnemySearchMediator::train}, once);

    runWhileOnStage(ui_["particle"], view, kit_->juggler());
    view.addEventListener(stage::Event::ADDED_TO_STAGE, {this, &EnemySearchMediator::onShown});
    view.addEventListener(stage::Event::REMOVED_FROM_STAGE, {this, &EnemySearchMediator::onHidden});
}

void EnemySearchMediator::onShown() {
    elapsed_ = 0;
    fade_->stop();
    setOfferAlpha(0);
    ui_["startBattleButton"].setTouchable(false);
    timer_->addEventListener(TimerEvent::TICK, {this, &EnemySearchMediator::onTick});
    kit_->play(Sounds::SOUND_SELECT_ITEM);
}

void EnemySearchMediator::onHidden() {
    if (timer_) timer_->removeEventListener(TimerEvent::TICK, {this, &EnemySearchMediator::onTick});
}

void EnemySearchMediator::onTick(TimerEvent& tick) {
    elapsed_ += tick.delta;
    ui_.setText("time", timer_->formatWith(elapsed_));
    DisplayObject& offer = ui_["startBattleButton"];
    if (elapsed_ < WAIT_TIME || offer.touchable()) return;
    offer.setTouchable(true);
    fade_->reset(ANIMATION_FADE_TIME).drive(0, 1, {this, &EnemySearchMediator::setOfferAlpha}).start(kit_->juggler());
}

void EnemySearchMediator::setOfferAlpha(double alpha) {
    ui_["find"].setAlpha(alpha);
    ui_["startBattleButton"].setAlpha(alpha);
}

void EnemySearchMediator::stop() {
    request_->stopSearchFight();
    screens_->showScreen(ScreenId::MAIN);
}

// The screen stays until the server's fight replaces it.
void EnemySearchMediator::train() {
    request_->stopSearchFight();
    request_->startTrainingFight();
}

}
