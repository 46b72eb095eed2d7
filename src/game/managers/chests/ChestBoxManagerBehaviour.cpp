#include "game/managers/chests/ChestBoxManagerBehaviour.h"

#include "game/managers/cards/CardLevelManagerBehaviour.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/view/screens/chest/ChestScreen.h"

namespace game::managers {

void ChestBoxManagerBehaviour::describe(Describe<ChestBoxManagerBehaviour>& type) {
    type.base<EventDispatcher>()
        .inject("screens", &ChestBoxManagerBehaviour::screens_)
        .inject("cardLevels", &ChestBoxManagerBehaviour::cardLevels_)
        .inject("timer", &ChestBoxManagerBehaviour::timer_);
}

void ChestBoxManagerBehaviour::receive() {
    if (isEmpty()) return;
    screens_->showScreen(ScreenId::CHEST).as<ChestScreenMediator>()->setData(*box_);
    box_ = nullptr;
}

void ChestBoxManagerBehaviour::setBox(ChestBox& box) {
    box_ = &box;
    cardLevels_->addEventListener(Event::COMPLETE, {this, &ChestBoxManagerBehaviour::receive});
    timer_->addEventListener(TimerEvent::TICK, {this, &ChestBoxManagerBehaviour::onTick});
    if (cardLevels_->isCompeted()) receive();
}

// The card screens may be left without their "complete": a lost connection goes back to the main screen from any
// screen. A box that still waits then follows once the player is on the main screen. That is looked at once a frame:
// to change screens from within a change would have its other listeners hear of them in reverse.
void ChestBoxManagerBehaviour::onTick() {
    if (isEmpty())
        timer_->removeEventListener(TimerEvent::TICK, {this, &ChestBoxManagerBehaviour::onTick});
    else if (screens_->activeScreenID() == ScreenId::MAIN)
        receive();
}

}
