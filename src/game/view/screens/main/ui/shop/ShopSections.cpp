/*
 * Fills four shop sections: daily cards, chests, gem packs and gold packs. Each class hands the
 * shared base its header texts, the shop event it belongs to and a tile layout, then overrides the
 * steps that pick the ids, check for a record, fill a tile and answer a tap. The shop manager
 * supplies the ids on offer, and the record tables supply names, icons and amounts. A tap on a
 * card, chest or gold pack opens a window, while a tap on a gem pack goes straight to the
 * checkout.
 */
#include "game/view/screens/main/ui/shop/ShopSections.h"

#include "game/managers/cards/CardManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/shop/ShopManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/records/ArenaRecord.h"
#include "game/records/CardRecord.h"
#include "game/records/ShopRecords.h"
#include "game/view/windows/shopCard/ShopCardData.h"
#include "game/view/windows/shopChest/ShopChestData.h"

namespace game::view {

namespace {

// Passed as the y position of the icon on every chest tile.
constexpr double CHEST_ICON_OFFSET = 18;
constexpr uint32_t GEM_COUNT_COLOR = 0xF47AFF;

}

void ShopNews::describe(Describe<ShopNews>& type) {
    type.base<ShopCategory>()
        .inject("records", &ShopNews::records_)
        .inject("upgrades", &ShopNews::upgrades_)
        .inject("cards", &ShopNews::cards_);
}

ShopNews::ShopNews(Elements content, ShopMediator& shopMediator)
    : ShopCategory(std::move(content), shopMediator,
                   {Texts::CARDS, Texts::CARDS_NEW_TIME, ShopEvent::CARDS_CHANGE, LayoutEmbeds::SHOP_CARD}) {}

void ShopNews::initialize() {
    ShopCategory::initialize();
    // Keeps the tiles in step with the player's own cards, whose copies and level appear in the
    // progress on each tile.
    cards_->addEventListener(Event::CHANGE, {this, &ShopNews::onCardChange});
}

void ShopNews::updateTime(std::string_view remainingTime) const {
    ui_.text("header/newCardContainer/time").setText(remainingTime);
}

std::vector<int> ShopNews::items() const {
    std::vector<int> ids;
    // Without a card list the section has no ids, and the loop below never dereferences null.
    if (!shop_->cards()) return ids;
    for (const Ref<ItemCount>& card : *shop_->cards())
        ids.push_back(card->id);
    return ids;
}

bool ShopNews::hasRecord(int id) const {
    return bool(records_->getById(id));
}

// Needs tile.id to be set already, and to name a card known to both the record table and the card
// manager, because both results are used directly.
void ShopNews::fill(ShopCard& tile) const {
    const Ref<CardRecord> record = records_->getById(tile.id);
    const Ref<Card> held = cards_->getCard(tile.id);
    const int rarity = record->cardType;
    tile.type = &ShopItemType::CARD;
    tile.setCardType(rarity);
    tile.setTitle(localize(record->name));
    // This overload writes the rarity's name in its shop colour; the call above passes the bare
    // rarity number.
    tile.setCardType(localize(CardType::getLocalizationKey(rarity)), CardType::getColorShop(rarity));
    tile.setIcon(getTexture(record->icon));
    // Copies held are set against the number the upgrade table gives for this rarity at the level
    // after the present one.
    tile.setLevel(held->count, upgrades_->getCardCount(rarity, nextLevel(held->level)));
}

void ShopNews::fillPrice(const ShopCard& tile) const {
    const int price = shop_->getPrice(tile.id);
    // The shop manager decides whether the card can be bought. Chests and gold packs compare their
    // price with the purse here instead.
    tile.setPrice(price, ItemType::GOLD, shop_->canBuy(tile.id));
}

void ShopNews::onSelect(int id) {
    windows_->open(WindowId::SHOP_CARD, make<ShopCardData>(id, ShopItemType::CARD));
}

// An event that carries a card refreshes just that card's tile, and a card that is not on offer
// has no tile and is passed over. An event without a card could concern any of them, so the whole
// section is rebuilt.
void ShopNews::onCardChange(Event& event) {
    const Ref<Card> card = event.data().as<Card>();
    if (!card) return rebuild();
    if (ShopCard* tile = tileOf(card->id)) show(*tile, card->id);
}

void ShopChests::describe(Describe<ShopChests>& type) {
    type.base<ShopCategory>().inject("records", &ShopChests::records_).inject("arenas", &ShopChests::arenas_);
}

ShopChests::ShopChests(Elements content, ShopMediator& shopMediator)
    : ShopCategory(std::move(content), shopMediator,
                   {Texts::CHEST_UP, Texts::CHEST_TEXT, ShopEvent::CHEST_CHANGE, LayoutEmbeds::SHOP_CHEST_CARD}) {}

std::vector<int> ShopChests::items() const {
    return shop_->chests();
}

bool ShopChests::hasRecord(int id) const {
    return bool(records_->getById(id));
}

void ShopChests::fill(ShopCard& tile) const {
    const Ref<ChestRecord> chest = records_->getById(tile.id);
    const std::string arena = localize(Texts::ARENA);
    tile.type = &ShopItemType::CHEST;
    tile.setIconYPosition(CHEST_ICON_OFFSET);
    // The number is the chest's own arena, so with "Arena" as the localized word, a chest of arena
    // 3 reads "Arena 3".
    tile.setTitleChest(arena + " " + std::to_string(chest->arena));
    tile.setVisibleTitle(false);
    // The chest's name goes above the icon, as the regular title is hidden.
    tile.setIconValueTop(localize(chest->name));
    tile.setVisibleIconTopValue(true);
    tile.setIcon(getTexture(chest->iconShop));
    // The chest's arena as the arena table has it, which is the same number while the table knows that arena.
    const Ref<ArenaRecord> record = arenas_->getByLevel(chest->arena);
    // An arena missing from the table falls back to the chest's number, so the text and its colour
    // can still be worked out: arena 4 without a record gives level 4.
    const int level = record ? record->level : chest->arena;
    tile.setCardType(arena + ": " + std::to_string(level), ArenaLevel::getColor(level));
}

void ShopChests::fillPrice(const ShopCard& tile) const {
    const int cost = records_->getById(tile.id)->cost;
    // Exactly enough is enough: a chest at 50 gems can be bought with 50, but not with 49.
    tile.setPrice(cost, ItemType::GEM, purse_->gems() >= cost);
}

void ShopChests::onSelect(int id) {
    windows_->open(WindowId::SHOP_CHEST, make<ShopChestData>(id));
    // The chest's id ends the sound's name, so chest 2 plays SOUND_SELECT_CHEST followed by "2". A
    // new chest id therefore asks for a new sound name.
    ui_.kit().play(Sounds::SOUND_SELECT_CHEST + std::to_string(id));
}

void ShopGems::describe(Describe<ShopGems>& type) {
    type.base<ShopCategory>().inject("records", &ShopGems::records_);
}

// The checkout is created from ui_ and not from content, which has been moved into the base by
// then. The base is built before any member, so ui_ is ready.
ShopGems::ShopGems(Elements content, ShopMediator& shopMediator)
    : ShopCategory(std::move(content), shopMediator,
                   {Texts::CRYSTAL, nullptr, ShopEvent::GEMS_CHANGE, LayoutEmbeds::SHOP_CHEST_CARD}),
      checkout_(ui_.kit().create<Checkout>()) {}

void ShopGems::initialize() {
    ShopCategory::initialize();
    // Price texts are written in fill, as this section has no fillPrice of its own, so a change of
    // prices rebuilds the tiles.
    checkout_->watchPrices({this, [this] { rebuild(); }});
}

std::vector<int> ShopGems::items() const {
    return shop_->gems();
}

bool ShopGems::hasRecord(int id) const {
    return bool(records_->getById(id));
}

void ShopGems::fill(ShopCard& tile) const {
    const Ref<GemRecord> pack = records_->getById(tile.id);
    tile.type = &ShopItemType::GEMS;
    tile.setVisibleResourceIcon(false);
    tile.setTitle(localize(pack->name));
    tile.setIcon(getTexture(pack->icon));
    tile.setProduct(checkout_->priceText(productOf(tile.id)));
    tile.setCardType(std::to_string(pack->count), GEM_COUNT_COLOR);
    tile.setIconValueBottom(std::to_string(pack->count));
    tile.setVisibleIconBottomValue(true);
}

// No window comes between the tap and the purchase, unlike in the other sections.
void ShopGems::onSelect(int id) {
    checkout_->buy(productOf(id));
    ui_.kit().play(Sounds::SOUND_SELECT_GEMS);
}

// Both the price text and the purchase are built here, so the tile and the checkout work from the
// same record. The store id comes from the record's product id, the portal id from the record's
// own id.
Checkout::Product ShopGems::productOf(int id) const {
    const Ref<GemRecord> pack = records_->getById(id);
    return {.storeId = pack->productId, .portalId = pack->id, .price = pack->price, .gems = pack->count};
}

void ShopGolds::describe(Describe<ShopGolds>& type) {
    type.base<ShopCategory>().inject("records", &ShopGolds::records_);
}

ShopGolds::ShopGolds(Elements content, ShopMediator& shopMediator)
    : ShopCategory(std::move(content), shopMediator,
                   {Texts::GOLD, nullptr, ShopEvent::GOLD_CHANGE, LayoutEmbeds::SHOP_CHEST_CARD}) {}

std::vector<int> ShopGolds::items() const {
    return shop_->golds();
}

bool ShopGolds::hasRecord(int id) const {
    return bool(records_->getById(id));
}

void ShopGolds::fill(ShopCard& tile) const {
    const Ref<GoldRecord> pack = records_->getById(tile.id);
    tile.type = &ShopItemType::GOLD;
    tile.setTitle(localize(pack->name));
    tile.setCardType("", CardType::getColorShop(-1));
    tile.setIcon(getTexture(pack->icon));
    tile.setIconValueBottom(std::to_string(pack->count));
    tile.setVisibleIconBottomValue(true);
}

void ShopGolds::fillPrice(const ShopCard& tile) const {
    const int price = records_->getById(tile.id)->price;
    tile.setPrice(price, ItemType::GEM, purse_->gems() >= price);
}

void ShopGolds::onSelect(int id) {
    // The daily cards open this same window; the item type passed along tells it that the id is a
    // gold pack's.
    windows_->open(WindowId::SHOP_CARD, make<ShopCardData>(id, ShopItemType::GOLD));
    ui_.kit().play(Sounds::SOUND_SELECT_GOLD);
}

}
