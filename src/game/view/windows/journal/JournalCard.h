#pragma once

#include "game/view/kit/RowList.h"

namespace game::records {
struct CardRecord;
}

namespace game::view {

/// A small tile of a card in somebody's deck. A tap dispatches "open", with the tile.
class JournalCard : public ListRow {
public:
    static constexpr std::string_view OPEN = "open";

    /// The tile's display tree; the whole of it is the button.
    explicit JournalCard(Elements container);

    Container& container() const { return view(); }
    /// Common, its level in the common colour, and no frame or badge.
    void setDefault();
    /// The card's id, rarity, picture and level, as `show` puts them.
    void show(const CardRecord& card, int level);

    int id() const { return id_; }
    void setId(int id) { id_ = id; }
    int level() const { return level_; }
    void setLevel(int level) { level_ = level; }
    int cardType() const { return cardType_; }
    /// Shows the frame and badge of the rarity, and colours the level; the same rarity again changes nothing.
    void setCardType(int cardType);
    /// A picture that is not there leaves the one there is.
    void setIcon(std::string_view texture) const { ui().setTexture("icon", texture); }
    void setLevelText(const std::string& text) const { ui().setText("level", text); }
    void removeFromContainer() const { view().cutFromParent(); }

private:
    void showRarity(int cardType, bool visible) const;

    int id_ = 0, level_ = 0, cardType_ = 0;
};

}
