#include "game/view/windows/common/ExitWindow.h"

#include "game/modules/applications/ApplicationManager.h"

namespace game::view {

void ExitWindowMediator::describe(Describe<ExitWindowMediator>& type) {
    type.base<WindowMediator>().inject("application", &ExitWindowMediator::application_);
}

void ExitWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_EXIT);
    view<ExitWindowView>().setTexts(Texts::LEAVE_THE_GAME, Texts::ASK_LEAVE_THE_GAME, Texts::YES);
    view().addEventListener(stage::Event::TRIGGERED, {this, &ExitWindowMediator::leave});
}

void ExitWindowMediator::leave() {
    close();
    application_->exit();
}

}
