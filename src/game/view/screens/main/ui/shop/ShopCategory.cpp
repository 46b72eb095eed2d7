/*
 * Keeps the tiles of one shop section in step with the shop's list, the purse and the language. A
 * derived section says which ids are on sale, fills a tile and handles its tap; this class decides
 * when that happens. A change of list or language rebuilds the lot, a change of one item touches
 * its tile alone, and a change of the purse rewrites just the prices. A map from id to tile serves
 * the single updates.
 */
#include "game/view/screens/main/ui/shop/ShopCategory.h"

#include "game/managers/items/ItemManager.h"
#include "game/managers/shop/ShopManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/view/screens/main/ui/shop/ShopMediator.h"
#include "stage/controls/LayoutPanel.h"

namespace game::view {

void ShopCategory::describe(Describe<ShopCategory>& type) {
    type.base<EventDispatcher, IInitialize>()
        .inject("shop", &ShopCategory::shop_)
        .inject("purse", &ShopCategory::purse_)
        .inject("windows", &ShopCategory::windows_);
}

void ShopCategory::initialize() {
    ui_.bind("header/title", kind_.titleKey);
    // The subtitle has its own callback because a text of another length shifts what shares its
    // row, which then has to be laid out again.
    if (kind_.subTitleKey)
        ui_.kit().localization().bind(ui_.text(SUB_TITLE), kind_.subTitleKey, {}, {}, {},
                                      [this](Object& instance, const std::string& value, std::string_view property) {
                                          validateTitle(instance, value, property);
                                      });
    // Must stand before the listeners and the first rebuild, which all work on these tiles.
    tiles_ = {container(), [this] { return createShopCard(); }};
    shop_->addEventListener(kind_.listEvent, {this, &ShopCategory::onListChange});
    purse_->addEventListener(ItemManagerEvent::CHANGE, {this, &ShopCategory::updatePrices});
    ui_.kit().localization().addEventListener(LocalizationEvent::CHANGE, {this, &ShopCategory::rebuild});
    rebuild();
}

LayoutPanel& ShopCategory::container() const {
    return ui_.get<LayoutPanel>("container");
}

Elements ShopCategory::createByLayout(const LayoutReference& layout) const {
    return shopMediator_->createByLayout(layout);
}

void ShopCategory::validateTitle(Object&, const std::string&, std::string_view) const {
    auto& row = ui_.get<LayoutPanel>(TITLE_ROW);
    row.invalidate();
    row.validate();
}

Ref<ShopCard> ShopCategory::createShopCard() {
    const auto tile = make<ShopCard>(createByLayout(kind_.tileLayout));
    tile->addEventListener(Event::TRIGGERED, {this, &ShopCategory::onTileTriggered});
    return tile;
}

void ShopCategory::rebuild() {
    std::vector<int> ids = items();
    // Ids without a record are dropped here, so no tile is made for them and the callback below
    // can fill each one it gets.
    std::erase_if(ids, [this](int id) { return !hasRecord(id); });
    // Cleared first, or `tileOf` could still find a tile under an id that is no longer on sale.
    byId_.clear();
    tiles_.fill(ids, [this](ShopCard& tile, int id) {
        show(tile, id);
        byId_[id] = &tile;
    });
    container().invalidate();
}

ShopCard* ShopCategory::tileOf(int id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second.get();
}

void ShopCategory::show(ShopCard& tile, int id) const {
    if (!hasRecord(id)) return;
    tile.id = id;
    fill(tile);
    fillPrice(tile);
}

void ShopCategory::onListChange(Event& event) {
    const auto& change = cast<ShopEvent>(event);
    change.changeOne() ? updateOne(change.id()) : rebuild();
}

void ShopCategory::updateOne(int id) {
    if (!hasRecord(id)) return;
    ShopCard* tile = tileOf(id);
    // An item not shown so far gets a new tile after the last one, whatever its place in
    // `items()`; the next full rebuild puts it in order.
    if (!tile) byId_[id] = tile = &tiles_.obtain(tiles_.size());
    show(*tile, id);
    container().invalidate();
}

void ShopCategory::updatePrices() const {
    // The tile's id is checked again, since its record may have gone after the tile was filled.
    for (const Ref<ShopCard>& tile : tiles_)
        if (hasRecord(tile->id)) fillPrice(*tile);
}

void ShopCategory::onTileTriggered(Event& event) {
    // The event carries the tile itself, whose id names the item tapped at this moment, even if
    // the tile has been filled anew since it was made.
    if (const int id = event.data().as<ShopCard>()->id; hasRecord(id)) onSelect(id);
}

}
