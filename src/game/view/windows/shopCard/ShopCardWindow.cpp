#include "game/view/windows/shopCard/ShopCardWindow.h"

#include "game/managers/cards/CardManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/items/ItemValidatorManager.h"
#include "game/managers/shop/ShopManager.h"
#include "game/records/CardRecord.h"
#include "game/records/ShopRecords.h"
#include "game/view/kit/PriceRow.h"
#include "game/view/notifications/NotificationManager.h"
#include "game/view/windows/info/InfoCard.h"
#include "game/view/windows/info/InfoData.h"
#include "game/view/windows/shopCard/ShopCardData.h"

namespace game::view {

void ShopCardWindowMediator::describe(Describe<ShopCardWindowMediator>& type) {
    using Self = ShopCardWindowMediator;
    type.base<WindowMediator>()
        .inject("shop", &Self::shop_)
        .inject("notifications", &Self::notifications_)
        .inject("cards", &Self::cards_)
        .inject("cardRecords", &Self::cardRecords_)
        .inject("validator", &Self::validator_)
        .inject("goldRecords", &Self::goldRecords_)
        .inject("purse", &Self::purse_)
        .inject("gold", &Self::gold_);
}

ShopCardWindowMediator::ShopCardWindowMediator() = default;
ShopCardWindowMediator::~ShopCardWindowMediator() = default;

void ShopCardWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_SHOP_CARD);
    const Elements tile = createByLayout(LayoutEmbeds::CARD);
    ui().get<Container>("card").insert(&tile.root());
    picture_ = kit_->create<InfoCard>(tile);
    ui().bind("soldOut", Texts::SOLD_OUT);
    ui().button("buyButton", {this, &ShopCardWindowMediator::onBuy});
    ui().button("infoButton", {this, &ShopCardWindowMediator::onInfo});
}

void ShopCardWindowMediator::onOpen() {
    if (!canShowItem()) return close();
    shop_->addEventListener(ShopEvent::CARDS_CHANGE, {this, &ShopCardWindowMediator::fill});
    fill();
}

void ShopCardWindowMediator::onClose() {
    shop_->removeEventListener(ShopEvent::CARDS_CHANGE, {this, &ShopCardWindowMediator::fill});
}

bool ShopCardWindowMediator::canShowItem() const {
    const auto item = data<ShopCardData>();
    if (!item) return false;
    if (item->itemType == ShopItemType::CARD) return bool(cardRecords_->getById(item->id));
    return item->itemType == ShopItemType::GOLD && goldRecords_->getById(item->id);
}

void ShopCardWindowMediator::fill() {
    if (!canShowItem()) return close();
    const auto item = data<ShopCardData>();
    const bool isCard = item->itemType == ShopItemType::CARD;
    picture_->update(item->id, item->itemType, true);
    ui().show("infoButton", isCard);
    isCard ? fillCard(item->id) : fillGold(item->id);
    ui().show("soldOut", isCard && price_ <= 0);
}

void ShopCardWindowMediator::fillCard(int cardId) {
    ui().bind("title", Texts::CARD_BUY);
    const std::string copies = std::to_string(shop_->getCountByCardId(cardId));
    ui().bindAs("subTitle", Texts::LEFT, [copies](auto& text) { return text + " " + copies; });
    setPrice(ItemType::GOLD, shop_->getPrice(cardId));
}

void ShopCardWindowMediator::fillGold(int packId) {
    const Ref<GoldRecord> pack = goldRecords_->getById(packId);
    ui().bindAs("title", Texts::BUY_GOLD_TEXT, [this, pack](auto& text) { return text + " " + localize(pack->name); });
    ui().bind("subTitle", Texts::BUY_GOLD_REG, {pack->count});
    setPrice(ItemType::GEM, pack->price);
}

void ShopCardWindowMediator::setPrice(int itemType, int price) {
    currency_ = itemType;
    price_ = price;
    const Elements button = ui().at("buyButton");
    const bool inGold = itemType == ItemType::GOLD;
    button.show({}, price > 0);
    button.show("iconGold", inGold);
    button.show("iconGem", !inGold);
    TextLabel& label = button.setPrice("title", price, purse_->getItemValue(itemType));
    centreIconAndText(button.box({}), button[inGold ? "iconGold" : "iconGem"], label);
}

void ShopCardWindowMediator::onBuy() {
    if (price_ <= 0) return notifications_->error(Texts::ENOUGH_CARDS);
    const auto item = data<ShopCardData>();
    const int currency = currency_, price = price_;
    const auto purchase = [this, item] {
        item->itemType == ShopItemType::CARD ? shop_->buyCard(item->id) : gold_->buyGold(item->id);
    };
    close();
    validator_->validate(currency, price, {this, purchase});
}

void ShopCardWindowMediator::onInfo() {
    const int cardId = data<ShopCardData>()->id;
    openFromHere(WindowId::INFO, make<InfoData>(cardId, cards_->getCard(cardId)->level, false));
}

}
