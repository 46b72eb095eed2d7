#pragma once

#include "common/system/Enum.h"
#include "game/Prelude.h"

namespace game::view {

/// The sections of the shop page that can be scrolled to.
class ShopTabId : public common::system::Enum {
public:
    static void describe(Describe<ShopTabId>& type);

    static const ShopTabId NEWS, CHESTS, GOLD, GEMS;

private:
    explicit ShopTabId(const char* text) : Enum(text) {}
};

/// What a tile of the shop, or a window that sells, stands for.
class ShopItemType : public common::system::Enum {
public:
    static void describe(Describe<ShopItemType>& type);

    static const ShopItemType CARD, CHEST, GOLD, GEMS;

private:
    explicit ShopItemType(const char* text) : Enum(text) {}
};

}
