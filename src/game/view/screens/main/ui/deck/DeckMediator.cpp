#include "game/view/screens/main/ui/deck/DeckMediator.h"

#include "game/view/screens/main/ui/deck/DeckCardSelection.h"
#include "game/view/screens/main/ui/deck/DeckSections.h"
#include "game/view/screens/main/ui/deck/DeckSwap.h"
#include "game/view/utils/LayoutSupport.h"
#include "stage/controls/ScrollPane.h"
#include "stage/display/Stage.h"

namespace game::view {

namespace {

constexpr double SECTION_GAP = 10;

}

void DeckMediator::describe(Describe<DeckMediator>& type) {
    type.base<MainUIMediator>().inject("stage", &DeckMediator::stage_);
}

DeckMediator::DeckMediator() : MainUIMediator(LayoutEmbeds::MAIN_SCANE_ITEM_BACKGROUND) {
    vAlign = false;
}

DeckMediator::~DeckMediator() = default;

template <class Section>
Ref<Section> DeckMediator::createSection(Elements::Path name) {
    const Ref<Section> section = kit_->create<Section>(ui().at("scrollContainer/box").at(name), *this);
    section->addEventListener(Event::CHANGE, {this, &DeckMediator::stackSections});
    return section;
}

void DeckMediator::mediate(Object& target) {
    MainUIMediator::mediate(target);
    setContent(kit_->build(LayoutEmbeds::DECK_SCENE));
    ui().bind("selection/header/title", Texts::CARD_FOR_CHANGE);

    selection_ = make<DeckCardSelection>(scrollContainer(), *stage_);
    selection_->addEventListener(
        Event::SELECT, {this, [this](Event& event) { dispatchEventWith(Event::SELECT, false, event.data()); }});
    swap_ = kit_->create<DeckSwap>(*this);
    header_ = createSection<DeckHeader>("head");
    opened_ = createSection<DeckOpened>("opened");
    closed_ = createSection<DeckClosed>("closed");
    opened_->addEventListener(Event::SELECT,
                              {this, [this](Event& event) { swap_->select(*event.data().as<CardView>()); }});

    // The buttons come first, for the header marks one at once.
    deckView().setHeader(header_->content());
    header_->initialize();
    opened_->initialize();
    closed_->initialize();
    swap_->initialize();
}

void DeckMediator::spaw(int cardId) {
    if (CardView* tile = opened_->getById(cardId)) swap_->select(*tile);
}

CardView* DeckMediator::seleceted() const {
    return selection_->seleceted();
}

ScrollPane& DeckMediator::scrollContainer() const {
    return ui().get<ScrollPane>("scrollContainer");
}

/// The layout draws the collection last, so that a tile's menu lies over the section below.
void DeckMediator::stackSections() {
    VerticalLayoutSupport column(SECTION_GAP, AlignLayout::NONE, AlignLayout::NONE);
    column.validate({&header_->content().root(), &opened_->content().root(), &closed_->content().root()}, NaN, NaN);
    box().setContentHeight(column.lastCalculatedHeight());
    scrollContainer().readjustLayout();
}

}
