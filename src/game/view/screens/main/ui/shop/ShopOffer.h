#pragma once

#include "game/modules/initialize/InitializeManager.h"
#include "game/view/kit/RowList.h"
#include "game/view/screens/main/ui/shop/Checkout.h"
#include "game/view/utils/LayoutSupport.h"

namespace game::view {

class ShopMediator;

/// One card of the offer.
class ShopOfferCard : public ListRow {
public:
    using ListRow::ListRow;

    int id() const { return id_; }
    void setId(int id) { id_ = id; }
    /// Null keeps the picture there is.
    void setIcon(const Ref<Texture>& value) const;
    /// "X3" for three copies.
    void setCount(int value) const;

private:
    int id_ = 0;
};

/// The bundle of gems and cards at the top of the shop page. It takes no room there unless an offer is running.
class ShopOffer : public EventDispatcher, public IInitialize {
public:
    static void describe(Describe<ShopOffer>& type);

    ShopOffer(Elements content, ShopMediator& shopMediator);

    /// Runs once, after injection.
    void initialize() override;

    static constexpr double CARD_GAP = 10;

    const Elements& content() const { return ui_; }
    ShopMediator& shopMediator() const { return *shopMediator_; }
    SpriteBox& container() const { return ui_.box("container"); }
    // Written by each offer, and the time by the clock.
    std::string title() const { return ui_.text("title").text(); }
    void setTitle(const std::string& text) const { ui_.setText("title", text); }
    std::string crystals() const { return ui_.text("crystals").text(); }
    void setCrystals(const std::string& text) const { ui_.setText("crystals", text); }
    std::string timeTitle() const { return ui_.text("timeTitle").text(); }
    void setTimeTitle(const std::string& text) const { ui_.setText("timeTitle", text); }
    std::string timeValue() const { return ui_.text("timeValue").text(); }
    void setTimeValue(const std::string& text) const { ui_.setText("timeValue", text); }
    std::string price() const { return ui_.text("price").text(); }
    void setPrice(const std::string& text) const { ui_.setText("price", text); }
    std::string buttonText() const { return ui_.text("button/text").text(); }
    void setButtonText(const std::string& text) const { ui_.setText("button/text", text); }

    /// The tile of that card in the row, if it has one.
    ShopOfferCard* getCard(int cardId) const;

private:
    bool isOn() const;
    /// Seconds until the offer's end time.
    double timeLeft() const;
    Checkout::Product product() const;
    Ref<ShopOfferCard> createShopCard() const;
    void update();
    void fillTexts() const;
    std::string priceText() const;
    void fillPrice() const;
    void fillCards();
    void onTick();

    Elements ui_;
    Weak<ShopMediator> shopMediator_;
    Ref<Checkout> checkout_;
    RowList<ShopOfferCard> cards_;
    std::map<int, Weak<ShopOfferCard>> byId_;
    HorizontalLayoutSupport row_{CARD_GAP, AlignLayout::CENTER, AlignLayout::TOP};
    Weak<OfferManager> offers_;
    Weak<CardRecordMap> records_;
    Weak<TimerManager> timer_;
    Weak<ISocialService> social_;
};

}
