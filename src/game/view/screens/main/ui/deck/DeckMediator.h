#pragma once

#include "game/managers/Fwd.h"
#include "game/view/screens/main/MainUIMediator.h"
#include "game/view/screens/main/ui/deck/DeckView.h"
#include "game/view/utils/LayoutSupport.h"

namespace game::modules {
class InitializeManager;
}

namespace game::view {

class CardView;
class DeckCardSelection;
class DeckClosed;
class DeckHeader;
class DeckOpened;
class DeckSwap;

/// Builds the deck page of its three sections, the card selection and the swap, and keeps the sections stacked.
///
/// Dispatches "select" with the selected `CardView`, or with nothing when the selection is cleared.
class DeckMediator : public MainUIMediator {
public:
    static constexpr double SECTION_GAP = 10;

    static void describe(Describe<DeckMediator>& type);

    DeckMediator();
    ~DeckMediator() override;

    void mediate(Object& target) override;

    /// Starts to swap that card into the deck, if the collection shows it.
    void spaw(int cardId);
    /// Null when no tile is selected.
    CardView* seleceted() const;

    ScrollPane& scrollContainer() const;
    /// What scrolls. A child other than the three sections is stacked after them.
    SpriteBox& box() const { return ui().box("scrollContainer/box"); }

    /// The player's arena, which the collection and the cards still to be found read.
    ArenaManager& arenaManager() const { return *arenas_; }
    DeckView& deckView() const { return cast<DeckView>(pageView()); }
    DeckHeader& header() const { return *header_; }
    DeckOpened& opened() const { return *opened_; }
    DeckClosed& closed() const { return *closed_; }
    DeckCardSelection& selection() const { return *selection_; }
    DeckSwap& swap() const { return *swap_; }

private:
    template <class Section>
    Ref<Section> createSection(Elements::Path name);
    void stackSections();

    Weak<Stage> stage_;
    Weak<modules::InitializeManager> initializer_;
    Weak<ArenaManager> arenas_;
    Ref<DeckCardSelection> selection_;
    Ref<DeckSwap> swap_;
    Ref<DeckHeader> header_;
    Ref<DeckOpened> opened_;
    Ref<DeckClosed> closed_;
    VerticalLayoutSupport layout_{SECTION_GAP, AlignLayout::NONE, AlignLayout::NONE};
};

}
