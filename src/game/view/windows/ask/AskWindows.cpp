#include "game/view/windows/ask/AskWindows.h"

#include "game/managers/screens/ScreenManager.h"
#include "game/net/ServerRequest.h"

namespace game::view {

void AskWindowMediator::describe(Describe<AskWindowMediator>& type) {
    type.base<WindowMediator>().inject("request", &AskWindowMediator::request_);
}

void AskWindowMediator::createQuestion(const LayoutReference& layout, std::string_view description) {
    createWindow(layout);
    ui().bind("title", Texts::ATTENTION);
    ui().bind("description", description);
    ui().bind("button/title", Texts::YES);
    const auto agree = [this] {
        onYes();
        close();
    };
    ui().button("button", {this, agree});
}

void AskBattleWindowMediator::describe(Describe<AskBattleWindowMediator>& type) {
    type.base<AskWindowMediator>().inject("screens", &AskBattleWindowMediator::screens_);
}

void AskBattleWindowMediator::onMediate() {
    createQuestion(LayoutEmbeds::WINDOW_ASK_BATTLE, Texts::WARNING_CHESTS_ARE_NOT_AVAILABLE_IN_BATTLE);
}

void AskBattleWindowMediator::onYes() {
    screens_->showScreen(ScreenId::ENEMY_SEARCH);
    request_->startSearchFight();
}

void AskTrainWindowMediator::onMediate() {
    createQuestion(LayoutEmbeds::WINDOW_ASK_TRAIN, Texts::TRAINING_HELP);
}

void AskTrainWindowMediator::onYes() {
    request_->startTrainingFight();
}

}
