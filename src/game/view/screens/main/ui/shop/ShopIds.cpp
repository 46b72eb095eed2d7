/*
 * Defines the constants for the shop's sections and for the kinds of goods, and registers each
 * under its name with its type's description.
 */
#include "game/view/screens/main/ui/shop/ShopIds.h"

namespace game::view {

const ShopTabId ShopTabId::NEWS("news"), ShopTabId::CHESTS("chests"), ShopTabId::GOLD("gold"), ShopTabId::GEMS("gems");

void ShopTabId::describe(Describe<ShopTabId>& type) {
    type.base<Enum>().constant("NEWS", NEWS).constant("CHESTS", CHESTS).constant("GOLD", GOLD).constant("GEMS", GEMS);
}

// Gold and gems share their texts with the tabs above, but belong to a separate type.
const ShopItemType ShopItemType::CARD("card"), ShopItemType::CHEST("chest"), ShopItemType::GOLD("gold"),
    ShopItemType::GEMS("gems");

void ShopItemType::describe(Describe<ShopItemType>& type) {
    type.base<Enum>().constant("CARD", CARD).constant("CHEST", CHEST).constant("GOLD", GOLD).constant("GEMS", GEMS);
}

}
