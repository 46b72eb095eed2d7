#pragma once

#include "game/Prelude.h"

namespace game::view {

class CardView;

/// The one tile of the deck page whose menu is open. A touch that ends anywhere else lets go of it.
///
/// Dispatches "select" with nothing whenever a tile is let go, and with the selected tile, if any, after each `select`.
class DeckCardSelection : public EventDispatcher {
public:
    /// Touches are watched all over `container`.
    DeckCardSelection(ScrollPane& scroller, DisplayObject& container);

    /// Lets go of the tile when it is the selected one. Either way it is scrolled into view.
    void select(CardView& tile);
    void unselect();
    CardView* seleceted() const;

private:
    void scrollTo(const CardView& tile) const;
    void onTouch(TouchEvent& event);

    Weak<ScrollPane> scroller_;
    Weak<CardView> selected_;
};

}
