/*
 * Keeps at most one tile selected, scrolls it into view and reports each change. Tapping the
 * selected tile again lets it go, and so does a touch that ends elsewhere on the watched
 * container. The scroller and the container have to be set before the first select.
 */
#include "game/view/screens/main/ui/deck/DeckCardSelection.h"

#include "game/view/screens/main/ui/deck/CardView.h"
#include "game/view/touch/TouchController.h"
#include "stage/controls/ScrollPane.h"
#include "stage/input/Touch.h"

namespace game::view {

namespace {

constexpr double LONGEST_SCROLL_SECONDS = 1, SCROLL_SPEED = 411;

}

DeckCardSelection::DeckCardSelection() = default;

DeckCardSelection::~DeckCardSelection() {
    if (touch_) touch_->dispose();
}

CardView* DeckCardSelection::seleceted() const {
    return selected_.get();
}

void DeckCardSelection::select(CardView& tile) {
    const bool again = seleceted() == &tile;
    // Replacing a tile therefore dispatches twice: once with nothing for the old one, once with
    // the new.
    unselect();
    if (!again) {
        tile.select();
        selected_ = tile;
        if (!touch_) {
            touch_ = make<TouchController>(*container_, false, TouchProperties{.clickDelay = 0});
            touch_->addEventListener(TouchControllerEvent::CLICK, {this, &DeckCardSelection::onOutsideTap});
        }
    }
    scrollTo(tile);
    dispatchEventWith(Event::SELECT, false, seleceted());
}

void DeckCardSelection::unselect() {
    if (!selected_) return;
    std::exchange(selected_, nullptr)->unselect();
    dispatchEventWith(Event::SELECT);
}

void DeckCardSelection::scrollTo(const CardView& tile) const {
    const Container& view = tile.view();
    const double top = view.matrixTo(&scroller_->viewPort()).map(Point{}).y;
    const double position = scroller_->verticalScrollPosition();
    // Positive when the tile's bottom lies below the pane: top 900, height 300, scrolled to 500
    // and a pane of 600 give 100, scrolled in about 0.24 seconds.
    const double excess =
        top + view.getChildrenBounds(view.parent()).height - position - scroller_->localBounds().height;
    if (top < position)
        scroller_->scrollToPosition(NaN, top, LONGEST_SCROLL_SECONDS);
    else if (excess > 0)
        scroller_->scrollToPosition(NaN, position + excess, std::min(excess / SCROLL_SPEED, LONGEST_SCROLL_SECONDS));
}

// The end of any touch on the container, dragged or not: a scroll by finger lets go of the tile too.
void DeckCardSelection::onOutsideTap(TouchEvent& event) {
    const Touch* touch = event.touches().empty() ? nullptr : event.touches().front().get();
    // A touch on the tile itself is left to its own tap, which toggles it through select.
    if (selected_ && touch && !touch->isTouching(selected_->view())) unselect();
}

}
