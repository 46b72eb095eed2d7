#pragma once

#include "game/view/screens/main/ui/shop/Checkout.h"
#include "game/view/windows/WindowMediator.h"

namespace game::view {

/// The header with its countdown, the gems with their icon, the saving, and the buy button with the price.
class OfferWindowView : public WindowView {
public:
    static void describe(Describe<OfferWindowView>& type);

    /// Between the end of the centred number and the gem icon.
    static constexpr double ICON_GAP = 10;

    using WindowView::WindowView;

    void setContent(const Elements& layout) override;

    DisplayObject& closeButton() const { return ui()["closeButton"]; }
    DisplayObject& buyButton() const { return ui()["buyButton"]; }
    TouchController& buyController() const { return *buyController_; }
    // The fields that take bound texts.
    TextLabel& headerTitle() const { return ui().text("header/title"); }
    TextLabel& description() const { return ui().text("description/text"); }
    TextLabel& buyLabel() const { return ui().text("buyButton/buyLabel"); }

    void setTimerText(const std::string& text) const { ui().setText("header/timer", text); }
    /// The gems, with the icon moved to just after the number.
    void setPriceText(int gems) const;
    void setBuyButtonPrice(const std::string& price) const { ui().setText("buyButton/valueLabel", price); }

private:
    Weak<TouchController> buyController_;
};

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
    /// Empty while the store has not told its prices. The window is filled again when it tells them, and not at its
    /// later passes.
    std::string priceText(const Checkout::Product& pack);
    OfferWindowView& offerView() const { return view<OfferWindowView>(); }
    void onTick();
    void onBuy();

    Weak<OfferInfoManager> offers_;
    Weak<TimerManager> timer_;
    Weak<PaidItemsRecordMap> paidItems_;
    Weak<ILogger> logger_;
    Ref<Checkout> checkout_;
};

}
