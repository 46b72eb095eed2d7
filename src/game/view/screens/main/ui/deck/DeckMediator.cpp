/*
 * Assembles the deck page: it builds the scene, creates the three sections, and hands the shared
 * selection and swap what they need. A section lays itself out and dispatches a change, which
 * restacks them all and resizes the scrolled box. Selection events are passed on to the page's own
 * listeners, and the collection's use button starts a swap. The references between these parts
 * have to be in place before the sections and the swap are initialized.
 */
#include "game/view/screens/main/ui/deck/DeckMediator.h"

#include "game/managers/arenas/ArenaManager.h"
#include "game/modules/initialize/InitializeManager.h"
#include "game/view/screens/main/ui/deck/DeckCardSelection.h"
#include "game/view/screens/main/ui/deck/DeckSections.h"
#include "game/view/screens/main/ui/deck/DeckSwap.h"
#include "game/view/utils/LayoutSupport.h"
#include "stage/controls/ScrollPane.h"
#include "stage/display/Stage.h"

namespace game::view {

void DeckMediator::describe(Describe<DeckMediator>& type) {
    type.base<MainUIMediator>()
        .inject("stage", &DeckMediator::stage_)
        .inject("initializer", &DeckMediator::initializer_)
        .inject("arenas", &DeckMediator::arenas_);
}

DeckMediator::DeckMediator()
    : MainUIMediator(LayoutEmbeds::MAIN_SCANE_ITEM_BACKGROUND), selection_(make<DeckCardSelection>()),
      swap_(make<DeckSwap>()) {
    vAlign = false;
}

DeckMediator::~DeckMediator() = default;

template <class Section>
Ref<Section> DeckMediator::createSection(Elements::Path name) {
    const auto section = make<Section>(ui().at("scrollContainer/box").at(name), *this, deckView(), *selection_, *swap_);
    // The handler reads all three sections, which works because a section first dispatches this
    // from its initialize, and that runs after all of them are made.
    section->addEventListener(Event::CHANGE, {this, &DeckMediator::stackSections});
    return section;
}

void DeckMediator::mediate(Object& target) {
    MainUIMediator::mediate(target);
    setContent(kit_->build(LayoutEmbeds::DECK_SCENE));

    scrollContainer().setClipContent(false);
    selection_->setScroller(scrollContainer());
    selection_->setContainer(*stage_);
    selection_->addEventListener(
        Event::SELECT, {this, [this](Event& event) { dispatchEventWith(Event::SELECT, false, event.data()); }});
    header_ = createSection<DeckHeader>("head");
    opened_ = createSection<DeckOpened>("opened");
    closed_ = createSection<DeckClosed>("closed");
    // This select comes from a tile's use button, unlike the selection's event of the same name,
    // which tells whose menu is open.
    opened_->addEventListener(Event::SELECT,
                              {this, [this](Event& event) { swap_->select(*event.data().as<CardView>()); }});

    swap_->setBox(box());
    swap_->setSwapHeader(ui()["selection/header"]);
    swap_->setSwapContainer(ui().box("selection"));
    swap_->setOpenedContainer(opened_->content().root());
    swap_->setHeader(*header_);
    swap_->setOpened(*opened_);
    swap_->setContainer(ui().root());
    swap_->setViewPort(scrollContainer().viewPort());
    swap_->setScroller(scrollContainer());
    ui().bind("selection/header/title", Texts::CARD_FOR_CHANGE);

    // The header's first refresh finds no buttons yet: the chosen deck is marked at its next one. The swap makes its
    // floating card from the header.
    for (modules::IInitialize* part :
         std::initializer_list<modules::IInitialize*>{header_.get(), opened_.get(), closed_.get(), swap_.get()})
        initializer_->initialize(*part);
    // The view gets its header only after the sections are initialized. The tool tips below need
    // the buttons, so they are bound after this.
    deckView().setHeader(header_->content());
    scrollContainer().invalidate();
    for (const Ref<DeckViewButton>& button : deckView().buttons())
        kit_->toolTips().bind(button->display());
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

// The sections are stacked in their order, and any further child after them, unless it takes no part in layouts; the
// collection is then drawn last, so that a tile's menu lies over the section below.
void DeckMediator::stackSections() {
    SpriteBox& sections = box();
    Container &head = header_->content().root(), &opened = opened_->content().root(),
              &closed = closed_->content().root();
    // Child order sets both the stacking and the drawing, so it is put right for the layout first
    // and changed for drawing afterwards.
    sections.setChildIndex(head, 0);
    sections.setChildIndex(opened, 1);
    sections.setChildIndex(closed, 2);
    Container::Children stacked;
    for (const Ref<DisplayObject>& child : sections.children())
        if (child->includeInLayout()) stacked.push_back(child);
    layout_.validate(stacked, NaN, NaN);
    sections.setContentHeight(layout_.lastCalculatedHeight());
    // From head, opened, closed this leads to head, closed, opened; the positions already computed
    // stay as they are.
    sections.setChildIndex(closed, 1);
    sections.setChildIndex(opened, 2);
    scrollContainer().readjustLayout();
}

}
