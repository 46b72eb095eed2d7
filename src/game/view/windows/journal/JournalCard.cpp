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
}

void JournalCard::show(const CardRecord& card, int level) {
    id_ = card.id;
    level_ = level;
    ui().show("icon", ui().setTexture("icon", card.icon));
    for (const auto& rarity : RARITIES) {
        ui().show(rarity.frame, rarity.cardType == card.cardType);
        ui().show(rarity.badge, rarity.cardType == card.cardType);
    }
    const auto withLevel = [level](const std::string& word) { return word + std::to_string(level); };
    ui().bindAs("level", Texts::LVL_SHORT, withLevel).setColor(CardType::getColor(card.cardType));
}

}
