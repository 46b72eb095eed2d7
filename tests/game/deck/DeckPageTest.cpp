#include "game/deck/DeckJourney.h"
#include "game/view/screens/main/ui/deck/DeckSwap.h"
#include "stage/controls/ScrollPane.h"

namespace tests {
namespace {

class DeckPage : public DeckJourney {
protected:
    DeckPage() : DeckJourney("deck") {}

    static std::vector<int> idsOf(const DeckOwnedCategory& section) {
        std::vector<int> ids;
        for (const Ref<CardView>& tile : section.cards())
            ids.push_back(tile->id());
        return ids;
    }

    void setDecks(const std::vector<int>& first, const std::vector<int>& others) {
        Decks list;
        for (const std::vector<int>* ids : {&first, &others, &others}) {
            const auto deck = make<Deck>();
            deck->cards = *ids;
            list.decks.push_back(deck);
        }
        decks.update(list);
        player.play(0.6);
    }

    /// Answers the card that now floats.
    int lift(int index) {
        const int id = collectionTile(index).id();
        choose(collectionTile(index), "buttonUse");
        player.play(0.3);
        EXPECT_TRUE(page().swap().selected());
        return id;
    }

    void expectSwapped(int slot, int leaving, int entering) {
        player.play(0.5);
        EXPECT_EQ(lastRequest("swapCards"),
                  formatString("{\"deckIndex\":0,\"cardFromDeckId\":{0},\"cardToDeckId\":{1}}", leaving, entering));
        EXPECT_EQ(requests("swapCards").size(), 1u);
        EXPECT_EQ(deckTile(slot).id(), entering);
        EXPECT_NE(page().opened().getById(leaving), nullptr);
        EXPECT_EQ(page().opened().getById(entering), nullptr);
        expectAtRest();
    }

    void expectAtRest() {
        EXPECT_FALSE(page().swap().selected());
        EXPECT_EQ(page().ui()["selection"].alpha(), 0);
        EXPECT_EQ(page().opened().content().root().alpha(), 1);
        EXPECT_TRUE(page().ui().root().touchable());
        EXPECT_NE(page().scrollContainer().verticalScrollPolicy(), ScrollPane::Policy::Off);
        for (const Ref<CardView>& tile : page().opened().cards())
            EXPECT_TRUE(tile->view().visible()) << tile->id();
        for (const Ref<CardView>& tile : page().header().cards()) {
            EXPECT_EQ(tile->view().position(), (Point{tile->index() % 4 * 286.0, tile->index() / 4 * 439.0}));
            EXPECT_EQ(tile->contentView().rotation(), 0);
            EXPECT_NEAR(tile->contentView().scale(), 1, 0.01);
        }
    }

    DisplayObject& floating() { return page().ui().box("selection/container").getChildAt(0); }
};

TEST_F(DeckPage, ShowsTheDeckTheCollectionAndWhatIsStillToBeFound) {
    EXPECT_EQ(idsOf(page().header()), decks.current());
    EXPECT_EQ(int(page().opened().cards().size()), cards.openedCount() - 8);
    EXPECT_TRUE(player.find("deck1/selected"));
    EXPECT_EQ(player.text("opened/header/value"),
              formatString("{0}/{1}", cards.openedCount(), cards.openedCount() + cards.closedCount()));
    look(player, "page");

    page().scrollContainer().setVerticalScrollPosition(page().opened().content().root().y());
    player.tap(collectionTile(1).contentView());
    look(player, "collection");
    page().scrollContainer().setVerticalScrollPosition(page().scrollContainer().maxVerticalScrollPosition());
    look(player, "closed");
}

TEST_F(DeckPage, AnotherDeckIsSelectedOnceAndShownWithoutItsGaps) {
    const std::vector<int> full = decks.current();
    const int spare = collectionTile(0).id();
    setDecks(full, {full[0], 0, spare, 0, 0, 0, 0, 0});
    for (int tap = 0; tap < 2; ++tap)
        player.tap("deck2");

    EXPECT_EQ(lastRequest("selectDeck"), R"({"index":1})");
    EXPECT_EQ(requests("selectDeck").size(), 1u);
    EXPECT_THAT(idsOf(page().header()), ElementsAre(full[0], spare));
    EXPECT_NE(page().opened().getById(full[1]), nullptr);
    EXPECT_EQ(page().opened().getById(spare), nullptr);
    EXPECT_EQ(player.text("averageCost"), "Average elixir cost: " + decks.formatedAverageCost());
    EXPECT_TRUE(player.find("deck2/selected"));
    EXPECT_FALSE(player.find("deck1/selected"));
}

TEST_F(DeckPage, OneTileIsSelectedUntilATouchEndsElsewhere) {
    std::vector<int> heard;
    page().addEventListener(game::Event::SELECT, {this, [&](game::Event& event) {
                                                      const auto tile = event.data().as<CardView>();
                                                      heard.push_back(tile ? tile->index() : -1);
                                                  }});
    for (const int slot : {3, 2, 2, 1}) {
        player.tap(deckTile(slot).contentView());
        player.play(0.1);
    }
    EXPECT_THAT(heard, ElementsAre(3, -1, 2, -1, -1, 1));
    EXPECT_FALSE(player.find("buttonUse")) << "a card of the deck is in use already";

    const Point start = Player::centreOf(deckTile(7).view());
    player.drag(deckTile(7).view(), {start.x, start.y - 200});
    EXPECT_EQ(page().seleceted(), nullptr);

    // Selecting has changed the order in which the tiles are drawn, but not their places.
    decks.invokeSelect();
    player.play(0.5);
    expectAtRest();
}

TEST_F(DeckPage, ASelectedTileIsScrolledIntoViewWithItsMenu) {
    player.tap(collectionTile(0).contentView());
    player.play(1.1);
    const DisplayObject& use = collectionTile(0).selectedView().useButton();
    EXPECT_LE(use.getBounds(nullptr).bottom(), page().scrollContainer().getBounds(nullptr).bottom());
}

TEST_F(DeckPage, ACardIsSwappedInByATap) {
    const int leaving = deckTile(5).id(), entering = lift(1);
    EXPECT_EQ(page().scrollContainer().verticalScrollPosition(), 0);
    look(player, "swap");
    player.tap(deckTile(5).contentView());
    player.tap(Player::centreOf(deckTile(0).view()).x, Player::centreOf(deckTile(0).view()).y);
    expectSwapped(5, leaving, entering);
}

TEST_F(DeckPage, ACardIsSwappedInByADragAndReturnsFromAMiss) {
    const int leaving = deckTile(2).id(), entering = lift(0);
    player.drag(floating(), Player::centreOf(floating()) + Point{180, 0});
    player.play(0.3);
    EXPECT_TRUE(page().swap().selected());
    EXPECT_TRUE(page().isActive()) << "the drag must not turn the page";
    EXPECT_EQ(floating().position(), Point{});

    player.drag(floating(), Player::centreOf(deckTile(2).view()));
    expectSwapped(2, leaving, entering);
}

TEST_F(DeckPage, TheInfoWindowStartsASwapAndATapElsewhereEndsIt) {
    const CardView& tile = collectionTile(2);
    choose(tile, cards.availableToUpgrade(tile.id()) ? "buttonUpgrade" : "buttonInfo");
    player.waitForWindow(WindowId::INFO);
    player.tap("info/use");
    player.play(0.3);
    EXPECT_TRUE(page().swap().selected());

    player.tap("averageCost");
    player.play(0.3);
    expectAtRest();
    EXPECT_THAT(requests("swapCards"), IsEmpty());
}

TEST_F(DeckPage, ASwapThatTheDeckRefusesLeavesThePageUsable) {
    std::vector<int> changed = decks.current();
    changed[0] = lift(0);
    setDecks(changed, changed);
    player.tap(deckTile(4).contentView());
    player.play(0.5);
    expectAtRest();
    EXPECT_EQ(idsOf(page().header()), changed);
    EXPECT_THAT(requests("swapCards"), IsEmpty());
}

TEST_F(DeckPage, ACardNotYetFoundIsDescribedOnlyOnceItsArenaIsReached) {
    const RecordList<Card> closed = cards.closed();
    const auto tapFirst = [&](bool reached) {
        for (int index = 0; const Ref<Card>& card : closed) {
            const int arena = player.get<CardRecordMap>().getById(card->id)->requirementArenaLevel;
            DisplayObject& tile = page().ui().box("scrollContainer/box/closed/layout").getChildAt(index++);
            if ((arena <= 3) != reached) continue;
            page().scrollContainer().setVerticalScrollPosition(tile.getBounds(&page().box()).y - 600);
            player.tap(tile);
            return arena;
        }
        throw std::logic_error("no such card");
    };
    const int arena = tapFirst(false);
    EXPECT_TRUE(player.findText(formatString("This card is found in \"Arena: {0}\"", arena)));
    EXPECT_FALSE(player.isOpen(WindowId::INFO));

    tapFirst(true);
    player.waitForWindow(WindowId::INFO);
    EXPECT_THAT(player.text("info"), HasSubstr(", level: 1"));
    EXPECT_FALSE(player.find("info/buttonsBox"));
}

}
}
