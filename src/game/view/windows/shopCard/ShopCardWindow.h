#pragma once

#include "game/managers/Fwd.h"
#include "game/records/Codes.h"
#include "game/view/windows/WindowMediator.h"

namespace game::view {

class InfoCard;
class NotificationManager;

/// The item's picture and words, and a buy button with the price in the currency that pays it.
class ShopCardWindowView : public WindowView {
public:
    static void describe(Describe<ShopCardWindowView>& type);

    /// The room that the price row is centred in.
    static constexpr double BUTTON_BUY_WIDTH = 300, BUTTON_BUY_HEIGHT = 110;

    using WindowView::WindowView;

    void setContent(const Elements& layout) override;

    int price() const { return price_; }
    void setPrice(int price);
    bool priceAvailalbe() const { return priceAvailalbe_; }
    /// White for a price the player can pay, red for one beyond the purse.
    void setPriceAvailalbe(bool available);
    /// The paying currency: an item id, gems or gold.
    int itemType() const { return itemType_; }
    void setItemType(int itemType);
    TextLabel& subTitle() const { return ui().text("subTitle"); }
    TouchController& buyButton() const { return *buyButton_; }
    TouchController& infoButton() const { return *infoButton_; }

private:
    void layoutPrice() const;

    Weak<TouchController> buyButton_, infoButton_;
    int price_ = 0, itemType_ = ItemType::GOLD;
    bool priceAvailalbe_ = false;
};

/// Sells one copy of a daily card for gold, or a gold pack for gems. Without window data, or for a gold pack
/// that no record has, it closes again; other item kinds it leaves unfilled.
class ShopCardWindowMediator : public WindowMediator {
public:
    static void describe(Describe<ShopCardWindowMediator>& type);

    ShopCardWindowMediator();
    ~ShopCardWindowMediator() override;

private:
    void onMediate() override;
    void onOpen() override;
    void onClose() override;

    bool canShowItem() const;
    void fill();
    void fillCard(int cardId);
    void fillGold(int packId);
    void setPrice(int itemType, int price);
    ShopCardWindowView& cardView() const { return view<ShopCardWindowView>(); }
    void onBuy();
    void onInfo();

    Weak<ShopManager> shop_;
    Weak<NotificationManager> notifications_;
    Weak<CardManager> cards_;
    Weak<ItemValidatorManager> validator_;
    Weak<GoldRecordMap> goldRecords_;
    Weak<ItemManager> purse_;
    Weak<GoldManager> gold_;
    Ref<InfoCard> picture_;
};

}
