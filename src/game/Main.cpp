/*
 * Registers the toolkit's kinds, then creates the context at once or when the application reaches
 * the stage.
 */
#include "game/Main.h"

#include "game/ClassLinker.h"
#include "game/GameContext.h"
#include "stage/display/Stage.h"

void Main::describe(Describe<Main>& type) {
    type.base<GameApplication>();
}

namespace game {

GameInitialization::GameInitialization(GameApplication& root) : root_(root) {
    ClassLinker::getValue();
    if (root.stage())
        start();
    else
        root.addEventListener(stage::Event::ADDED_TO_STAGE, {this, &GameInitialization::start});
}

void GameInitialization::start() {
    // `ADDED_TO_STAGE` can come again, and a second context must not replace the first.
    if (context_) return;
    context_ = make<GameContext>(*root_, cast<NativeStage>(*root_->stage()));
    context_->initialize();
}

}
