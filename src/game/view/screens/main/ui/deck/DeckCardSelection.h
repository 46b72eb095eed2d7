#pragma once

#include "game/Prelude.h"

namespace game::view {

class CardView;
class TouchController;

/// The one tile of the deck page whose menu is open. A touch that ends anywhere else lets go of it.
///
/// Dispatches "select" with nothing whenever a tile is let go, and with the selected tile, if any, after each `select`.
class DeckCardSelection : public EventDispatcher {
public:
    DeckCardSelection();
    ~DeckCardSelection() override;

    /// Where a selected tile is scrolled into view.
    ScrollPane* scroller() const { return scroller_.get(); }
    void setScroller(ScrollPane& scroller) { scroller_ = scroller; }
    /// Where touches are watched; set before the first selection.
    DisplayObject* container() const { return container_.get(); }
    void setContainer(DisplayObject& container) { container_ = container; }

    /// Lets go of the tile when it is the selected one. Either way it is scrolled into view.
    void select(CardView& tile);
    void unselect();
    CardView* seleceted() const;

private:
    void scrollTo(const CardView& tile) const;
    void onOutsideTap(TouchEvent& event);

    Weak<ScrollPane> scroller_;
    Weak<DisplayObject> container_;
    Weak<CardView> selected_;
    Ref<TouchController> touch_;
};

}
