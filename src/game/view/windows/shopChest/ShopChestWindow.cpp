/*
 * Shows what a chest of the shop holds and sells it for gems. The window data carries only an id,
 * and chest() looks the record up anew for each fill and each purchase. Opening subscribes fill to
 * the shop's chest changes and closing unsubscribes it. A purchase closes the window first, then
 * hands the cost and a callback to the validator.
 */
#include "game/view/windows/shopChest/ShopChestWindow.h"

#include "game/csv/CSVMaps.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/items/ItemValidatorManager.h"
#include "game/managers/shop/ShopManager.h"
#include "game/records/ShopRecords.h"
#include "game/view/kit/PriceRow.h"
#include "game/view/touch/TouchController.h"
#include "game/view/windows/shopChest/ShopChestData.h"

namespace game::view {

void ShopChestWindowView::describe(Describe<ShopChestWindowView>& type) {
    type.base<WindowView>().constructor<Juggler&>();
}

namespace {

// Used for the guaranteed cards and for the total alike: 12 becomes "x 12".
std::string times(int count) {
    return "x " + std::to_string(count);
}

}

void ShopChestWindowView::setContent(const Elements& layout) {
    WindowView::setContent(layout);
    buyButton_ = TouchController::attach(ui()["buyButton"], true);
}

void ShopChestWindowView::setPrice(int price) {
    price_ = price;
    const Elements button = ui().at("buyButton");
    button.setText("title", price);
    button.show("icon");
    // A chest for nothing is drawn grey, and is still bought by a tap.
    button.root().setSaturated(price != 0);
    // Comes after the price text is set, since the number of digits changes the width of the row.
    centreIconAndText(Point{BUTTON_BUY_WIDTH, BUTTON_BUY_HEIGHT}, button["icon"], button.text("title"));
}

// The flag only colours the price; the button goes on taking taps.
void ShopChestWindowView::setPriceAvailable(bool available) {
    priceAvailable_ = available;
    ui().text("buyButton/title").setColor(available ? Elements::AFFORDABLE_COLOR : Elements::UNAFFORDABLE_COLOR);
}

void ShopChestWindowView::setArenaTitle(int arena) const {
    ui().bindAs("arena", Texts::ARENA,
                [arena](const std::string& word) { return word + ": " + std::to_string(arena); });
}

// A count of 0 hides the box, though its text still becomes "x 0"; a count of 2 shows it with "x
// 2".
void ShopChestWindowView::showGuaranteed(Elements::Path rarity, int count) const {
    const Elements box = ui().at(rarity);
    box.show({}, count > 0);
    box.setText("count", times(count));
}

void ShopChestWindowMediator::describe(Describe<ShopChestWindowMediator>& type) {
    using Self = ShopChestWindowMediator;
    type.base<WindowMediator>()
        .inject("records", &Self::records_)
        .inject("purse", &Self::purse_)
        .inject("shop", &Self::shop_)
        .inject("validator", &Self::validator_)
        .inject("sounds", &Self::sounds_);
}

void ShopChestWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_SHOP_CHEST);
    chestView().buyButton().addEventListener(TouchControllerEvent::CLICK_WITHOUT_DRAG,
                                             {this, &ShopChestWindowMediator::onBuy});
}

void ShopChestWindowMediator::onOpen() {
    if (!chest()) return close();
    shop_->addEventListener(ShopEvent::CHEST_CHANGE, {this, &ShopChestWindowMediator::fill});
    fill();
}

void ShopChestWindowMediator::onClose() {
    shop_->removeEventListener(ShopEvent::CHEST_CHANGE, {this, &ShopChestWindowMediator::fill});
}

// Null stands both for missing window data and for an id that no record has, so callers need a
// single check.
Ref<ChestRecord> ShopChestWindowMediator::chest() const {
    const auto item = data<ShopChestData>();
    return item ? records_->getById(item->id) : nullptr;
}

void ShopChestWindowMediator::fill() {
    const Ref<ChestRecord> record = chest();
    if (!record) return close();
    // A chest type may have no sound. This plays on each fill, so it is heard again when the shop
    // reports a chest change while the window is open.
    if (const auto sound = sounds_->getBy(record->type)) kit_->play(sound->select);
    ShopChestWindowView& window = chestView();
    ui().bind("title", record->name);
    window.setArenaTitle(record->arena);
    window.setPrice(record->cost);
    window.setPriceAvailable(purse_->gems() >= record->cost);
    window.setGoldTitle(Texts::GOLD);
    window.setCardTitle(Texts::CARDS);
    window.setSubTitle(Texts::CONTAINS);
    window.setRareTitle(CardType::getLocalizationKey(CardType::RARE));
    window.setEpicTitle(CardType::getLocalizationKey(CardType::EPIC));
    window.setIconTexture(record->icon);
    fillContents(*record);
}

// The boxes show the minimum counts, so a minimum of 0 hides that rarity. Gold is a range: 10 and
// 20 read "10 - 20".
void ShopChestWindowMediator::fillContents(const ChestRecord& chest) const {
    ShopChestWindowView& window = chestView();
    window.setRare(chest.rareMin);
    window.setEpic(chest.epicMin);
    window.setGoldValue(formatString("{0} - {1}", chest.goldMin, chest.goldMax));
    window.setCardValue(times(chest.cardsCount));
}

void ShopChestWindowMediator::onBuy() {
    // The record is fetched before the window closes, and its id is copied into the callback, so
    // the purchase needs no window data later. Without a record the window just closes.
    const Ref<ChestRecord> record = chest();
    close();
    if (record)
        validator_->validate(ItemType::GEM, record->cost, {this, [this, id = record->id] { shop_->buyChest(id); }});
}

}
