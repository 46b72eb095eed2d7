#include "game/view/screens/main/ui/deck/CardView.h"

#include "game/records/CardRecord.h"
#include "game/records/Codes.h"
#include "game/view/kit/ViewKit.h"

namespace game::view {

CardView::CardView(Elements container)
    : ListRow(std::move(container)), content_(ui().at("content")),
      level_(make<LevelView>(content_.at("level"), ui().kit().juggler())) {
    content_.button({}, {this, [this] { dispatchEventWith(Event::TRIGGERED, false, this); }});
}

void CardView::setCard(const CardRecord& card) {
    id_ = card.id;
    content_.setTexture("icon", card.icon, "card_cover");
    content_.setText("cost", card.deployCost);
    content_.show("rare", card.cardType == CardType::RARE);
    content_.show("epic", card.cardType == CardType::EPIC);
    content_.show("legendary", card.cardType == CardType::LEGENDARY);
    level_->setCardType(card.cardType);
}

void CardView::setLevel(int level, int current, int total) {
    level_->setTitle(ui().kit().localize(Texts::LVL) + ": " + std::to_string(level));
    level_->setProgress(current, total);
}

}
