/*
 * Fills one reward tile and animates its entrance. Tiles can be used again, so setDefault comes
 * first, then the contents, and fadeIn last.
 */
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

void BonusView::setDefault() {
    content_.show("level", false);
    cardType_ = CardType::COMMON;
    // Called directly, because setCardType returns early when the type is unchanged and would
    // leave the frames as they were.
    showRarityFrame(content_, cardType_);
}

void BonusView::setIcon(const Ref<Texture>& texture) const {
    if (!texture) return;
    // The icon may be either of two display classes, each with its own setTexture.
    if (auto* image = as<Image>(&content_["icon"]))
        image->setTexture(texture);
    else
        content_.get<stage::display::TextureBox>("icon").setTexture(texture);
}

void BonusView::setCardType(int cardType) {
    if (cardType == cardType_) return;
    cardType_ = cardType;
    showRarityFrame(content_, cardType_);
}

void BonusView::setLevel(std::string_view text, int current, int add, int total) {
    content_.show("level");
    level_->setDefault();
    // The level takes its rarity from the tile, so setCardType must come before setLevel.
    level_->setCardType(cardType_);
    level_->setTitle(text);
    level_->setAddProgress(current, add, total, true);
}

void BonusView::fadeIn(int index) {
    popIn(content_.root(), index, ui().kit().juggler());
    level_->setDelay(popInDelay(index) + LEVEL_DELAY);
}

}
