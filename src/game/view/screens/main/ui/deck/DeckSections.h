#pragma once

#include "game/managers/Fwd.h"
#include "game/modules/initialize/InitializeManager.h"
#include "game/view/screens/main/ui/deck/CardView.h"

namespace game::view {

class DeckMediator;
class NotificationManager;

/// A section of the deck page: a title over a grid of tiles. It dispatches "change" whenever it was laid out.
class DeckCategory : public EventDispatcher, public modules::IInitialize {
public:
    static void describe(Describe<DeckCategory>& type);

    DeckCategory(Elements content, DeckMediator& page);

    const Elements& content() const { return content_; }
    Ref<CardView> createCard(bool toDeck = false) const;

protected:
    SpriteBox& grid() const { return content_.box("layout"); }
    /// Places the tiles in their own order, which is not always the order in which they are drawn.
    template <class Tile>
    double flow(const RowList<Tile>& tiles, double cardHeight) const;
    /// Makes the section end so far below its grid's top.
    void setGridHeight(double height);

    void openInfo(int cardId, bool withActions) const;
    /// The player holds no copy, and has not reached the arena where it is found.
    bool isOutOfReach(const CardRecord& card) const;

    Weak<DeckMediator> page_;
    Weak<ViewKit> kit_;
    Weak<CardManager> cardManager_;
    Weak<CardRecordMap> records_;
    Weak<NotificationManager> notifications_;

private:
    Elements content_;
    Weak<WindowsManager> windows_;
    Weak<ArenaManager> arenas_;
};

/// A section of the player's own cards, whose tiles can be selected.
class DeckOwnedCategory : public DeckCategory {
public:
    static void describe(Describe<DeckOwnedCategory>& type);

    DeckOwnedCategory(Elements content, DeckMediator& page, bool inDeck);

    const RowList<CardView>& cards() const { return cards_; }

protected:
    /// Shows those of the cards that have a record, and answers the height of their rows.
    double showCards(const std::vector<int>& ids);
    /// Selects the tile or lets go of it, unless a card is being swapped. Answers whether it did.
    bool toggle(CardView& tile) const;
    void followGold();
    virtual void onTap(CardView& tile) = 0;

    Weak<DeckManager> decks_;

private:
    Ref<CardView> createWiredCard(bool inDeck);
    void fill(CardView& tile, const CardRecord& record) const;

    RowList<CardView> cards_;
    Weak<CardUpgradeRecordMap> upgrades_;
    Weak<ItemManager> purse_;
};

/// The deck that goes into battle, over its eight slots, and its average cost.
class DeckHeader : public DeckOwnedCategory {
public:
    static void describe(Describe<DeckHeader>& type);

    DeckHeader(Elements content, DeckMediator& page) : DeckOwnedCategory(std::move(content), page, true) {}

    void initialize() override;

private:
    void createPlaceholders();
    void updateItems();
    void showDeck(bool fadeIn);
    void onDeckButton(stage::Event& event);
    void onTap(CardView& tile) override;
};

/// The cards found that are not in the deck. The use button of a tile dispatches "select", with the tile.
class DeckOpened : public DeckOwnedCategory {
public:
    static void describe(Describe<DeckOpened>& type);

    static constexpr double CONTAINER_HEIGHT_OFFSET = 50;

    DeckOpened(Elements content, DeckMediator& page) : DeckOwnedCategory(std::move(content), page, false) {}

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

    static constexpr double CONTAINER_HEIGHT_OFFSET = 120;

    using DeckCategory::DeckCategory;

    void initialize() override;

private:
    Ref<CardClosedView> createClosedCard();
    void updateItems();
    void onTap(Event& event);

    RowList<CardClosedView> cards_;
};

}
