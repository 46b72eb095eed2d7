#pragma once

#include "game/managers/Fwd.h"
#include "game/records/Codes.h"

namespace game::view {
class BuyItemData;
}

namespace game::managers {

/// The one gate of every paid action:
///
///     validator_->validate(ItemType::GOLD, price, {this, [this, id] { cards_->upgradeCard(id); }});
class ItemValidatorManager : public Object {
public:
    static void describe(Describe<ItemValidatorManager>& type);

    /// Runs the action at once when the player holds the price, and otherwise opens the window that sells what is
    /// missing. Gold bought there leads on to the action, provided that its owner still lives; gems do not.
    /// Paying is the action's own business.
    void validate(int itemType, int value, const Listener<>& callBack);
    /// The same, and while the window shows, it is refreshed on each such event of the target.
    void bindValidation(int itemType, int value, IEventListener& target, std::string_view eventType,
                        const Listener<>& callBack);

private:
    /// Runs the action when it is covered, and otherwise answers what the window is to offer.
    Ref<BuyItemData> runOrOffer(int itemType, int value, const Listener<>& callBack);

    Weak<ItemManager> items_;
    Weak<WindowsManager> windows_;
};

}
