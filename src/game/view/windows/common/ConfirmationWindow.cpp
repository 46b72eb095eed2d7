/*
 * Asks the player to confirm something on behalf of whoever opened the pop-up. The texts and the
 * action both come from its ConfirmationData, which it must be opened with; a tap on the button
 * closes the pop-up and then runs the action.
 */
#include "game/view/windows/common/ConfirmationWindow.h"

#include "game/view/windows/common/ConfirmationData.h"

namespace game::view {

void ConfirmationWindowView::describe(Describe<ConfirmationWindowView>& type) {
    type.base<PromptWindowView>().constructor<Juggler&>();
}

void ConfirmationWindowMediator::describe(Describe<ConfirmationWindowMediator>& type) {
    type.base<WindowMediator>();
}

void ConfirmationWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_CONFIRMATION);
    view().addEventListener(stage::Event::TRIGGERED, {this, &ConfirmationWindowMediator::confirm});
}

void ConfirmationWindowMediator::onOpen() {
    const auto question = data<ConfirmationData>();
    view<ConfirmationWindowView>().setTexts(question->title, question->description, question->buttonText);
}

void ConfirmationWindowMediator::confirm() {
    // Held in a Ref here, so that the question outlives close().
    const auto question = data<ConfirmationData>();
    // First, so that the answer can open a pop-up of its own.
    close();
    question->invoke();
}

}
