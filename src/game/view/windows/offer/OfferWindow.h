#pragma once

#include "game/view/screens/main/ui/shop/Checkout.h"
#include "game/view/windows/WindowMediator.h"

namespace game::view {

using OfferWindowView = WindowView;

/// Advertises the discounted gem pack. It closes itself when the offer ends, or sells something unknown.
class OfferWindowMediator : public WindowMediator {
public:
    static void describe(Describe<OfferWindowMediator>& type);

private:
    void onMediate() override;
    void onOpen() override;
    void onClose() override;

    std::optional<Checkout::Product> product() const;
    bool isRunning() const;
    bool canShow() const { return isRunning() && product(); }
    void fill();
    void setGems(int gems) const;
    void onTick();
    void onBuy();

    Weak<OfferInfoManager> offers_;
    Weak<TimerManager> timer_;
    Weak<PaidItemsRecordMap> paidItems_;
    Weak<ILogger> logger_;
    Ref<Checkout> checkout_;
};

}
