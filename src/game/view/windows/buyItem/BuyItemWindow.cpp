#include "game/view/windows/buyItem/BuyItemWindow.h"

#include "game/managers/items/ItemManager.h"
#include "game/view/ViewContext.h"
#include "game/view/kit/PriceRow.h"
#include "game/view/screens/main/MainScreenId.h"
#include "game/view/screens/main/ui/shop/ShopIds.h"
#include "game/view/windows/buyItem/BuyItemData.h"

namespace game::view {

void BuyItemWindowView::setPrice(int price, int gems, int missingGold) {
    showMode(false);
    const Elements button = ui().at("buyButton");
    button.root().setSaturated(price > 0);
    centreIconAndText(button.box({}), button["icon"], button.setPrice("title", price, gems));
    ui().show("amount", missingGold > 0);
    ui().setText("amount/value", missingGold);
}

void BuyItemWindowView::setOpenShop() {
    showMode(true);
    const Elements button = ui().at("buyButton");
    button.root().setSaturated(true);
    TextLabel& label = button.setText("title", ui().kit().localize(Texts::SHOP));
    label.setColor(Elements::AFFORDABLE_COLOR);
    const double width = button.box({}).contentWidth();
    hugText(label, width);
    label.setX((width - label.width()) / 2);
    ui().show("amount", false);
}

void BuyItemWindowView::showMode(bool shop) {
    ui().bind("title", shop ? Texts::BUY_GEMS : Texts::BUY_GOLD);
    ui().bind("subTitle", shop ? Texts::MORE_GEMS : Texts::MORE_GOLD);
    ui().show("buyButton/icon", !shop);
    ui().show("gems", shop);
    ui().show("gold", !shop);
}

void BuyItemWindowMediator::describe(Describe<BuyItemWindowMediator>& type) {
    type.base<WindowMediator>()
        .inject("purse", &BuyItemWindowMediator::purse_)
        .inject("viewContext", &BuyItemWindowMediator::viewContext_);
}

void BuyItemWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_BUY_GOLD);
    ui().button("buyButton", {this, &BuyItemWindowMediator::onBuy});
}

void BuyItemWindowMediator::onOpen() {
    if (!data<BuyItemData>()) return close();
    data()->addEventListener(Event::CHANGE, {this, &BuyItemWindowMediator::fill});
    // What a tap does depends on the gems, so the button must never be behind them.
    purse_->addEventListener(ItemManagerEvent::CHANGE, {this, &BuyItemWindowMediator::fill});
    fill();
}

void BuyItemWindowMediator::onClose() {
    data()->removeEventListener(Event::CHANGE, {this, &BuyItemWindowMediator::fill});
    purse_->removeEventListener(ItemManagerEvent::CHANGE, {this, &BuyItemWindowMediator::fill});
}

void BuyItemWindowMediator::fill() {
    const Ref<BuyItemData> need = data<BuyItemData>();
    if (purse_->gems() < need->gems && (need->openShopState || need->itemType == ItemType::GEM))
        view<BuyItemWindowView>().setOpenShop();
    else
        view<BuyItemWindowView>().setPrice(need->gems, purse_->gems(), need->golds);
}

void BuyItemWindowMediator::onBuy() {
    const Ref<BuyItemData> need = data<BuyItemData>();
    if (purse_->gems() >= need->gems) {
        if (need->itemType == ItemType::GOLD) purse_->buyGold(need->golds);
        need->invoke();
        close();
    } else if (!need->openShopState) {
        close();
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
