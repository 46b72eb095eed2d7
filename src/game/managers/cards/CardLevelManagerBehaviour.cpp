/*
 * Opens the card screen on each level change that the card manager reports, and ends the round
 * when `complete` is called.
 */
#include "game/managers/cards/CardLevelManagerBehaviour.h"

#include "game/managers/cards/CardManager.h"
#include "game/managers/chests/ChestBoxManagerBehaviour.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/view/screens/openCard/OpenCardScreen.h"

namespace game::managers {

void CardLevelManagerBehaviour::describe(Describe<CardLevelManagerBehaviour>& type) {
    type.base<EventDispatcher>()
        .constructor<CardManager&>()
        .inject("screens", &CardLevelManagerBehaviour::screens_)
        .inject("chests", &CardLevelManagerBehaviour::chests_);
}

CardLevelManagerBehaviour::CardLevelManagerBehaviour(CardManager& cardManager) {
    cardManager.addEventListener(CardEvent::LEVEL_CHANGE, {this, &CardLevelManagerBehaviour::onLevelChange});
}

void CardLevelManagerBehaviour::onLevelChange(CardEvent& event) {
    const Ref<OpenCardMediator> screen = screens_->showScreen(ScreenId::OPEN_CARD).as<OpenCardMediator>();
    // Only the id is handed on, because `CardManager::update` replaces the `Card` objects.
    screen->enqueue(event.card()->id);
    isCompeted_ = false;
}

void CardLevelManagerBehaviour::complete() {
    if (chests_->isEmpty()) screens_->showScreen(ScreenId::MAIN);
    // Set before the dispatch, so that listeners to "complete" already read `isCompeted()` as
    // true.
    isCompeted_ = true;
    dispatchEventWith(Event::COMPLETE);
}

}
