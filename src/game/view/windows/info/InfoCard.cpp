/*
 * Fills one card tile with the picture that an id and a kind select. Each update resets the tile,
 * then picks the record map by kind. A card goes on to showCard, which adds its type and cost and,
 * on request, the player's own level and copies. The record maps and managers are injected, so
 * they must be in place before the first update.
 */
#include "game/view/windows/info/InfoCard.h"

#include "game/managers/cards/CardManager.h"
#include "game/records/CardRecord.h"
#include "game/records/ShopRecords.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/main/ui/deck/CardView.h"
#include "game/view/screens/main/ui/shop/ShopIds.h"

namespace game::view {

void InfoCard::describe(Describe<InfoCard>& type) {
    type.base<Object>()
        .inject("cards", &InfoCard::cards_)
        .inject("upgrades", &InfoCard::upgrades_)
        .inject("cardRecords", &InfoCard::cardRecords_)
        .inject("chestRecords", &InfoCard::chestRecords_)
        .inject("gemRecords", &InfoCard::gemRecords_)
        .inject("goldRecords", &InfoCard::goldRecords_);
}

InfoCard::InfoCard(Elements card) : tile_(make<CardView>(card, card.kit().juggler(), card.kit().localization())) {
    tile_->view().setTouchable(false);
}

InfoCard::~InfoCard() = default;

void InfoCard::update(int id, const ShopItemType& kind, bool upgradeAvailable) {
    // The generic parameter lets one lambda serve the chest, gem and gold maps, whose types
    // differ. A missing record is not dereferenced.
    const auto pictureIn = [&](const auto& records) {
        const auto record = records->getById(id);
        return tile_->ui().kit().texture(record ? record->icon : "");
    };
    // The same tile serves every call and no branch sets all of its parts, so the reset comes
    // before the choice of branch.
    tile_->setDefault();
    if (kind == ShopItemType::CARD)
        showCard(id, upgradeAvailable);
    else if (kind == ShopItemType::CHEST)
        tile_->setIcon(pictureIn(chestRecords_));
    else if (kind == ShopItemType::GEMS)
        tile_->setIcon(pictureIn(gemRecords_));
    else
        tile_->setIconGold(pictureIn(goldRecords_));
}

void InfoCard::showCard(int id, bool withLevel) {
    const Ref<CardRecord> record = cardRecords_->getById(id);
    if (!record) return;
    tile_->setCardType(record->cardType);
    tile_->setIcon(tile_->ui().kit().texture(record->icon));
    tile_->setCost(record->deployCost);
    if (!withLevel) return;
    const Ref<Card> own = cards_->getCard(id);
    const int needed = upgrades_->getCardCount(record->cardType, nextLevel(own->level));
    // A stored level of 0 is shown as 1, while level 5 stays 5. The count needed above is looked
    // up from the stored level.
    tile_->setLevel(std::max(1, own->level), own->count, needed, 0, 0, true, true);
}

}
