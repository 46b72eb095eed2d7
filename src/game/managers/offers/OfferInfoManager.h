#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/ShopPayloads.h"

namespace game::managers {

/// The timed offer, and when its pop-up opens: at once, but never before the views exist or the training is over.
/// Dispatches "change". Without an offer its numbers are -1.
class OfferInfoManager : public EventDispatcher {
public:
    static void describe(Describe<OfferInfoManager>& type);

    void setOffer(OfferInfo* offer);
    /// Seconds; NaN before the first offer.
    double remainingTime() const;
    const Ref<OfferInfo>& offer() const { return offer_; }

    /// As it arrived; `remainingTime` counts down.
    int timeLeft() const { return offer_ ? offer_->timeLeft : -1; }
    int id() const { return offer_ ? offer_->id : -1; }
    int economy() const { return offer_ ? offer_->economy : -1; }

    /// Does nothing when this is not the time for it.
    void openPopup();

private:
    void onTutorialComplete();
    void onScreenChange();

    Weak<WindowsManager> windows_;
    Weak<UserManager> user_;
    Weak<TutorialManager> tutorial_;
    Weak<ScreenManager> screens_;
    Weak<ViewContext> viewContext_;
    Weak<TimerManager> timer_;
    Ref<OfferInfo> offer_;
    double finishTime_ = NaN;
    bool sawOpenCard_ = false;
};

}
