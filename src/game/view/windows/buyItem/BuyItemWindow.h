#pragma once

#include "game/managers/Fwd.h"
#include "game/view/windows/WindowMediator.h"

namespace game::view {

class BuyItemData;

class BuyItemWindowView : public WindowView {
public:
    using WindowView::WindowView;

    /// Offers the missing gold at that price.
    void setPrice(int price, int gems, int missingGold);
    /// Offers the way to the gem packs.
    void setOpenShop();

private:
    void showMode(bool shop);
};

/// Steps in when an action costs more than the player has. It sells the missing gold and carries the action out, or it
/// leads to the gem packs and drops the action.
class BuyItemWindowMediator : public WindowMediator {
public:
    static void describe(Describe<BuyItemWindowMediator>& type);

private:
    void onMediate() override;
    void onOpen() override;
    void onClose() override;

    void fill();
    void onBuy();
    void goToShop();

    Weak<ItemManager> purse_;
    Weak<ViewContext> viewContext_;
};

}
