#pragma once

#include "game/managers/Fwd.h"
#include "game/view/windows/WindowMediator.h"

namespace game::view {

class InfoCard;
class NotificationManager;

using ShopCardWindowView = WindowView;

/// Sells one copy of a daily card for gold, or a gold pack for gems. It does not open without such an item.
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
    void onBuy();
    void onInfo();

    Weak<ShopManager> shop_;
    Weak<NotificationManager> notifications_;
    Weak<CardManager> cards_;
    Weak<CardRecordMap> cardRecords_;
    Weak<ItemValidatorManager> validator_;
    Weak<GoldRecordMap> goldRecords_;
    Weak<ItemManager> purse_;
    Weak<GoldManager> gold_;
    Ref<InfoCard> picture_;
    int currency_ = 0, price_ = 0;
};

}
