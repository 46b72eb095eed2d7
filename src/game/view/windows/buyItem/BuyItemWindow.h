#pragma once

#include "game/managers/Fwd.h"
#include "game/view/windows/WindowMediator.h"

namespace game::view {

class BuyItemData;

class BuyItemWindowView : public WindowView {
public:
    static void describe(Describe<BuyItemWindowView>& type);

    static constexpr double BUTTON_BUY_WIDTH = 300, BUTTON_BUY_HEIGHT = 110;

    using WindowView::WindowView;

    /// The gems that the missing gold costs, beside their icon; 0 gives the button its grey look.
    void setPrice(int price) const;
    /// The way to the gem packs: the text of the key alone.
    void setOpenShop(std::string_view key) const;
    /// White when the gems held reach the price, red when not.
    void setPriceAvailable(bool available) const;
    void setSubTitle(std::string_view key) const { ui().bind("subTitle", key); }

    DisplayObject& buyButton() const { return ui()["buyButton"]; }

private:
    void showMode(bool shop) const;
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
