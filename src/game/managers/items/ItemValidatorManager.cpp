/*
 * Decides whether a paid action runs now or a purchase window opens instead. Both public methods
 * leave that choice to `runOrOffer`: a null answer means that there is nothing to open, and data
 * means that the window must be shown with it.
 */
#include "game/managers/items/ItemValidatorManager.h"

#include "game/managers/items/ItemManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/view/windows/buyItem/BuyItemData.h"

namespace game::managers {

void ItemValidatorManager::describe(Describe<ItemValidatorManager>& type) {
    type.inject("items", &ItemValidatorManager::items_).inject("windows", &ItemValidatorManager::windows_);
}

void ItemValidatorManager::validate(int itemType, int value, const Listener<>& callBack) {
    if (const Ref<BuyItemData> data = runOrOffer(itemType, value, callBack)) windows_->open(WindowId::BUY_ITEM, data);
}

void ItemValidatorManager::bindValidation(int itemType, int value, IEventListener& target, std::string_view eventType,
                                          const Listener<>& callBack) {
    if (const Ref<BuyItemData> data = runOrOffer(itemType, value, callBack)) {
        // Wired up before the window opens, so the data already follows the target's events when
        // it is handed over.
        data->refreshOn(target, eventType);
        windows_->open(WindowId::BUY_ITEM, data);
    }
}

Ref<BuyItemData> ItemValidatorManager::runOrOffer(int itemType, int value, const Listener<>& callBack) {
    // For any other item type the action does not run and no window opens.
    if (itemType != ItemType::GEM && itemType != ItemType::GOLD) return nullptr;
    const int held = items_->getItemValue(itemType);
    if (held >= value) {
        callBack();
        return nullptr;
    }
    // Priced at 500 gold with 300 held, 200 are missing, offered for 200 / 25 = 8 gems. A held
    // count may be negative, so the difference is taken in double.
    const int missing = toInt(double(value) - held);
    return itemType == ItemType::GEM ? make<BuyItemData>(itemType, value, -1, callBack, true)
                                     : make<BuyItemData>(itemType, ItemManager::goldToGems(missing), missing, callBack);
}

}
