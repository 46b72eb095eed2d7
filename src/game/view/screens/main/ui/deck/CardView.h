#pragma once

#include "game/view/kit/RowList.h"
#include "game/view/widgets/LevelView.h"

namespace game::records {
struct CardRecord;
}

namespace game::view {

/// The tile of one card: its picture, cost and rarity, and its way to the next level. A tap dispatches "triggered",
/// with the tile.
class CardView : public ListRow {
public:
    explicit CardView(Elements container);

    int id() const { return id_; }
    /// The part that is touched.
    SpriteBox& contentView() const { return content_.box({}); }

    void setCard(const CardRecord& card);
    /// `current` copies are held, of the `total` that the next level takes.
    void setLevel(int level, int current, int total);

private:
    Elements content_;
    Ref<LevelView> level_;
    int id_ = 0;
};

}
