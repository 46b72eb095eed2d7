#include "game/view/windows/shopChest/ShopChestWindow.h"

#include "game/csv/CSVMaps.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/items/ItemValidatorManager.h"
#include "game/managers/shop/ShopManager.h"
#include "game/records/ShopRecords.h"
#include "game/view/kit/PriceRow.h"
#include "game/view/windows/shopChest/ShopChestData.h"

namespace game::view {

namespace {

std::string times(int count) {
    return "x " + std::to_string(count);
}

void showPromise(const Elements& box, int cards) {
    box.show({}, cards > 0);
    box.root().setIncludeInLayout(cards > 0);
    box.setText("count", times(cards));
}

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
    ui().bind("goldTitle", Texts::GOLD);
    ui().bind("cardTitle", Texts::CARDS);
    ui().bind("subTitle", Texts::CONTAINS);
    ui().bind("promises/rare/title", CardType::getLocalizationKey(CardType::RARE));
    ui().bind("promises/epic/title", CardType::getLocalizationKey(CardType::EPIC));
    ui().button("buyButton", {this, &ShopChestWindowMediator::onBuy});
}

void ShopChestWindowMediator::onOpen() {
    if (!chest()) return close();
    shop_->addEventListener(ShopEvent::CHEST_CHANGE, {this, &ShopChestWindowMediator::fill});
    fill();
}

void ShopChestWindowMediator::onClose() {
    shop_->removeEventListener(ShopEvent::CHEST_CHANGE, {this, &ShopChestWindowMediator::fill});
}

Ref<ChestRecord> ShopChestWindowMediator::chest() const {
    const auto item = data<ShopChestData>();
    return item ? records_->getById(item->id) : nullptr;
}

void ShopChestWindowMediator::fill() {
    const Ref<ChestRecord> record = chest();
    if (!record) return close();
    if (const auto sound = sounds_->getBy(record->type)) kit_->play(sound->select);
    ui().bind("title", record->name);
    ui().bindAs("arena", Texts::ARENA,
                [level = record->arena](auto& word) { return word + ": " + std::to_string(level); });
    ui().setTexture("chest/icon", record->icon);
    fillContents(*record);

    const Elements button = ui().at("buyButton");
    button.root().setSaturated(record->cost != 0);
    centreIconAndText(button.box({}), button["icon"], button.setPrice("title", record->cost, purse_->gems()));
}

void ShopChestWindowMediator::fillContents(const ChestRecord& chest) const {
    ui().setText("goldValue", formatString("{0} - {1}", chest.goldMin, chest.goldMax));
    ui().setText("cardValue", times(chest.cardsCount));
    showPromise(ui().at("promises/rare"), chest.rareMin);
    showPromise(ui().at("promises/epic"), chest.epicMin);
}

void ShopChestWindowMediator::onBuy() {
    const Ref<ChestRecord> record = chest();
    close();
    if (record)
        validator_->validate(ItemType::GEM, record->cost, {this, [this, id = record->id] { shop_->buyChest(id); }});
}

}
