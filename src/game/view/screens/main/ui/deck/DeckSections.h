#pragma once

#include "game/managers/Fwd.h"
#include "game/modules/initialize/InitializeManager.h"
#include "game/modules/uibuilder/IUIBuilderFactory.h"
#include "game/view/screens/main/ui/deck/CardView.h"
#include "game/view/utils/LayoutSupport.h"

namespace game::records {
struct CardRecord;
}

namespace game::view {

class DeckCardSelection;
class DeckMediator;
class DeckSwap;
class DeckView;
class NotificationManager;

/// A section of the deck page: a title over a grid of tiles. It dispatches "change" whenever it was laid out.
class DeckCategory : public EventDispatcher, public modules::IInitialize {
public:
    static void describe(Describe<DeckCategory>& type);

    static constexpr double CARD_WIDTH = 280, CARD_HEIGHT = 433, CARD_GAP = 6;

    DeckCategory(Elements content, DeckMediator& page, DeckView& view, DeckCardSelection& selection, DeckSwap& swap,
                 double cardHeight = CARD_HEIGHT);

    const Elements& content() const { return content_; }
    /// The card grid.
    SpriteBox& container() const { return content_.box("layout"); }
    TextLabel& title() const { return content_.text("header/title"); }
    DeckView& view() const { return *view_; }
    DeckCardSelection& selection() const { return *selection_; }
    DeckSwap& swap() const { return *swap_; }
    /// Where the section lies in the page's list.
    double contentScrollPosition() const { return content_ ? content_.root().y() : 0; }
    DisplayObject* getElement(Elements::Path path) const { return content_.find(path); }
    Elements createByLayout(const LayoutReference& layout) const;
    std::string localize(std::string_view key) const;
    Ref<Texture> getTexture(std::string_view name) const;

    Ref<CardView> createCard(bool toDeck = false) const;
    Ref<CardClosedView> createClosedCard() const;

    /// Flows the grid's tiles in their section's order; with `unknowHeight` the grid ends that far below its last row,
    /// and with `validateContent` the section's parts are stacked and centred. Dispatches "change".
    void layoutContent(bool unknowHeight = true, bool validateContent = false, double heightOffset = 0);

protected:
    /// The tiles to flow, in their places' order; the grid's children unless a section keeps its own list.
    virtual Container::Children flowed() const { return container().children(); }

    void openInfo(int cardId, bool withActions) const;
    /// The player holds no copy, and has not reached the arena where it is found.
    bool isOutOfReach(const CardRecord& card) const;

    Weak<DeckMediator> page_;
    Weak<DeckView> view_;
    Weak<DeckCardSelection> selection_;
    Weak<DeckSwap> swap_;
    Weak<ViewKit> kit_;
    Weak<CardManager> cardManager_;
    Weak<CardRecordMap> records_;
    Weak<NotificationManager> notifications_;

private:
    Elements content_;
    Weak<WindowsManager> windows_;
    FlowLayoutSupport flow_;
    VerticalLayoutSupport stack_{0, AlignLayout::CENTER, AlignLayout::NONE};
};

/// A section of the player's own cards, whose tiles can be selected.
class DeckOwnedCategory : public DeckCategory {
public:
    static void describe(Describe<DeckOwnedCategory>& type);

    DeckOwnedCategory(Elements content, DeckMediator& page, DeckView& view, DeckCardSelection& selection,
                      DeckSwap& swap, bool inDeck);

    const RowList<CardView>& cards() const { return cards_; }

protected:
    /// Shows those of the cards that have a record, in their order.
    void showCards(const std::vector<int>& ids, bool fadeIn = false);
    /// Selects the tile or lets go of it, unless a card is being swapped. Answers whether it did.
    bool toggle(CardView& tile) const;
    void followGold();
    Container::Children flowed() const override;
    virtual void onTap(CardView& tile) = 0;

    Weak<DeckManager> decks_;

private:
    Ref<CardView> createWiredCard(bool inDeck);
    void fill(CardView& tile, const CardRecord& record, bool fadeIn) const;

    RowList<CardView> cards_;
    bool inDeck_;
    Weak<CardUpgradeRecordMap> upgrades_;
    Weak<ItemManager> purse_;
};

/// The deck that goes into battle, over its eight slots, and its average cost.
class DeckHeader : public DeckOwnedCategory {
public:
    static void describe(Describe<DeckHeader>& type);

    DeckHeader(Elements content, DeckMediator& page, DeckView& view, DeckCardSelection& selection, DeckSwap& swap)
        : DeckOwnedCategory(std::move(content), page, view, selection, swap, true) {}

    void initialize() override;

private:
    void createPlaceholders();
    void updateItems(bool fadeIn = false);
    void bindAverage();
    void showDeck(bool fadeIn);
    void onDeckButton(stage::Event& event);
    void onTap(CardView& tile) override;
};

/// The cards found that are not in the deck. The use button of a tile dispatches "select", with the tile.
class DeckOpened : public DeckOwnedCategory {
public:
    static void describe(Describe<DeckOpened>& type);

    static constexpr double CONTAINER_HEIGHT_OFFSET = 50;

    DeckOpened(Elements content, DeckMediator& page, DeckView& view, DeckCardSelection& selection, DeckSwap& swap)
        : DeckOwnedCategory(std::move(content), page, view, selection, swap, false) {}

    void initialize() override;
    void updateItems();
    /// Null when no tile shows that card.
    CardView* getById(int id) const;

private:
    void bindLegend() const;
    void onLanguageChange();
    void onTap(CardView& tile) override;
};

/// The cards that are still to be found.
class DeckClosed : public DeckCategory {
public:
    static void describe(Describe<DeckClosed>& type);

    static constexpr double CONTAINER_HEIGHT_OFFSET = 120, CLOSED_CARD_HEIGHT = 387;

    DeckClosed(Elements content, DeckMediator& page, DeckView& view, DeckCardSelection& selection, DeckSwap& swap)
        : DeckCategory(std::move(content), page, view, selection, swap, CLOSED_CARD_HEIGHT) {}

    void initialize() override;
    const RowList<CardClosedView>& cards() const { return cards_; }

private:
    void updateItems();
    void onTap(Event& event);

    RowList<CardClosedView> cards_;
};

}
