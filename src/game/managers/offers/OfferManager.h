#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/ShopPayloads.h"

namespace game::managers {

/// The special offer at the top of the shop. Dispatches "change". Without an offer its numbers are -1.
class OfferManager : public EventDispatcher {
public:
    static void describe(Describe<OfferManager>& type);

    const Ref<Offer>& offer() const { return offer_; }
    void setOffer(Offer* offer);

    RecordList<ItemCount> cards() const { return offer_ ? offer_->cards : RecordList<ItemCount>(); }
    int crystals() const { return offer_ ? offer_->crystals : -1; }
    int price() const { return offer_ ? offer_->price : -1; }
    int productId() const { return offer_ ? offer_->productId : -1; }
    /// When it ends, by the `TimerManager`'s clock.
    double time() const { return finishTime_; }
    /// Seconds; 0 when it has ended or there is none.
    double remainingTime() const;

private:
    Weak<TimerManager> timer_;
    Ref<Offer> offer_;
    double finishTime_ = -1;
};

}
