#include "game/view/screens/main/ui/deck/DeckCardSelection.h"

#include "game/view/screens/main/ui/deck/CardView.h"
#include "stage/controls/ScrollPane.h"
#include "stage/input/Touch.h"

namespace game::view {

namespace {

constexpr double LONGEST_SCROLL_SECONDS = 1, SCROLL_SPEED = 411;

}

DeckCardSelection::DeckCardSelection(ScrollPane& scroller, DisplayObject& container) : scroller_(scroller) {
    container.addEventListener(TouchEvent::TOUCH, {this, &DeckCardSelection::onTouch});
}

CardView* DeckCardSelection::seleceted() const {
    return selected_.get();
}

void DeckCardSelection::select(CardView& tile) {
    const bool again = seleceted() == &tile;
    unselect();
    if (!again) {
        selected_ = tile;
        tile.select();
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
    const double excess =
        top + view.getChildrenBounds(view.parent()).height - position - scroller_->localBounds().height;
    if (top < position)
        scroller_->scrollToPosition(NaN, top, LONGEST_SCROLL_SECONDS);
    else if (excess > 0)
        scroller_->scrollToPosition(NaN, position + excess, std::min(excess / SCROLL_SPEED, LONGEST_SCROLL_SECONDS));
}

void DeckCardSelection::onTouch(TouchEvent& event) {
    if (!selected_ || event.touches().empty()) return;
    const Touch& touch = *event.touches().front();
    if (touch.phase() == TouchPhase::Ended && !touch.isTouching(selected_->view())) unselect();
}

}
