/*
 * Lets an event of another object refresh the data of an open purchase window. `refreshOn` only
 * notes the target, weakly, and the event; starting and stopping add and remove the same listener,
 * and do nothing once the target is gone.
 */
#include "game/view/windows/buyItem/BuyItemData.h"

namespace game::view {

void BuyItemData::refreshOn(IEventListener& target, std::string_view eventType) {
    refreshTarget_ = &target;
    refreshEvent_ = eventType;
}

void BuyItemData::startRefreshing() {
    if (const Ref<IEventListener> target = refreshTarget_.lock())
        target->addEventListener(refreshEvent_, {this, &BuyItemData::refresh});
}

void BuyItemData::stopRefreshing() {
    if (const Ref<IEventListener> target = refreshTarget_.lock())
        target->removeEventListener(refreshEvent_, {this, &BuyItemData::refresh});
}

}
