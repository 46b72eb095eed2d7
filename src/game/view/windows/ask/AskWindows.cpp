/*
 * Asks the player a yes-or-no question before a fight. The shared view and mediator do the work:
 * the view attaches a touch controller to its button, and the mediator listens to it, calls
 * `onYes` and closes. Each subclass gives a layout and a text key, and says what a yes does.
 */
#include "game/view/windows/ask/AskWindows.h"

#include "game/managers/screens/ScreenManager.h"
#include "game/net/ServerRequest.h"
#include "game/view/touch/TouchController.h"

namespace game::view {

void AskWindowView::describe(Describe<AskWindowView>& type) {
    // The view provider makes views by class with a `Juggler&`, so each concrete view declares
    // that constructor for itself.
    type.base<WindowView>().constructor<Juggler&>();
}

void AskBattleWindowView::describe(Describe<AskBattleWindowView>& type) {
    type.base<AskWindowView>().constructor<Juggler&>();
}

void AskTrainWindowView::describe(Describe<AskTrainWindowView>& type) {
    type.base<AskWindowView>().constructor<Juggler&>();
}

void AskWindowView::setContent(const Elements& layout) {
    WindowView::setContent(layout);
    // The button can be looked up only once the base class has taken the layout.
    okButtonTouch_ = &TouchController::attach(ui()["button"], true);
}

void AskWindowMediator::describe(Describe<AskWindowMediator>& type) {
    type.base<WindowMediator>().inject("request", &AskWindowMediator::request_);
}

void AskWindowMediator::onMediate() {
    createWindow(layout_);
    const auto agree = [this] {
        onYes();
        close();
    };
    // Added once, when the window is made, so further openings do not stack up listeners that
    // would each call `onYes`.
    currentView().okButtonTouch().addEventListener(TouchControllerEvent::CLICK_WITHOUT_DRAG, {this, agree});
}

void AskWindowMediator::onOpen() {
    currentView().setTitle(localize(Texts::ATTENTION));
    currentView().setDescription(localize(descriptionKey_));
    currentView().setOkButtonTitle(localize(Texts::YES));
}

void AskBattleWindowMediator::describe(Describe<AskBattleWindowMediator>& type) {
    type.base<AskWindowMediator>().inject("screens", &AskBattleWindowMediator::screens_);
}

AskBattleWindowMediator::AskBattleWindowMediator()
    : AskWindowMediator(LayoutEmbeds::WINDOW_ASK_BATTLE, Texts::WARNING_CHESTS_ARE_NOT_AVAILABLE_IN_BATTLE) {}

void AskBattleWindowMediator::onYes() {
    // The search screen is asked for before the request is sent, so it does not wait for the
    // server's answer.
    screens_->showScreen(ScreenId::ENEMY_SEARCH);
    request_->startSearchFight();
}

AskTrainWindowMediator::AskTrainWindowMediator()
    : AskWindowMediator(LayoutEmbeds::WINDOW_ASK_TRAIN, Texts::TRAINING_HELP) {}

void AskTrainWindowMediator::onYes() {
    request_->startTrainingFight();
}

}
