/*
 * Shows one shop item, a card or a gold pack, and sells it. Opening checks that the item can be
 * shown, listens to the shop's card changes and fills the window; each change fills it again until
 * the window closes. The mediator hands the currency and the price to the view, and onBuy reads
 * them back from there, so the price asked is the one on display. The purchase itself is a
 * callback handed to the validator.
 */
#include "game/view/windows/shopCard/ShopCardWindow.h"

#include "game/managers/cards/CardManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/items/ItemValidatorManager.h"
#include "game/managers/shop/ShopManager.h"
#include "game/records/CardRecord.h"
#include "game/records/ShopRecords.h"
#include "game/view/kit/PriceRow.h"
#include "game/view/notifications/NotificationManager.h"
#include "game/view/touch/TouchController.h"
#include "game/view/windows/info/InfoCard.h"
#include "game/view/windows/info/InfoData.h"
#include "game/view/windows/shopCard/ShopCardData.h"

namespace game::view {

void ShopCardWindowView::describe(Describe<ShopCardWindowView>& type) {
    type.base<WindowView>().constructor<Juggler&>();
}

namespace {

/// The window fills nothing for other kinds of item.
bool sells(const ShopCardData& item) {
    return item.itemType == ShopItemType::CARD || item.itemType == ShopItemType::GOLD;
}

}

void ShopCardWindowView::setContent(const Elements& layout) {
    WindowView::setContent(layout);
    const auto attach = [](DisplayObject& button) {
        return Weak<TouchController>(TouchController::attach(button, true));
    };
    buyButton_ = attach(ui()["buyButton"]);
    infoButton_ = attach(ui()["infoButton"]);
}

// A price of 0 or less hides the whole buy button. The row is centred again because a new price
// changes the width of the text.
void ShopCardWindowView::setPrice(int price) {
    price_ = price;
    ui().show("buyButton", price > 0);
    ui().setText("buyButton/title", price);
    layoutPrice();
}

void ShopCardWindowView::setPriceAvailalbe(bool available) {
    priceAvailalbe_ = available;
    ui().text("buyButton/title").setColor(available ? Elements::AFFORDABLE_COLOR : Elements::UNAFFORDABLE_COLOR);
}

// A currency other than gold shows the gem icon. The icon is part of the centred row, so the row
// is laid out again.
void ShopCardWindowView::setItemType(int itemType) {
    itemType_ = itemType;
    ui().show("buyButton/iconGold", itemType == ItemType::GOLD);
    ui().show("buyButton/iconGem", itemType != ItemType::GOLD);
    layoutPrice();
}

// Centres the icon and the price together in the 300 by 110 button. It picks the icon by
// itemType_, which therefore has to be assigned before the call.
void ShopCardWindowView::layoutPrice() const {
    const Elements button = ui().at("buyButton");
    DisplayObject& icon = button[itemType_ == ItemType::GOLD ? "iconGold" : "iconGem"];
    centreIconAndText(Point{BUTTON_BUY_WIDTH, BUTTON_BUY_HEIGHT}, icon, button.text("title"));
}

void ShopCardWindowMediator::describe(Describe<ShopCardWindowMediator>& type) {
    using Self = ShopCardWindowMediator;
    type.base<WindowMediator>()
        .inject("shop", &Self::shop_)
        .inject("notifications", &Self::notifications_)
        .inject("cards", &Self::cards_)
        .inject("validator", &Self::validator_)
        .inject("goldRecords", &Self::goldRecords_)
        .inject("purse", &Self::purse_)
        .inject("gold", &Self::gold_);
}

// Both are defined here, where InfoCard is a complete type; the header only declares it, while
// picture_ holds a Ref to it.
ShopCardWindowMediator::ShopCardWindowMediator() = default;
ShopCardWindowMediator::~ShopCardWindowMediator() = default;

void ShopCardWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_SHOP_CARD);
    picture_ = kit_->create<InfoCard>(ui().at("card"));
    constexpr std::string_view TAP = TouchControllerEvent::CLICK_WITHOUT_DRAG;
    cardView().buyButton().addEventListener(TAP, {this, &ShopCardWindowMediator::onBuy});
    cardView().infoButton().addEventListener(TAP, {this, &ShopCardWindowMediator::onInfo});
}

void ShopCardWindowMediator::onOpen() {
    // The check comes before the subscription, so a window that cannot show its item does not
    // start listening to the shop.
    if (!canShowItem()) return close();
    shop_->addEventListener(ShopEvent::CARDS_CHANGE, {this, &ShopCardWindowMediator::fill});
    fill();
}

void ShopCardWindowMediator::onClose() {
    shop_->removeEventListener(ShopEvent::CARDS_CHANGE, {this, &ShopCardWindowMediator::fill});
}

// Only gold is looked up, because fillGold reads the record without asking again. A card passes on
// its window data alone.
bool ShopCardWindowMediator::canShowItem() const {
    const auto item = data<ShopCardData>();
    if (!item) return false;
    return item->itemType != ShopItemType::GOLD || goldRecords_->getById(item->id);
}

void ShopCardWindowMediator::fill() {
    if (!canShowItem()) return close();
    const auto item = data<ShopCardData>();
    if (!sells(*item)) return;
    const bool isCard = item->itemType == ShopItemType::CARD;
    picture_->update(item->id, item->itemType, true);
    ui().show("infoButton", isCard);
    isCard ? fillCard(item->id) : fillGold(item->id);
}

void ShopCardWindowMediator::fillCard(int cardId) {
    ui().bind("title", Texts::CARD_BUY);
    const std::string copies = std::to_string(shop_->getCountByCardId(cardId));
    // The count is copied into the formatter, which may run again after this method has returned.
    // With 3 copies left it adds " 3" to the text.
    ui().bindAs("subTitle", Texts::LEFT, [copies](auto& text) { return text + " " + copies; });
    setPrice(ItemType::GOLD, shop_->getPrice(cardId));
    // For a card the shop decides whether it can be bought; for a gold pack fillGold compares the
    // price with the gems in the purse.
    cardView().setPriceAvailalbe(shop_->canBuy(cardId));
}

void ShopCardWindowMediator::fillGold(int packId) {
    const Ref<GoldRecord> pack = goldRecords_->getById(packId);
    ui().bindAs("title", Texts::BUY_GOLD_TEXT, [this, pack](auto& text) { return text + " " + localize(pack->name); });
    ui().bind("subTitle", Texts::BUY_GOLD_REG, {pack->count});
    setPrice(ItemType::GEM, pack->price);
    // An exact match is enough: a pack for 100 can be paid with 100 gems. The flag only colours
    // the price, and onBuy does not look at it.
    cardView().setPriceAvailalbe(pack->price <= purse_->gems());
}

void ShopCardWindowMediator::setPrice(int itemType, int price) {
    cardView().setItemType(itemType);
    cardView().setPrice(price);
}

void ShopCardWindowMediator::onBuy() {
    const auto item = data<ShopCardData>();
    // An unfilled window still shows the last item's price, which this one must not be bought for.
    if (!sells(*item)) return;
    // Currency and price are read before the window closes, and the callback keeps its own hold on
    // the item, so the purchase does not depend on the window's data afterwards.
    const int currency = cardView().itemType(), price = cardView().price();
    // The button is hidden at such a price; a tap that still arrives gets a notice, and the window
    // stays open.
    if (price <= 0) return notifications_->error(Texts::ENOUGH_CARDS);
    const auto purchase = [this, item] {
        item->itemType == ShopItemType::CARD ? shop_->buyCard(item->id) : gold_->buyGold(item->id);
    };
    close();
    validator_->validate(currency, price, {this, purchase});
}

void ShopCardWindowMediator::onInfo() {
    // For kinds it does not sell, fill returns before it sets whether "infoButton" shows, so the
    // kind is checked here as well.
    if (data<ShopCardData>()->itemType != ShopItemType::CARD) return;
    const int cardId = data<ShopCardData>()->id;
    openFromHere(WindowId::INFO, make<InfoData>(cardId, cards_->getCard(cardId)->level, false));
}

}
