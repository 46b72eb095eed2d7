/*
 * Runs the waiting screen of an opponent search: the view looks up its elements and attaches two
 * touch controllers, and the mediator binds the texts, counts the time and sends the player's
 * choice to the server. Each showing begins in onShown, which zeroes the clock and hides the
 * training offer; timer ticks then advance the clock until the offer fades in, and onHidden
 * detaches the ticks again. The flag shown_ links the two ends, since a tick sets it and train()
 * does nothing without it.
 */
#include "game/view/screens/enemy/EnemySearchScreen.h"

#include "game/managers/screens/ScreenManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/net/ServerRequest.h"
#include "game/view/kit/Ambience.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/ScreenFit.h"
#include "game/view/touch/TouchController.h"

namespace game::view {

namespace {

constexpr double CLICK_DELAY = 2;

}

void EnemySearchScreenView::describe(Describe<EnemySearchScreenView>& type) {
    type.base<ScreenView>();
}

bool EnemySearchScreenView::updateContentViewSize() {
    const bool laidOut = ScreenView::updateContentViewSize();
    tileAtContentScale(*this);
    return laidOut;
}

void EnemySearchScreenView::onSetContent() {
    const Elements ui = contentLayout(*this);
    title_ = ui.text("title");
    time_ = ui.text("time");
    stopButton_ = ui["stopButton"];
    stopButtonTitle_ = ui.text("stopButton/title");
    find_ = ui.text("find");
    startBattleButton_ = ui.box("startBattleButton");
    startBattleButtonTitle_ = ui.text("startBattleButton/title");
    particle_ = ui["particle"];

    const TouchProperties pressed{.clickDelay = CLICK_DELAY};
    stopTouch_ = &TouchController::attach(*stopButton_, true, pressed);
    startTouch_ = &TouchController::attach(*startBattleButton_, true, pressed);
}

void EnemySearchMediator::describe(Describe<EnemySearchMediator>& type) {
    type.base<IMediator>()
        .inject("kit", &EnemySearchMediator::kit_)
        .inject("screens", &EnemySearchMediator::screens_)
        .inject("request", &EnemySearchMediator::request_)
        .inject("timer", &EnemySearchMediator::timer_);
}

void EnemySearchMediator::mediate(Object& target) {
    auto& view = cast<EnemySearchScreenView>(target);
    view_ = view;
    view.addEventListener(stage::Event::ADDED_TO_STAGE, {this, &EnemySearchMediator::onShown});
    view.addEventListener(stage::Event::REMOVED_FROM_STAGE, {this, &EnemySearchMediator::onHidden});
    view.hAlign = view.vAlign = true;
    showBackdrop(view, kit_->build(LayoutEmbeds::MAIN_SCANE_BATTLE_BACKGROUND));
    const Elements ui = kit_->build(LayoutEmbeds::ENEMY_SEARCH);
    // Must come before the bindings and listeners below: the view finds its elements and makes its
    // touch controllers when it receives its content, and startTouch() and stopTouch() follow
    // those pointers.
    view.setContent(&ui.root());

    ui.bind("stopButton/title", Texts::SEARCH_STOP);
    ui.bind("title", Texts::ENEMY_SEARCH);
    ui.bind("find", Texts::ENEMY_NOT_FOUND_TRY_TRAIN);
    ui.bind("startBattleButton/title", Texts::START_TRAIN_FIGHT);
    view.startTouch().addEventListener(TouchControllerEvent::CLICK_WITHOUT_DRAG, {this, &EnemySearchMediator::train});
    view.stopTouch().addEventListener(TouchControllerEvent::CLICK_WITHOUT_DRAG, {this, &EnemySearchMediator::stop});
    for (DisplayObject* button : {static_cast<DisplayObject*>(&view.startBattleButton()), &view.stopButton()})
        kit_->toolTips().bind(*button, "");
}

void EnemySearchMediator::onShown() {
    setEmitting(view_->particle(), true, kit_->juggler());
    elapsed_ = 0;
    timer_->addEventListener(TimerEvent::TICK, {this, &EnemySearchMediator::onTick});
    // Stopped before the offer is hidden, because a fade left over from an earlier showing would
    // go on raising the alpha that hideOffer has just set to 0.
    fade_->stop();
    hideOffer();
    shown_ = false;
    kit_->play(Sounds::INTERFACE_CLICK_DEFAULT);
}

// The particles freeze where they are.
void EnemySearchMediator::onHidden() {
    setEmitting(view_->particle(), false, kit_->juggler());
    // The timer is held weakly and may be gone by the time the screen leaves the stage.
    if (timer_) timer_->removeEventListener(TimerEvent::TICK, {this, &EnemySearchMediator::onTick});
}

void EnemySearchMediator::onTick(TimerEvent& tick) {
    elapsed_ += tick.delta;
    view_->time().setText(timer_->formatWith(elapsed_));
    // With ticks of 1 s, the one that brings the clock to 30 starts the fade; later ticks still
    // update the time but stop here, so the fade is not restarted.
    if (elapsed_ < WAIT_TIME || shown_) return;
    shown_ = true;
    // One tween serves both elements: it fades the text, and each update copies that alpha to the
    // button.
    fade_->reset(view_->find(), ANIMATION_FADE_TIME)
        .fadeTo(1)
        .onUpdate({this, [this] { view_->startBattleButton().setAlpha(view_->find().alpha()); }})
        .start(kit_->juggler());
}

void EnemySearchMediator::hideOffer() const {
    view_->find().setAlpha(0);
    view_->startBattleButton().setAlpha(0);
}

void EnemySearchMediator::stop() {
    request_->stopSearchFight();
    screens_->showScreen(ScreenId::MAIN);
    kit_->play(Sounds::INTERFACE_CLICK_DEFAULT);
}

// The screen stays until the server's fight replaces it.
void EnemySearchMediator::train() {
    // Hiding the offer changes only its alpha, so this flag is what keeps an early tap on the
    // button from starting a fight.
    if (!shown_) return;
    request_->stopSearchFight();
    request_->startTrainingFight();
    kit_->play(Sounds::INTERFACE_CLICK_DEFAULT);
}

}
