#include "game/view/screens/main/ui/deck/DeckView.h"

#include "game/view/screens/main/MainScreenId.h"
#include "game/view/widgets/Scrolling.h"
#include "stage/Engine.h"
#include "stage/animation/Tween.h"

namespace game::view {

namespace {

constexpr double MARKER_SECONDS = 0.2;

}

void DeckView::describe(Describe<DeckView>& type) {
    type.base<ScrollView>();
}

DeckView::DeckView() : ScrollView(MainScreenId::DECK), markerMove_(make<Tween>()) {}

DeckView::~DeckView() = default;

void DeckView::onSetContent() {
    ScrollPane& pane = ui().get<ScrollPane>("scrollContainer");
    scroll_ = make<ScrollWrapper>(pane, ScrollWrapper::VERTICAL_LAYOUT, false);
    pane.setClipContent(false);
}

void DeckView::setHeader(const Elements& header) {
    marker_ = header["select"];
    for (const Elements::Path name : {"deck1", "deck2", "deck3"}) {
        const auto onTap = [this, index = int(buttons_.size())] {
            selectDeck(index);
            dispatchEventWith(Event::TRIGGERED, false, index);
        };
        header.button(name, {this, onTap});
        buttons_.push_back(header.at(name));
    }
}

void DeckView::selectDeck(int index) {
    if (index < 0 || index >= std::ssize(buttons_)) return;
    for (int i = 0; const Elements& button : buttons_) {
        button.show("selected", i == index);
        button.show("unselected", i++ != index);
    }
    markerMove_->reset(*marker_, MARKER_SECONDS)
        .xTo(buttons_[size_t(index)].root().bounds().center().x)
        .start(stage::mainClock());
}

}
