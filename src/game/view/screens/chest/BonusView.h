#pragma once

#include "game/view/kit/RowList.h"
#include "game/view/widgets/LevelView.h"

namespace game::view {

/// One tile of the reward screen: gems, gold, or the copies of one card.
class BonusView : public ListRow {
public:
    /// Of the entrance, in seconds: that of every staggered pop-in.
    static constexpr double ANIMATION_TIME = 1;

    explicit BonusView(Elements layout);

    /// What the list holds.
    Container& content() const { return view(); }
    /// No level and no rarity, until they are set.
    void setDefault();
    /// An empty one changes nothing.
    void setIcon(const Ref<Texture>& texture) const;
    void setCount(const std::string& text) const { content_.setText("count", text); }
    int cardType() const { return cardType_; }
    /// Shows that rarity's frame, and only that one.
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
