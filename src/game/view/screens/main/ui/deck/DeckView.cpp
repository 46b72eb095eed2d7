/*
 * Sets up the deck page's vertical scrolling and its row of deck buttons. A tap first marks the
 * button and slides the marker, then dispatches the deck's index to listeners; calling selectDeck
 * directly changes the looks without dispatching.
 */
#include "game/view/screens/main/ui/deck/DeckView.h"

#include "game/view/screens/main/MainScreenId.h"
#include "game/view/widgets/Scrolling.h"
#include "stage/Engine.h"
#include "stage/animation/Tween.h"

namespace game::view {

namespace {

constexpr double MARKER_SECONDS = 0.2;

}

void DeckViewButton::select() const {
    display_.show("selected", true);
    display_.show("unselected", false);
}

void DeckViewButton::unselect() const {
    display_.show("selected", false);
    display_.show("unselected", true);
}

void DeckView::describe(Describe<DeckView>& type) {
    type.base<ScrollView>();
}

DeckView::DeckView() : ScrollView(MainScreenId::DECK), markerMove_(make<Tween>()) {
    setAlpha(ALPHA);
}

DeckView::~DeckView() = default;

// The list's one item is the box of the sections, so the hiding of items out of sight always shows it.
void DeckView::onSetContent() {
    ScrollPane& pane = ui().get<ScrollPane>("scrollContainer");
    scroll_ = make<ScrollWrapper>(pane, ScrollWrapper::VERTICAL_LAYOUT, false);
    pane.setClipContent(false);
    scroll_->setIsHorizontal(false);
    scroll_->setIsDynamicSize(true);
    scroll_->setEnabled(true);
}

void DeckView::setHeader(const Elements& header) {
    marker_ = header["select"];
    for (const Elements::Path name : {"deck1", "deck2", "deck3"}) {
        // The index is captured before the button is stored, so the three get 0, 1 and 2. A second
        // call would go on from 3.
        const auto onTap = [this, index = int(buttons_.size())] {
            selectDeck(index);
            dispatchEventWith(Event::TRIGGERED, false, index);
        };
        header.button(name, {this, onTap});
        buttons_.push_back(make<DeckViewButton>(header.at(name)));
    }
    invalidate();
}

void DeckView::selectDeck(int index) {
    // Until setHeader has run there are no buttons, so this also returns before marker_ is used.
    if (index < 0 || index >= std::ssize(buttons_)) return;
    const Ref<DeckViewButton>& button = buttons_[size_t(index)];
    if (marked_ && marked_ != button) marked_->unselect();
    marked_ = button;
    button->select();
    const DisplayObject& display = button->display();
    // The marker aims at the button's middle: x 200 and width 120 give 260.
    markerMove_->reset(*marker_, MARKER_SECONDS).xTo(display.x() + display.width() / 2).start(stage::mainClock());
}

void DeckView::invalidate() {
    // The wrapper exists only once onSetContent has run; before that there is nothing to lay out.
    if (scroll_) scroll_->container().invalidate();
}

}
