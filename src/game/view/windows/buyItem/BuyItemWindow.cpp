/*
 * Offers to make up for gold or gems that an action lacks. `fill` draws one of two looks from the
 * purse and the window's data, a gem price or the way to the shop, and runs again at each change
 * of that data while the window is open. A tap on the button compares the purse with the price
 * anew, then carries out the action, opens the window again in its shop state, or goes to the gem
 * packs.
 */
#include "game/view/windows/buyItem/BuyItemWindow.h"

#include "game/managers/items/ItemManager.h"
#include "game/view/ViewContext.h"
#include "game/view/kit/PriceRow.h"
#include "game/view/screens/main/MainScreenId.h"
#include "game/view/screens/main/ui/shop/ShopIds.h"
#include "game/view/windows/buyItem/BuyItemData.h"

namespace game::view {

void BuyItemWindowView::describe(Describe<BuyItemWindowView>& type) {
    type.base<WindowView>().constructor<Juggler&>();
}

void BuyItemWindowView::setPrice(int price) const {
    showMode(false);
    const Elements button = ui().at("buyButton");
    button.root().setSaturated(price > 0);
    centreIconAndText(button.box({}), button["icon"], button.setText("title", price));
}

void BuyItemWindowView::setOpenShop(std::string_view key) const {
    showMode(true);
    TextLabel& label = ui().at("buyButton").bind("title", key);
    hugText(label, BUTTON_BUY_WIDTH);
    // The label has to be fitted first, since its final width places it: a label 120 wide on the
    // 300 wide button starts at 90.
    label.setX((BUTTON_BUY_WIDTH - label.width()) / 2);
}

void BuyItemWindowView::setPriceAvailable(bool available) const {
    ui().text("buyButton/title").setColor(available ? Elements::AFFORDABLE_COLOR : Elements::UNAFFORDABLE_COLOR);
}

void BuyItemWindowView::showMode(bool shop) const {
    ui().show("buyButton/icon", !shop);
}

void BuyItemWindowMediator::describe(Describe<BuyItemWindowMediator>& type) {
    type.base<WindowMediator>()
        .inject("purse", &BuyItemWindowMediator::purse_)
        .inject("viewContext", &BuyItemWindowMediator::viewContext_);
}

void BuyItemWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_BUY_GOLD);
    ui().button("buyButton", {this, &BuyItemWindowMediator::onBuy}, {.glow = true});
}

void BuyItemWindowMediator::onOpen() {
    data()->addEventListener(Event::CHANGE, {this, &BuyItemWindowMediator::fill});
    // The data listens to its target only between opening and closing, and each refresh arrives
    // through the change listener added above.
    data<BuyItemData>()->startRefreshing();
    fill();
}

void BuyItemWindowMediator::onClose() {
    data<BuyItemData>()->stopRefreshing();
    data()->removeEventListener(Event::CHANGE, {this, &BuyItemWindowMediator::fill});
}

void BuyItemWindowMediator::fill() {
    const Ref<BuyItemData> need = data<BuyItemData>();
    BuyItemWindowView& window = view<BuyItemWindowView>();
    // Too few gems alone do not lead to the shop. With 30 gems and a price of 50, missing gold
    // first shows the price, in red; only the copy with `openShopState` set, or a price in gems,
    // shows the shop. With 50 gems the price is shown in every case.
    const bool shop = purse_->gems() < need->gems && (need->openShopState || need->itemType == ItemType::GEM);
    if (shop) {
        window.setOpenShop(Texts::SHOP);
        // An earlier filling may have left this same label red.
        window.setPriceAvailable(true);
    } else {
        window.setPrice(need->gems);
        window.setPriceAvailable(purse_->gems() >= need->gems);
    }
    ui().bind("title", shop ? Texts::BUY_GEMS : Texts::BUY_GOLD);
    window.setSubTitle(shop ? Texts::MORE_GEMS : Texts::MORE_GOLD);
}

void BuyItemWindowMediator::onBuy() {
    const Ref<BuyItemData> need = data<BuyItemData>();
    // The purse is read again here, because it may have changed since the last drawing.
    if (purse_->gems() >= need->gems) {
        // The gold is bought before the action that spends it. For a price in gems `golds` is -1
        // and has no use here.
        if (need->itemType == ItemType::GOLD) purse_->buyGold(need->golds);
        need->invoke();
        close();
    } else if (!need->openShopState) {
        close();
        // `need` is an owning reference, so the data outlives the closing. The copy keeps the
        // action and the amounts and sets only the shop state.
        windowsManager_->open(WindowId::BUY_ITEM, need->copyAsShopState());
    } else {
        goToShop();
    }
}

void BuyItemWindowMediator::goToShop() {
    viewContext_->screenNavigate(MainScreenId::SHOP);
    viewContext_->shopNavigate(ShopTabId::GEMS);
    close();
}

}
