#include "game/view/windows/journal/JournalCard.h"

#include "game/records/CardRecord.h"
#include "game/records/Codes.h"
#include "game/view/kit/ViewKit.h"
#include "stage/text/TextLabel.h"

namespace game::view {

namespace {

constexpr struct {
    int cardType;
    Elements::Path frame, badge;
} RARITIES[] = {
    {CardType::RARE, "rare", "lvlRare"},
    {CardType::EPIC, "epic", "lvlEpic"},
    {CardType::LEGENDARY, "legendary", "lvlLegendary"},
};

}

JournalCard::JournalCard(Elements container) : ListRow(std::move(container)) {
    ui().button({}, {this, [this] { dispatchEventWith(OPEN, false, this); }});
    setDefault();
}

void JournalCard::setDefault() {
    cardType_ = CardType::COMMON;
    for (const auto& rarity : RARITIES)
        showRarity(rarity.cardType, false);
    ui().text("level").setColor(CardType::getColor(CardType::COMMON));
}

void JournalCard::setCardType(int cardType) {
    if (cardType == cardType_) return;
    showRarity(cardType_, false);
    cardType_ = cardType;
    showRarity(cardType_, true);
    ui().text("level").setColor(CardType::getColor(cardType_));
}

void JournalCard::showRarity(int cardType, bool visible) const {
    for (const auto& rarity : RARITIES)
        if (rarity.cardType == cardType) {
            ui().show(rarity.frame, visible);
            ui().show(rarity.badge, visible);
        }
}

void JournalCard::show(const CardRecord& card, int level) {
    setId(card.id);
    setLevel(level);
    setCardType(card.cardType);
    setIcon(card.icon);
    const auto withLevel = [level](const std::string& word) { return word + std::to_string(level); };
    ui().bindAs("level", Texts::LVL_SHORT, withLevel);
}

}
