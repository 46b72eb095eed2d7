#include "game/managers/chests/ChestBoxManagerBehaviour.h"

#include "game/managers/cards/CardLevelManagerBehaviour.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/managers/timers/TimerManager.h"

namespace game::managers {

void ChestBoxManagerBehaviour::describe(Describe<ChestBoxManagerBehaviour>& type) {
    type.base<EventDispatcher>()
        .inject("screens", &ChestBoxManagerBehaviour::screens_)
        .inject("cardLevels", &ChestBoxManagerBehaviour::cardLevels_)
        .inject("timer", &ChestBoxManagerBehaviour::timer_);
}

void ChestBoxManagerBehaviour::setBox(ChestBox& box) {
    boxes_.push_back(&box);
    cardLevels_->addEventListener(Event::COMPLETE, {this, &ChestBoxManagerBehaviour::receive});
    timer_->addEventListener(TimerEvent::TICK, {this, &ChestBoxManagerBehaviour::onTick});
    if (cardLevels_->isCompeted() && screens_->activeScreenID() != ScreenId::CHEST) receive();
}

void ChestBoxManagerBehaviour::receive() {
    if (isEmpty()) return;
    const Ref<ChestBox> box = boxes_.front();
    boxes_.erase(boxes_.begin());
    if (const auto screen = screens_->showScreen(ScreenId::CHEST).as<IChestScreenMediator>()) screen->setData(*box);
}

// A box that had to wait follows as soon as the player is back on the main screen, by whichever road. That is looked
// at once a frame: to change screens from within a change would have its other listeners hear of them in reverse.
void ChestBoxManagerBehaviour::onTick() {
    if (isEmpty())
        timer_->removeEventListener(TimerEvent::TICK, {this, &ChestBoxManagerBehaviour::onTick});
    else if (screens_->activeScreenID() == ScreenId::MAIN)
        receive();
}

}
