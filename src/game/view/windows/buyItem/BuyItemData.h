#pragma once

#include "game/managers/windows/WindowData.h"

namespace game::view {

/// What the player lacks for a paid action, and that action. Its "change" makes the open window draw itself again.
class BuyItemData : public WindowData {
public:
    BuyItemData(int currency, int gemPrice, int missingGold, Listener<> action, bool leadsToShop = false)
        : itemType(currency), gems(gemPrice), golds(missingGold), callBack(std::move(action)),
          openShopState(leadsToShop) {}

    void invoke() const { callBack(); }
    void refresh() { dispatchEventWith(Event::CHANGE); }
    /// Each such event of the target refreshes this data while a window shows it.
    void refreshOn(IEventListener& target, std::string_view eventType);
    /// The window calls these as it opens and closes.
    void startRefreshing();
    void stopRefreshing();
    Ref<BuyItemData> copyAsShopState() const { return make<BuyItemData>(itemType, gems, golds, callBack, true); }
    Ref<WindowData> copy() const override { return make<BuyItemData>(itemType, gems, golds, callBack, openShopState); }

    /// The `ItemType` of the action's price.
    const int itemType;
    /// Short of gold: what the missing gold costs, and that gold. Short of gems: the whole price, and -1.
    const int gems, golds;
    const Listener<> callBack;
    /// The window only leads to the gem packs.
    const bool openShopState;

private:
    Weak<IEventListener> refreshTarget_;
    std::string refreshEvent_;
};

}
