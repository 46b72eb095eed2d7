/*
 * Tells the shop card window which item to show, by an id that is read according to its kind.
 */
#pragma once

#include "game/managers/windows/WindowData.h"
#include "game/view/screens/main/ui/shop/ShopIds.h"

namespace game::view {

/// A daily card, or a gold pack.
class ShopCardData : public WindowData {
public:
    ShopCardData(int itemId, const ShopItemType& kind) : id(itemId), itemType(kind) {}

    Ref<WindowData> copy() const override { return make<ShopCardData>(id, itemType); }

    const int id;
    // A reference, so the kind must outlive this object and its copies.
    const ShopItemType& itemType;
};

}
