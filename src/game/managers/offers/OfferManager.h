#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/ShopPayloads.h"

namespace game::managers {

/// The special offer at the top of the shop. Dispatches "change". Without an offer its numbers are -1.
class OfferManager : public EventDispatcher {
public:
    static void describe(Describe<OfferManager>& type);

    void setOffer(Offer* offer);
    const Ref<Offer>& offer() const { return offer_; }

    std::optional<RecordList<ItemCount>> cards() const;
    int crystals() const { return offer_ ? offer_->crystals : -1; }
    int price() const { return offer_ ? offer_->price : -1; }
    int productId() const { return offer_ ? offer_->productId : -1; }
    /// When it ends, by the `TimerManager`'s clock: the seconds it lasts are taken from the time it arrived.
    double time() const { return finishTime_; }

private:
    Weak<TimerManager> timer_;
    Ref<Offer> offer_;
    double finishTime_ = -1;
};

}
