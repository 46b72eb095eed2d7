#pragma once

#include "game/view/kit/RowList.h"
#include "game/view/widgets/LevelView.h"

namespace game::view {

/// One tile of the reward screen: gems, gold, or the copies of one card.
class BonusView : public ListRow {
public:
    explicit BonusView(Elements layout);

    /// No level and no rarity, until they are set.
    void setPrize(std::string_view texture, int count);
    void setCardType(int cardType);
    /// The bar grows from `current` by `add`.
    void setLevel(std::string_view text, int current, int add, int total);
    /// Call it last: it also holds the bar back until the tile has settled.
    void fadeIn(int index);

private:
    Elements content_;
    Ref<LevelView> level_;
    int cardType_ = 0;
};

}
