#include "game/view/screens/main/ui/shop/ShopCategory.h"

#include "game/managers/items/ItemManager.h"
#include "game/managers/shop/ShopManager.h"
#include "game/managers/windows/WindowsManager.h"

namespace game::view {

void ShopCategory::describe(Describe<ShopCategory>& type) {
    type.base<EventDispatcher, IInitialize>()
        .inject("shop", &ShopCategory::shop_)
        .inject("purse", &ShopCategory::purse_)
        .inject("windows", &ShopCategory::windows_);
}

void ShopCategory::initialize() {
    ui_.bind("header/title", kind_.titleKey);
    if (kind_.subTitleKey) ui_.bind("header/newCardContainer/subTitle", kind_.subTitleKey);
    tiles_ = {ui_.get<Container>("container"), [this] { return createShopCard(); }};
    shop_->addEventListener(kind_.listEvent, {this, &ShopCategory::onListChange});
    purse_->addEventListener(ItemManagerEvent::CHANGE, {this, &ShopCategory::updatePrices});
    ui_.kit().localization().addEventListener(LocalizationEvent::CHANGE, {this, &ShopCategory::rebuild});
    rebuild();
}

Ref<ShopCard> ShopCategory::createShopCard() {
    const auto tile = make<ShopCard>(ui_.kit().build(kind_.tileLayout));
    tile->addEventListener(Event::TRIGGERED, {this, &ShopCategory::onTileTriggered});
    return tile;
}

void ShopCategory::rebuild() {
    std::vector<int> ids = items();
    std::erase_if(ids, [this](int id) { return !hasRecord(id); });
    tiles_.fill(ids, [this](ShopCard& tile, int id) { show(tile, id); });
}

ShopCard* ShopCategory::tileOf(int id) const {
    const auto found = std::find_if(tiles_.begin(), tiles_.end(), [id](const auto& tile) { return tile->id == id; });
    return found == tiles_.end() ? nullptr : found->get();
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
    show(tile ? *tile : tiles_.obtain(tiles_.size()), id);
}

void ShopCategory::updatePrices() const {
    for (const Ref<ShopCard>& tile : tiles_)
        if (hasRecord(tile->id)) fillPrice(*tile);
}

void ShopCategory::onTileTriggered(Event& event) {
    if (const int id = event.data().as<ShopCard>()->id; hasRecord(id)) onSelect(id);
}

}
