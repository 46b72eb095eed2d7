#include "game/view/screens/main/ui/shop/ShopSections.h"

#include "game/managers/cards/CardManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/shop/ShopManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/records/CardRecord.h"
#include "game/records/ShopRecords.h"
#include "game/view/windows/shopCard/ShopCardData.h"
#include "game/view/windows/shopChest/ShopChestData.h"

namespace game::view {

namespace {

constexpr double CHEST_ICON_OFFSET = 18;
constexpr uint32_t GEM_COUNT_COLOR = 0xF47AFF;

}

void ShopNews::describe(Describe<ShopNews>& type) {
    type.base<ShopCategory>()
        .inject("records", &ShopNews::records_)
        .inject("upgrades", &ShopNews::upgrades_)
        .inject("cards", &ShopNews::cards_);
}

ShopNews::ShopNews(Elements content)
    : ShopCategory(std::move(content),
                   {Texts::CARDS, Texts::CARDS_NEW_TIME, ShopEvent::CARDS_CHANGE, LayoutEmbeds::SHOP_CARD}) {}

void ShopNews::initialize() {
    ShopCategory::initialize();
    cards_->addEventListener(Event::CHANGE, {this, &ShopNews::onCardChange});
}

void ShopNews::updateTime(std::string_view remainingTime) const {
    ui_.text("header/newCardContainer/time").setText(remainingTime);
}

std::vector<int> ShopNews::items() const {
    std::vector<int> ids;
    for (const Ref<ItemCount>& card : shop_->cards())
        ids.push_back(card->id);
    return ids;
}

bool ShopNews::hasRecord(int id) const {
    return bool(records_->getById(id));
}

void ShopNews::fill(const ShopCard& tile) const {
    const Ref<CardRecord> record = records_->getById(tile.id);
    const Ref<Card> held = cards_->getCard(tile.id);
    const int rarity = record->cardType;
    tile.setRarity(rarity);
    tile.ui().setText("title", localize(record->name));
    tile.setCardType(localize(CardType::getLocalizationKey(rarity)), CardType::getColorShop(rarity));
    tile.ui().setTexture("icon", record->icon);
    tile.setLevel(held->count, upgrades_->getCardCount(rarity, nextLevel(held->level)));
}

void ShopNews::fillPrice(const ShopCard& tile) const {
    const int price = shop_->getPrice(tile.id);
    tile.setPrice(price, ItemType::GOLD, shop_->canBuy(tile.id));
    tile.ui().bind("soldOut", Texts::SOLD_OUT).setVisible(price <= 0);
}

void ShopNews::onSelect(int id) {
    windows_->open(WindowId::SHOP_CARD, make<ShopCardData>(id, ShopItemType::CARD));
}

void ShopNews::onCardChange(Event& event) {
    const Ref<Card> card = event.data().as<Card>();
    if (!card) return rebuild();
    if (ShopCard* tile = tileOf(card->id)) show(*tile, card->id);
}

void ShopChests::describe(Describe<ShopChests>& type) {
    type.base<ShopCategory>().inject("records", &ShopChests::records_);
}

ShopChests::ShopChests(Elements content)
    : ShopCategory(std::move(content),
                   {Texts::CHEST_UP, Texts::CHEST_TEXT, ShopEvent::CHEST_CHANGE, LayoutEmbeds::SHOP_CHEST_CARD}) {}

std::vector<int> ShopChests::items() const {
    return shop_->chests();
}

bool ShopChests::hasRecord(int id) const {
    return bool(records_->getById(id));
}

void ShopChests::fill(const ShopCard& tile) const {
    const Ref<ChestRecord> chest = records_->getById(tile.id);
    const std::string arena = localize(Texts::ARENA), level = std::to_string(chest->arena);
    tile.ui().show("title", false);
    tile.ui().setText("titleChest", arena + " " + level);
    tile.setCardType(arena + ": " + level, ArenaLevel::getColor(chest->arena));
    tile.setIconValueTop(localize(chest->name));
    tile.setIconYPosition(CHEST_ICON_OFFSET);
    tile.ui().setTexture("icon", chest->iconShop);
}

void ShopChests::fillPrice(const ShopCard& tile) const {
    const int cost = records_->getById(tile.id)->cost;
    tile.setPrice(cost, ItemType::GEM, purse_->gems() >= cost);
}

void ShopChests::onSelect(int id) {
    windows_->open(WindowId::SHOP_CHEST, make<ShopChestData>(id));
    ui_.kit().play(Sounds::SOUND_SELECT_CHEST + std::to_string(id));
}

void ShopGems::describe(Describe<ShopGems>& type) {
    type.base<ShopCategory>().inject("records", &ShopGems::records_);
}

ShopGems::ShopGems(Elements content)
    : ShopCategory(std::move(content),
                   {Texts::CRYSTAL, nullptr, ShopEvent::GEMS_CHANGE, LayoutEmbeds::SHOP_CHEST_CARD}),
      checkout_(ui_.kit().create<Checkout>()) {}

void ShopGems::initialize() {
    ShopCategory::initialize();
    checkout_->watchPrices({this, [this] { rebuild(); }});
}

std::vector<int> ShopGems::items() const {
    return shop_->gems();
}

bool ShopGems::hasRecord(int id) const {
    return bool(records_->getById(id));
}

void ShopGems::fill(const ShopCard& tile) const {
    const Ref<GemRecord> pack = records_->getById(tile.id);
    tile.ui().setText("title", localize(pack->name));
    tile.ui().setTexture("icon", pack->icon);
    tile.setCardType(std::to_string(pack->count), GEM_COUNT_COLOR);
    tile.setIconValueBottom(pack->count);
    tile.setProduct(checkout_->priceText(productOf(tile.id)));
}

void ShopGems::onSelect(int id) {
    checkout_->buy(productOf(id));
    ui_.kit().play(Sounds::SOUND_SELECT_GEMS);
}

Checkout::Product ShopGems::productOf(int id) const {
    const Ref<GemRecord> pack = records_->getById(id);
    return {.storeId = pack->productId, .portalId = pack->id, .price = pack->price, .gems = pack->count};
}

void ShopGolds::describe(Describe<ShopGolds>& type) {
    type.base<ShopCategory>().inject("records", &ShopGolds::records_);
}

ShopGolds::ShopGolds(Elements content)
    : ShopCategory(std::move(content), {Texts::GOLD, nullptr, ShopEvent::GOLD_CHANGE, LayoutEmbeds::SHOP_CHEST_CARD}) {}

std::vector<int> ShopGolds::items() const {
    return shop_->golds();
}

bool ShopGolds::hasRecord(int id) const {
    return bool(records_->getById(id));
}

void ShopGolds::fill(const ShopCard& tile) const {
    const Ref<GoldRecord> pack = records_->getById(tile.id);
    tile.ui().setText("title", localize(pack->name));
    tile.ui().setTexture("icon", pack->icon);
    tile.setIconValueBottom(pack->count);
}

void ShopGolds::fillPrice(const ShopCard& tile) const {
    const int price = records_->getById(tile.id)->price;
    tile.setPrice(price, ItemType::GEM, purse_->gems() >= price);
}

void ShopGolds::onSelect(int id) {
    windows_->open(WindowId::SHOP_CARD, make<ShopCardData>(id, ShopItemType::GOLD));
    ui_.kit().play(Sounds::SOUND_SELECT_GOLD);
}

}
