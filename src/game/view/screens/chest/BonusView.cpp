#include "game/view/screens/chest/BonusView.h"

#include "game/records/Codes.h"
#include "game/view/kit/Entrances.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/main/ui/deck/CardView.h"

namespace game::view {

namespace {

constexpr double LEVEL_DELAY = 2;

}

BonusView::BonusView(Elements layout)
    : ListRow(std::move(layout)), content_(ui().at("content")),
      level_(make<LevelView>(content_.at("level"), ui().kit().juggler())) {}

void BonusView::setPrize(std::string_view texture, int count) {
    content_.show("level", false);
    setCardType(CardType::COMMON);
    content_.setTexture("icon", texture, "card_cover");
    content_.setText("count", "x" + std::to_string(count));
}

void BonusView::setCardType(int cardType) {
    showRarityFrame(content_, cardType_ = cardType);
}

void BonusView::setLevel(std::string_view text, int current, int add, int total) {
    content_.show("level");
    level_->setDefault();
    level_->setCardType(cardType_);
    level_->setTitle(text);
    level_->setAddProgress(current, add, total, true);
}

void BonusView::fadeIn(int index) {
    popIn(content_.root(), index, ui().kit().juggler());
    level_->setDelay(popInDelay(index) + LEVEL_DELAY);
}

}
