#pragma once

#include "game/managers/Fwd.h"
#include "game/view/windows/WindowMediator.h"

namespace game::csv {
class ChestSoundCsvMap;
}

namespace game::records {
struct ChestRecord;
}

namespace game::view {

using ShopChestWindowView = WindowView;

/// Tells what a chest of the shop holds, and sells it for gems. It does not open without a known chest.
class ShopChestWindowMediator : public WindowMediator {
public:
    static void describe(Describe<ShopChestWindowMediator>& type);

private:
    void onMediate() override;
    void onOpen() override;
    void onClose() override;

    Ref<ChestRecord> chest() const;
    void fill();
    void fillContents(const ChestRecord& chest) const;
    void onBuy();

    Weak<ChestRecordMap> records_;
    Weak<ItemManager> purse_;
    Weak<ShopManager> shop_;
    Weak<ItemValidatorManager> validator_;
    Weak<ChestSoundCsvMap> sounds_;
};

}
