#pragma once

#include "game/managers/Fwd.h"
#include "game/view/kit/Elements.h"

namespace game::view {

class CardView;
class ShopItemType;

/// A card tile as a window's picture of a card, a chest or a pack. It takes no touches.
class InfoCard : public Object {
public:
    static void describe(Describe<InfoCard>& type);

    explicit InfoCard(Elements card);
    ~InfoCard() override;

    /// With `upgradeAvailable`, a card also shows the player's own level and copies.
    void update(int id, const ShopItemType& kind, bool upgradeAvailable);

private:
    void showCard(int id, bool withLevel);

    Ref<CardView> tile_;
    Weak<CardManager> cards_;
    Weak<CardUpgradeRecordMap> upgrades_;
    Weak<CardRecordMap> cardRecords_;
    Weak<ChestRecordMap> chestRecords_;
    Weak<GemRecordMap> gemRecords_;
    Weak<GoldRecordMap> goldRecords_;
};

}
