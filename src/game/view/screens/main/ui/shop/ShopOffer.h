#pragma once

#include "game/modules/initialize/InitializeManager.h"
#include "game/view/kit/RowList.h"
#include "game/view/screens/main/ui/shop/Checkout.h"

namespace game::view {

/// One card of the offer.
class ShopOfferCard : public ListRow {
public:
    using ListRow::ListRow;

    void update(std::string_view icon, int count) const;
};

/// The bundle of gems and cards at the top of the shop page. It takes no room there unless an offer is running.
class ShopOffer : public EventDispatcher, public IInitialize {
public:
    static void describe(Describe<ShopOffer>& type);

    explicit ShopOffer(Elements content);

    /// Runs once, after injection.
    void initialize() override;

private:
    bool isOn() const;
    Checkout::Product product() const;
    void update();
    void fillTexts() const;
    void fillCards();
    void onTick();

    Elements ui_;
    Ref<Checkout> checkout_;
    RowList<ShopOfferCard> cards_;
    Weak<OfferManager> offers_;
    Weak<CardRecordMap> records_;
    Weak<TimerManager> timer_;
};

}
