/*
 * Teaches the player to unlock and collect the chest in slot 0. Step3 points at the slot, Step4 at
 * the button in the chest window, and Step5 watches a chest whose time is nearly up. A change of
 * the chests makes Step3 and Step5 run again and judge the state afresh, while Step4 takes it as
 * its end.
 */
#include "game/managers/tutorial/steps/ChestSteps.h"

#include "game/configurations/Configuration.h"
#include "game/managers/chests/ChestBoxManager.h"
#include "game/managers/user/UserManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/view/screens/ScreenFit.h"
#include "game/view/screens/main/MainScreenView.h"
#include "game/view/tutorial/TutorialView.h"

namespace game::managers {

void ChestStep::describe(Describe<ChestStep>& type) {
    type.base<PointingStep>().inject("chests", &ChestStep::chests_);
}

bool ChestStep::hasChest() const {
    return onMainScreen() && user_->trainingMode() && chests_->getChest(SLOT)->id > 0;
}

bool ChestStep::canUnlockChest() const {
    return hasChest() && !chests_->hasOpeningChest();
}

void ChestSlotStep::describe(Describe<ChestSlotStep>& type) {
    type.base<ChestStep>();
}

void ChestSlotStep::watchSlot() {
    page_ = mainScreen().navigateTo(MainScreenId::BATTLE);
    runAgainOn(*chests_, Event::CHANGE);
}

// Call watchSlot() first, as it sets page_.
void ChestSlotStep::pointAtSlot() {
    page_->addScaledChild(overlay());
    point("selectChest0");
}

// Before the chests are initialized an empty slot proves nothing, so the step waits for a change
// instead of ending.
void ChestSlotStep::skip() {
    chests_->initialized() ? completeImmediately() : runAgainOn(*chests_, Event::CHANGE);
}

// This happens before each onRun(), so the overlay is off the page before it is added again. On
// the first run page_ is still empty.
void ChestSlotStep::cleanUp() {
    if (page_ && hasOverlay()) page_->removeScaledChild(overlay());
    ChestStep::cleanUp();
}

void Step3::describe(Describe<Step3>& type) {
    type.base<ChestSlotStep>();
}

void Step3::onRun() {
    if (!canUnlockChest()) return skip();
    watchSlot();
    pointAtSlot();
    listen(*windows_, WindowEvent::OPENED, {this, [this](WindowEvent& event) {
                                                if (event.windowId() == &WindowId::CHEST_BOX) completeImmediately();
                                            }});
}

void Step4::describe(Describe<Step4>& type) {
    type.base<ChestStep>();
}

void Step4::onRun() {
    if (!canUnlockChest() || !windows_->isOpen(WindowId::CHEST_BOX)) return completeImmediately();
    point("selectChest0Start");
    listen(*windows_, WindowEvent::CLOSED, {this, &Step4::cancelImmediately});
    listen(*chests_, Event::CHANGE, {this, &Step4::completeImmediately});
}

void Step5::describe(Describe<Step5>& type) {
    type.base<ChestSlotStep>();
}

void Step5::onRun() {
    const bool opened = chests_->getChest(SLOT)->opened;
    const bool soon = chests_->remainingTime() <= Configuration::trainChestTime;
    if (!hasChest() || !(opened || chests_->openingPosition() == SLOT) || !soon) return skip();
    watchSlot();
    // A chest still opening is watched without a hand; the change that marks it opened runs the
    // step again, and then it points. When the slot holds no chest any more, skip() ends the step.
    if (opened) pointAtSlot();
}

}
