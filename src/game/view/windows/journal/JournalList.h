#pragma once

#include "game/view/kit/RowList.h"
#include "game/view/widgets/Scrolling.h"
#include "game/view/widgets/Tabs.h"

namespace game::view {

/// A tab of the journal: a scroll pane with rows in its "box".
class JournalList : public TabView {
public:
    static void describe(Describe<JournalList>& type) { type.base<TabView>(); }

protected:
    JournalList(std::string_view id, const Elements& scroll) : TabView(id, scroll.root()), ui_(scroll) {
        ScrollerController::cullRows(scrollContainer(), box());
    }

    SpriteBox& box() const { return ui_.box("box"); }

    /// After a fill.
    void layOut() const { stackRows(box(), ROW_GAP); }

    Elements ui_;

private:
    static constexpr double ROW_GAP = 10;
};

}
