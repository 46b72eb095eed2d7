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

    explicit JournalCard(Elements container);

    void show(const CardRecord& card, int level);
    int id() const { return id_; }
    int level() const { return level_; }

private:
    int id_ = 0, level_ = 0;
};

}
