/*
 * Keeps the current timed offer and picks the moment for its pop-up. Outside training, `setOffer`
 * tries to open it at once. During training it listens for progress and for the tutorial's end,
 * after which screen changes are watched until the player returns to the main screen.
 */
#include "game/managers/offers/OfferInfoManager.h"

#include "game/managers/screens/ScreenManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/managers/tutorial/TutorialManager.h"
#include "game/managers/user/UserManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/view/ViewContext.h"

namespace game::managers {

void OfferInfoManager::describe(Describe<OfferInfoManager>& type) {
    type.base<EventDispatcher>()
        .inject("windows", &OfferInfoManager::windows_)
        .inject("user", &OfferInfoManager::user_)
        .inject("tutorial", &OfferInfoManager::tutorial_)
        .inject("screens", &OfferInfoManager::screens_)
        .inject("viewContext", &OfferInfoManager::viewContext_)
        .inject("timer", &OfferInfoManager::timer_);
}

void OfferInfoManager::setOffer(OfferInfo* offer) {
    offer_ = offer;
    // The duration becomes a fixed end on the timer's clock, so the remaining time needs no
    // ticking here. Clearing the offer leaves the old end in place, which is why `openPopup` tests
    // `offer_` first.
    if (offer) finishTime_ = timer_->time() + offer->timeLeft;
    if (user_->trainingMode()) {
        tutorial_->addEventListener(Event::COMPLETE, {this, &OfferInfoManager::onTutorialComplete});
        user_->addEventListener(UserEvent::TRAINING_PROGRESS, {this, &OfferInfoManager::openPopup});
    } else if (offer_) {
        openPopup();
    }
    dispatchEventWith(Event::CHANGE);
}

double OfferInfoManager::remainingTime() const {
    return timer_->timeUntil(finishTime_);
}

void OfferInfoManager::openPopup() {
    // These conditions are checked anew on every call, so listeners may call this early or
    // repeatedly. A NaN remaining time fails the comparison too.
    if (offer_ && remainingTime() > 0 && !user_->trainingMode() && viewContext_->initialized())
        windows_->open(WindowId::OFFER_POPUP);
}

// The tutorial ends with an upgrade. The pop-up waits until the player has come back from it.
void OfferInfoManager::onTutorialComplete() {
    screens_->addEventListener(ScreenEvent::CHANGE, {this, &OfferInfoManager::onScreenChange});
}

void OfferInfoManager::onScreenChange() {
    const auto screen = screens_->activeScreenID();
    // `sawOpenCard_` takes the current screen, and the test uses the previous one. OPEN_CARD then
    // MAIN passes on the second change; OPEN_CARD, another screen, then MAIN does not.
    if (!std::exchange(sawOpenCard_, screen == ScreenId::OPEN_CARD) || screen != ScreenId::MAIN) return;
    // Removed first, so that later visits to the main screen do not bring the pop-up back.
    screens_->removeEventListener(ScreenEvent::CHANGE, {this, &OfferInfoManager::onScreenChange});
    openPopup();
}

}
