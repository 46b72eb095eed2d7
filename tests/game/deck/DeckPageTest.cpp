/*
 * Drives the deck page with taps, drags and changes made through the managers, then checks the
 * tiles shown, the requests sent and the state in which the page is left. The swap tests share one
 * path: `lift` starts swap mode from a collection tile, a tap or a drag picks a deck tile, and
 * `expectSwapped` checks the exchange and ends in `expectAtRest`. The pauses belong to the checks,
 * as many of them stop in the middle of a fade, a scroll or a flight. Some tests build loose tiles
 * on a clock of their own, to test a tile apart from the page.
 */
#include "game/deck/DeckJourney.h"
#include "game/managers/arenas/ArenaManager.h"
#include "game/modules/sounds/SoundManager.h"
#include "game/view/screens/main/ui/deck/DeckCardSelection.h"
#include "game/view/screens/main/ui/deck/DeckSwap.h"
#include "stage/animation/Juggler.h"
#include "stage/controls/ScrollPane.h"
#include "stage/display/TextureBoxes.h"

#include <numbers>

namespace tests {
namespace {

// GoogleTest makes a new fixture for each test, so each one begins on a freshly opened page with
// the first deck chosen.
class DeckPage : public DeckJourney {
protected:
    DeckPage() : DeckJourney("deck") {}

    // Gives the ids in the order of the section's tiles. Gaps of a deck do not appear, so a deck
    // with one gap yields seven ids and later cards move up by one place.
    static std::vector<int> idsOf(const DeckOwnedCategory& section) {
        std::vector<int> ids;
        for (const Ref<CardView>& tile : section.cards())
            ids.push_back(tile->id());
        return ids;
    }

    // Replaces the whole list with three decks, one for each deck button: `first` at index 0 and
    // `others` at both 1 and 2. A 0 among the ids stands for an empty place.
    void setDecks(const std::vector<int>& first, const std::vector<int>& others) {
        Decks list;
        for (const std::vector<int>* ids : {&first, &others, &others}) {
            const auto deck = make<Deck>();
            deck->cards = *ids;
            list.decks.push_back(deck);
        }
        decks.update(list);
        // The last column starts to fade in after 0.3 s and needs 0.2 s, so after 0.6 s the tiles
        // are fully shown.
        player.play(0.6);
    }

    /// Answers the card that now floats.
    int lift(int index) {
        // Read before the swap begins, so that the answer is the card tapped, whatever the page
        // then does with its tiles.
        const int id = collectionTile(index).id();
        choose(collectionTile(index), "buttonUse");
        player.play(0.3);
        EXPECT_TRUE(page().swap().selected());
        // Swap mode brings the list to its top and holds it there, which keeps the deck tiles in
        // place as targets for the floating card.
        EXPECT_EQ(page().scrollContainer().verticalScrollPolicy(), ScrollPane::Policy::Off);
        EXPECT_EQ(page().scrollContainer().verticalScrollPosition(), 0);
        return id;
    }

    // `swaps` is the total of swap requests in the test so far, not the number since the last
    // call, so a second swap in the same test has to pass 2.
    void expectSwapped(int slot, int leaving, int entering, size_t swaps = 1) {
        player.play(0.5);
        EXPECT_EQ(lastRequest("swapCards"),
                  formatString("{\"deckIndex\":0,\"cardFromDeckId\":{0},\"cardToDeckId\":{1}}", leaving, entering));
        EXPECT_EQ(requests("swapCards").size(), swaps);
        // An exchange changes the deck already chosen, so it must not also ask for a deck to be
        // selected.
        EXPECT_THAT(requests("selectDeck"), IsEmpty());
        EXPECT_EQ(deckTile(slot).id(), entering);
        EXPECT_NE(page().opened().getById(leaving), nullptr);
        EXPECT_EQ(page().opened().getById(entering), nullptr);
        expectAtRest();
    }

    // Checks what swap mode changes: the banner, the fade of the collection, the touch lock, the
    // scroll policy, the hidden tile, and the shake and scale of the deck tiles. A new effect of
    // that mode needs its end checked here too, since every way out of a swap is meant to pass
    // this.
    void expectAtRest() {
        EXPECT_FALSE(page().swap().selected());
        EXPECT_EQ(page().ui()["selection"].alpha(), 0);
        EXPECT_EQ(page().opened().content().root().alpha(), 1);
        EXPECT_TRUE(page().ui().root().touchable());
        EXPECT_NE(page().scrollContainer().verticalScrollPolicy(), ScrollPane::Policy::Off);
        for (const Ref<CardView>& tile : page().opened().cards())
            EXPECT_TRUE(tile->view().visible()) << tile->id();
        for (const Ref<CardView>& tile : page().header().cards()) {
            // Four tiles to a row, 286 apart across and 439 down. The division is between
            // integers, so tile 6 stands at column 2, row 1, which is (572, 439).
            EXPECT_EQ(tile->view().position(), (Point{tile->index() % 4 * 286.0, tile->index() / 4 * 439.0}));
            EXPECT_EQ(tile->contentView().rotation(), 0);
            EXPECT_NEAR(tile->contentView().scale(), 1, 0.01);
        }
    }

    /// A tile of the card layout on a clock of the test's own, without the part at `without`.
    Ref<CardView> tileOn(Juggler& clock, bool inDeck = false, Elements::Path without = {}) const {
        // The part is cut before the view is made, so the view is built on a layout that lacks it
        // from the start.
        const Elements built = page().createByLayout(LayoutEmbeds::CARD);
        if (!without.empty()) built[without].cutFromParent();
        return make<CardView>(built, clock, player.get<LocalizationManager>(), inDeck);
    }

    Ref<Texture> pictureOf(int cardId) const {
        return player.get<ViewContext>().getObject<ViewKit>()->texture(
            player.get<CardRecordMap>().getById(cardId)->icon);
    }

    static Ref<Texture> textureOf(const CardView& tile, Elements::Path path) {
        return tile.ui().get<stage::display::TextureBox>(path).texture();
    }

    // Valid only while a card floats, since it takes the first child of the selection's container.
    // It is looked up at each call because a new swap may bring a new object.
    DisplayObject& floating() { return page().ui().box("selection/container").getChildAt(0); }

    // Each helper lets one frame pass after the touch, so that the page handles every move by
    // itself. The drag tests need this: one move arms the drag and the next one carries the card.
    void press(Point at, int finger = 0) { player.press(at.x, at.y, finger), player.step(); }
    void move(Point at, int finger = 0) { player.moveTo(at.x, at.y, finger), player.step(); }
    void release(Point at, int finger = 0) { player.lift(at.x, at.y, finger), player.step(); }
};

TEST_F(DeckPage, ATileShowsOneFrameItsMenuByItsCopiesAndScalesToItsLastRequest) {
    const Ref<CardView> tile = page().header().createCard(true);
    const Elements& face = tile->ui();
    // The same tile goes through all three types, so each call must also hide the frame of the
    // call before. Type 0 shows none of them.
    for (const auto& [type, frame] : {std::pair{3, "legendary"}, {2, "epic"}, {0, ""}}) {
        tile->setCardType(type);
        for (const char* name : {"rare", "epic", "legendary"})
            EXPECT_EQ(face["content/" + std::string(name)].visible(), name == std::string(frame)) << type << name;
    }
    const Ref<Texture> picture = face.get<stage::display::TextureBox>("content/icon").texture();
    // A null picture leaves the present one in place instead of clearing it.
    tile->setIcon(nullptr);
    tile->setIconGold(nullptr);
    EXPECT_EQ(face.get<stage::display::TextureBox>("content/icon").texture(), picture);

    const SelectedView& menu = tile->selectedView();
    // A button that is not offered has been taken out of its parent, so the parent is tested here
    // and not the visibility.
    const auto offered = [&] {
        std::string shown;
        for (const auto& [button, name] :
             {std::pair{&menu.infoButton(), "info"}, {&menu.upgradeButton(), "upgrade"}, {&menu.useButton(), "use"}})
            if (button->parent()) shown += name;
        return shown;
    };
    // The second and third numbers decide: 4 of 4 offers the upgrade, 3 of 4 the info, and in
    // neither case both.
    tile->setLevel(2, 4, 4, 10, 20);
    EXPECT_EQ(offered(), "upgrade") << "a deck tile offers no use";
    tile->setLevel(2, 3, 4, 10, 20);
    EXPECT_EQ(offered(), "info");

    // Three requests with no time between them. The last one must win, so no earlier tween may
    // still pull the scale towards 1 when the 0.3 s are over.
    tile->scaleUp();
    tile->scaleDown();
    tile->scaleUp();
    player.play(0.3);
    EXPECT_NEAR(tile->contentView().scale(), 1.1, 1e-9);
    // The reset comes while a tween may be under way and has to take effect at once, as no time
    // passes before the check.
    tile->scaleUp();
    tile->resetScaleTween();
    EXPECT_EQ(tile->contentView().scale(), 1);
}

TEST_F(DeckPage, ATileFadesInByColumnShakesInPlaceAndCopiesAnotherWithoutItsCost) {
    const auto clock = make<Juggler>();
    std::vector<Ref<CardView>> row;
    for (int index = 0; index < 8; ++index) {
        row.push_back(tileOn(*clock, true));
        row.back()->setIndex(index);
        row.back()->animate();
    }
    double elapsed = 0;
    for (const double at : {0.05, 0.15, 0.25, 0.35}) {
        // The clock takes a step, not a moment in time, so the previous moment is subtracted:
        // going from 0.05 to 0.15 advances it by 0.1.
        clock->advanceTime(at - std::exchange(elapsed, at));
        // A column starts 0.1 s after the one to its left and fades in over 0.2 s. At 0.25 s
        // columns 0 to 3 stand at 1, 0.75, 0.25 and 0, and tiles 4 to 7 repeat this as the second
        // row.
        for (int index = 0; index < 8; ++index)
            EXPECT_NEAR(row[index]->view().alpha(), std::clamp((at - index % 4 * 0.1) / 0.2, 0.0, 1.0), 1e-6)
                << index << " at " << at;
    }

    const double degree = std::numbers::pi / 180;
    DisplayObject& face = row[0]->contentView();
    // The first angle is set by the call itself, before the clock moves. After 0.1 s the tile is
    // turning from -0.7 towards 1.4 degrees and must lie strictly between them.
    row[0]->startShake(3);
    EXPECT_NEAR(face.rotation(), -0.7 * degree, 1e-9);
    clock->advanceTime(0.1);
    EXPECT_GT(face.rotation(), -0.7 * degree);
    EXPECT_LT(face.rotation(), 1.4 * degree);
    row[0]->stopShake();
    // Time goes on after the stop, to show that no tween left on the clock turns the tile again.
    clock->advanceTime(0.1);
    EXPECT_EQ(face.rotation(), 0);

    // A menu shown twice, or hidden twice, is shown or hidden once.
    CardView& menuTile = *row[1];
    for (const bool selected : {true, true, false, false}) {
        selected ? menuTile.select() : menuTile.unselect();
        EXPECT_EQ(menuTile.selected(), selected);
        EXPECT_EQ(menuTile.ui()["selection"].visible(), selected);
    }

    const int id = collectionTile(0).id();
    // Both tiles are built without being marked as deck tiles, and `copy` gets nothing but what
    // `copyFrom` hands over, so each value checked below must have come from `from`.
    const Ref<CardView> from = tileOn(*clock), copy = tileOn(*clock);
    from->setId(id);
    from->setCardType(2);
    from->setCost(5);
    from->setLevel(3, 4, 10);
    from->setIcon(pictureOf(id));
    copy->copyFrom(*from);
    EXPECT_EQ(copy->id(), id);
    EXPECT_EQ(copy->ui().text("content/debug").text(), "ID:" + std::to_string(id));
    EXPECT_TRUE(copy->ui()["content/epic"].visible());
    EXPECT_EQ(copy->ui().text("content/cost").text(), "5");
    EXPECT_FALSE(copy->ui()["content/cost"].visible()) << "the cost shows only where it was set";
    EXPECT_EQ(textureOf(*copy, "content/icon"), pictureOf(id));
    EXPECT_TRUE(copy->ui()["content/level"].visible());
    EXPECT_EQ(copy->ui().text("content/level/title").text(), "Level: 3");

    // A placeholder draws only its outline, and takes no tap.
    copy->setEmptyMode(true);
    // Placed at the origin, so that the point (140, 200) would fall inside a tile and a null
    // answer is due to the placeholder alone.
    copy->view().setPosition({0, 0});
    EXPECT_EQ(copy->view().hitTest({140, 200}), nullptr);
}

// The card info window's own layout may leave the gold picture out.
TEST_F(DeckPage, ATileWithoutAGoldPictureShowsAndCopiesPicturesAllTheSame) {
    const auto clock = make<Juggler>();
    const Ref<CardView> bare = tileOn(*clock, false, "content/iconGold"), full = tileOn(*clock);
    const Ref<Texture> card = pictureOf(collectionTile(0).id()), other = pictureOf(collectionTile(1).id());
    bare->setIcon(card);
    // With no part to hold it, the gold picture is ignored. It must not hide the plain icon
    // either, or the tile would show no picture at all.
    bare->setIconGold(other);
    EXPECT_EQ(textureOf(*bare, "content/icon"), card);
    EXPECT_TRUE(bare->ui()["content/icon"].visible());

    full->setIcon(other);
    // On a full tile the gold picture takes the place of the plain one, which stays set but
    // hidden.
    full->setIconGold(card);
    EXPECT_FALSE(full->ui()["content/icon"].visible());
    // The plain picture is copied although the source hides it. It is also shown again on a tile
    // that cannot show gold.
    bare->copyFrom(*full);
    EXPECT_EQ(textureOf(*bare, "content/icon"), other);
    full->copyFrom(*bare);
    EXPECT_EQ(textureOf(*full, "content/iconGold"), card) << "a tile without one has no gold picture to give";

    Container& root = bare->container();
    // An empty container must leave the tile's own tree in use, so `root` is kept by reference and
    // compared by address.
    bare->setContainer({});
    EXPECT_EQ(&bare->container(), &root) << "no tree is no change";
}

TEST_F(DeckPage, ShowsTheDeckTheCollectionAndWhatIsStillToBeFound) {
    EXPECT_EQ(idsOf(page().header()), decks.current());
    // The first deck is full, so eight of the found cards stand in the header and the collection
    // holds the rest. With gaps in the deck this count would not hold.
    EXPECT_EQ(int(page().opened().cards().size()), cards.openedCount() - 8);
    EXPECT_TRUE(player.find("deck1/selected"));
    EXPECT_EQ(player.text("opened/header/value"),
              formatString("{0}/{1}", cards.openedCount(), cards.openedCount() + cards.closedCount()));
    look(player, "page");

    // The collection lies lower in the list, so it is scrolled to the top of the pane before its
    // tile is tapped.
    page().scrollContainer().setVerticalScrollPosition(page().opened().content().root().y());
    player.tap(collectionTile(1).contentView());
    look(player, "collection");
    page().scrollContainer().setVerticalScrollPosition(page().scrollContainer().maxVerticalScrollPosition());
    look(player, "closed");
}

TEST_F(DeckPage, AnotherDeckIsSelectedOnceAndShownWithoutItsGaps) {
    const std::vector<int> full = decks.current();
    const int spare = collectionTile(0).id();
    // The second deck shares one card with the first, takes one from the collection and has six
    // gaps, two of them before and after the spare card, so both directions of the exchange with
    // the collection can be seen.
    setDecks(full, {full[0], 0, spare, 0, 0, 0, 0, 0});
    // The second tap falls on the deck just chosen and must send nothing. Buttons are named from 1
    // while the request counts from 0, so "deck2" asks for index 1.
    for (int tap = 0; tap < 2; ++tap)
        player.tap("deck2");

    EXPECT_EQ(lastRequest("selectDeck"), R"({"index":1})");
    EXPECT_EQ(requests("selectDeck").size(), 1u);
    EXPECT_THAT(idsOf(page().header()), ElementsAre(full[0], spare));
    // The collection is what the chosen deck leaves over: a card of the first deck comes back to
    // it, and the spare card goes.
    EXPECT_NE(page().opened().getById(full[1]), nullptr);
    EXPECT_EQ(page().opened().getById(spare), nullptr);
    EXPECT_EQ(player.text("averageCost"), "Average elixir cost: " + decks.formatedAverageCost());
    EXPECT_TRUE(player.find("deck2/selected"));
    EXPECT_FALSE(player.find("deck1/selected"));
}

TEST_F(DeckPage, SpareDeckTilesWaitHiddenAndTheAverageCountsOnlyTheCards) {
    const std::vector<int> full = decks.current();
    const auto& records = player.get<CardRecordMap>();
    setDecks({full[0], 0, full[2], full[3], full[4], full[5], full[6], full[7]}, full);
    SpriteBox& grid = page().header().container();
    EXPECT_EQ(grid.numChildren(), 8) << "the spare tile stays in the grid";
    // The cards are packed to the front, so a gap at place 1 leaves the last tile unused, not the
    // second one.
    EXPECT_FALSE(grid.getChildAt(7).visible());
    EXPECT_THAT(idsOf(page().header()), ElementsAre(full[0], full[2], full[3], full[4], full[5], full[6], full[7]));
    EXPECT_EQ(page().header().content().box("layoutBack").numChildren(), 8);

    // Costs cut, not rounded, to one decimal.
    std::vector<int> costs;
    for (const int id : idsOf(page().header()))
        costs.push_back(records.getById(id)->deployCost);
    const int sum = std::accumulate(costs.begin(), costs.end(), 0);
    // Integer division cuts the rest off, and the sum is divided by the seven cards, not by eight
    // places. A sum of 27 gives 270 / 7 = 38, shown as 3.8, where rounding 3.857 would give 3.9.
    const int tenths = sum * 10 / int(costs.size());
    EXPECT_EQ(player.text("averageCost"), formatString("Average elixir cost: {0}.{1}", tenths / 10, tenths % 10));

    // With no card at all there is nothing to divide by, and the average must still read 0.0.
    setDecks({0, 0, 0, 0, 0, 0, 0, 0}, full);
    EXPECT_THAT(idsOf(page().header()), IsEmpty());
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_FALSE(grid.getChildAt(slot).visible()) << slot;
    EXPECT_EQ(player.text("averageCost"), "Average elixir cost: 0.0");
    // The label is checked with no deck update in between, so a change of language has to rewrite
    // it with the number kept.
    player.get<LocalizationManager>().setLanguage("ru");
    EXPECT_EQ(player.text("averageCost"), "Средняя цена в эликсире: 0.0");

    // Tiles hidden for the empty deck must come back when there are cards for them again.
    setDecks(full, full);
    EXPECT_EQ(idsOf(page().header()), full);
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_TRUE(grid.getChildAt(slot).visible()) << slot;
}

TEST_F(DeckPage, TheDeckButtonsMarkOneDeckAndIgnoreAnyOtherIndex) {
    DeckView& view = page().deckView();
    EXPECT_DOUBLE_EQ(view.alpha(), 0.99999);
    ASSERT_EQ(view.buttons().size(), 3u);
    const DisplayObject& marker = page().header().content()["select"];
    // Reads the look of each button in order, so that a test sees at once whether exactly one is
    // marked.
    const auto marked = [&] {
        std::vector<bool> looks;
        for (const Ref<DeckViewButton>& button : view.buttons())
            looks.push_back(button->display().getChildByName("selected")->visible());
        return looks;
    };
    const auto centreOf = [](const DeckViewButton& button) {
        // The marker's x is compared with the middle of a button, not with its left edge.
        return button.display().x() + button.display().width() / 2;
    };
    EXPECT_THAT(marked(), ElementsAre(true, false, false));
    // One step beyond each end of the valid range 0 to 2. Neither the mark nor the marker may
    // move, and the 0.3 s would let a wrongly started slide finish.
    for (const int outside : {-1, 3}) {
        view.selectDeck(outside);
        player.play(0.3);
        EXPECT_THAT(marked(), ElementsAre(true, false, false)) << outside;
        EXPECT_DOUBLE_EQ(marker.x(), centreOf(*view.buttons()[0])) << outside;
    }

    std::vector<int> taps;
    view.addEventListener(stage::Event::TRIGGERED,
                          {this, [&](stage::Event& tap) { taps.push_back(tap.data().toInt()); }});
    // The answer is dropped on purpose: this call is here so that a sound from before the tap does
    // not satisfy the check after it.
    heard(Sounds::SOUND_SWIPE_CARD);
    player.tap("deck3");
    // Half of the slide, so the marker has to be strictly between the first and the third button.
    player.play(0.1);
    EXPECT_TRUE(heard(Sounds::SOUND_SWIPE_CARD));
    EXPECT_THAT(marked(), ElementsAre(false, false, true));
    EXPECT_GT(marker.x(), centreOf(*view.buttons()[0]));
    EXPECT_LT(marker.x(), centreOf(*view.buttons()[2])) << "the marker is on its way for 0.2 s";
    player.play(0.2);
    EXPECT_DOUBLE_EQ(marker.x(), centreOf(*view.buttons()[2]));
    player.tap("deck3");
    player.play(0.3);
    EXPECT_TRUE(heard(Sounds::SOUND_SWIPE_CARD)) << "also for the deck already chosen";
    // The view reports both taps with index 2. Leaving out the second request is therefore up to
    // whoever hears the event, not to the buttons.
    EXPECT_THAT(taps, ElementsAre(2, 2));
    EXPECT_EQ(requests("selectDeck").size(), 1u) << "the same deck again is not asked for";
}

TEST_F(DeckPage, AChildAddedToTheListIsStackedAfterTheSections) {
    SpriteBox& box = page().box();
    const auto extra = make<SpriteBox>(100, 40);
    box.insert(extra);
    // Makes the page lay out its list again, now with the added child in it.
    decks.invokeSelect();
    player.play(0.1);
    const DisplayObject& head = page().header().content().root();
    const DisplayObject& opened = page().opened().content().root();
    // The order of children differs from the order on the page: closed is child 1 and opened child
    // 2, yet opened stands above closed. Code that walks the children to place them must not take
    // one order for the other.
    const DisplayObject& closed = box.getChildAt(1);
    EXPECT_EQ(&box.getChildAt(0), &head);
    EXPECT_EQ(&box.getChildAt(2), &opened) << "the collection is drawn over the cards still to be found";
    EXPECT_EQ(opened.y(), head.y() + head.height() + DeckMediator::SECTION_GAP);
    EXPECT_EQ(closed.y(), opened.y() + opened.height() + DeckMediator::SECTION_GAP);
    EXPECT_EQ(extra->y(), closed.y() + closed.height() + DeckMediator::SECTION_GAP);
    // The content ends with the last child, 40 high, and no gap is added below it.
    EXPECT_EQ(box.contentHeight(), extra->y() + 40);
}

TEST_F(DeckPage, AFoundCardWithoutCopiesFromAnArenaAheadCannotBeSelected) {
    const int id = collectionTile(0).id();
    // The arena ahead and the count of 0 set below belong together: the test covers a found card
    // with both. The record is changed in place, so the page must read the requirement when the
    // tile is tapped.
    player.get<CardRecordMap>().getById(id)->requirementArenaLevel = player.get<ArenaManager>().level() + 1;
    cards.updateItemCount(id, 0);
    player.play(0.1);
    // A new count might reorder the collection, and the tap below would then test another card.
    ASSERT_EQ(collectionTile(0).id(), id);
    // Stopped first, so that if it plays after the tap, that tap has started it. The sound is
    // expected even though nothing gets selected.
    player.get<SoundManager>().getChannel(Channel::FX).getBy(Sounds::SOUND_SELECT_CARD).stop();
    player.tap(collectionTile(0).contentView());
    EXPECT_TRUE(player.findText("This card is found in"));
    EXPECT_EQ(page().seleceted(), nullptr);
    EXPECT_TRUE(player.get<SoundManager>().getChannel(Channel::FX).getBy(Sounds::SOUND_SELECT_CARD).isPlaying());
}

TEST_F(DeckPage, TheLegendRunsLeftToRightAfterItsLabel) {
    const Elements legend = page().opened().content().at("header/cardType");
    for (const char* language : {"en", "ru"}) {
        player.get<LocalizationManager>().setLanguage(language);
        player.play(0.1);
        // The label ends with a space of its own, which counts in its width and so in the place of
        // the first rarity name.
        EXPECT_EQ(legend.text("cardType").text(), player.get<LocalizationManager>().localize("card_type") + " ");
        EXPECT_EQ(legend["cardType"].x(), 0);
        const char* names[] = {"cardType", "common", "rare", "epic", "legendary"};
        // Each name starts 3 units after the right edge of the one before, give or take 1. The
        // widths change with the language, so the row has to be laid out anew after each switch.
        for (size_t i = 1; i < std::size(names); ++i)
            EXPECT_NEAR(legend[names[i]].x(), legend[names[i - 1]].bounds().right() + 3, 1) << names[i];
    }
}

TEST_F(DeckPage, ATileStillToBeFoundKeepsItsCardsRarity) {
    const auto& records = player.get<CardRecordMap>();
    ASSERT_GT(page().closed().cards().size(), 0u);
    int index = 0;
    // Tiles stand in the order of the manager's list, so one running index is enough to pair them.
    for (const Ref<Card>& card : cards.closed()) {
        const Ref<CardRecord> record = records.getById(card->id);
        const CardClosedView& tile = *page().closed().cards().begin()[index++];
        EXPECT_EQ(tile.id(), card->id);
        EXPECT_EQ(tile.cardType(), record->cardType) << card->id;
        // A record marked as locked shows its lock just while the player has no copy of the card.
        // The two icons share one place, and the checks below want exactly one of them visible.
        EXPECT_EQ(tile.lock(), record->lock && card->count <= 0) << card->id;
        EXPECT_EQ(tile.ui()["icon"].visible(), !tile.lock()) << card->id;
        EXPECT_EQ(tile.ui()["iconLock"].visible(), tile.lock()) << card->id;
        EXPECT_EQ(tile.ui()["iconLock"].position(), tile.ui()["icon"].position());
    }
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
    // An event without a tile is noted as -1. Tapping 3 gives 3, tapping 2 then gives -1 and 2,
    // and the second tap on 2 followed by the one on 1 gives -1, -1 and 1. A listener must
    // therefore accept two empty events in a row.
    EXPECT_THAT(heard, ElementsAre(3, -1, 2, -1, -1, 1));
    EXPECT_FALSE(player.find("buttonUse")) << "a card of the deck is in use already";

    // Tile 1 is still selected here. The touch begins on another tile but ends 200 units higher,
    // which clears the selection without choosing tile 7.
    const Point start = Player::centreOf(deckTile(7).view());
    player.drag(deckTile(7).view(), {start.x, start.y - 200});
    EXPECT_EQ(page().seleceted(), nullptr);

    // Selecting has changed the order in which the tiles are drawn, but not their places.
    decks.invokeSelect();
    player.play(0.5);
    expectAtRest();
}

TEST_F(DeckPage, ASelectedTileIsScrolledIntoViewWithItsMenu) {
    ScrollPane& pane = page().scrollContainer();
    // Measured in the view port that scrolls, so the result can be compared with a scroll position
    // directly.
    const auto topOf = [&](const CardView& tile) { return tile.view().matrixTo(&pane.viewPort()).map(Point{}).y; };
    /// How long the scroll that a tap on the tile starts runs, from the position given, and how far.
    const auto scrollOf = [&](const CardView& tile, double position) {
        // A tap on a tile that is still selected would close its menu instead of starting the
        // scroll, so the selection is cleared first. The position is set after that and given time
        // to settle.
        page().selection().unselect();
        pane.setVerticalScrollPosition(position);
        player.play(0.5);
        // Near the top of what shows of it, which may be little.
        const Rect box = tile.contentView().getBounds(nullptr);
        // If the tile's top is scrolled out above the pane, the pane's own top is used, so the tap
        // falls on a part that shows.
        player.tap(box.x + box.width / 2, std::max(box.y, pane.getBounds(nullptr).y) + 20);
        double seconds = 0;
        // Counts frames of 1/60 s until the scroll ends. The limit of 3 s keeps a scroll that does
        // not stop from hanging the test.
        for (; pane.isScrolling() && seconds < 3; seconds += 1.0 / 60)
            player.step();
        return std::pair{seconds, pane.verticalScrollPosition() - position};
    };
    const double frames = 2.0 / 60, visible = pane.localBounds().height;

    // Downwards at 411 units a second, 1 s at most, until the menu shows whole; upwards to the tile's top, in 1 s.
    const struct {
        int index;
        double position;
    } rows[] = {{0, 0}, {4, topOf(collectionTile(4)) - visible + 60}, {0, topOf(collectionTile(0)) + 100}};
    // The first row starts from the top of the list, the second with just 60 units of tile 4
    // showing at the bottom, and the third with the upper 100 units of tile 0 cut off, which is
    // the one case that scrolls upwards.
    for (const auto& row : rows) {
        const CardView& tile = collectionTile(row.index);
        const auto [seconds, distance] = scrollOf(tile, row.position);
        if (row.position > topOf(tile)) {
            EXPECT_NEAR(seconds, 1, frames);
            EXPECT_NEAR(pane.verticalScrollPosition(), topOf(tile), 1);
            continue;
        }
        EXPECT_GT(distance, 0) << row.index;
        // A distance of 205.5 units takes 0.5 s, while 822 units would take 2 s and is held to 1
        // s. Two frames of tolerance cover the counting in whole steps.
        EXPECT_NEAR(seconds, std::min(distance / 411, 1.0), frames) << row.index;
        const DisplayObject& use = tile.selectedView().useButton();
        // The lowest button marks the end of the menu. It should come to rest near the pane's
        // lower edge, so the list scrolls no further than the menu needs.
        EXPECT_NEAR(use.getBounds(nullptr).bottom(), pane.getBounds(nullptr).bottom(), 30) << row.index;
    }
}

TEST_F(DeckPage, ACardIsSwappedInByATap) {
    // The declarators run from left to right, so the deck card's id is read before `lift` starts
    // the swap.
    const int leaving = deckTile(5).id(), entering = lift(1);
    EXPECT_EQ(page().scrollContainer().verticalScrollPosition(), 0);
    look(player, "swap");
    heard(Sounds::SOUND_SELECT_CARD);
    player.tap(deckTile(5).contentView());
    EXPECT_EQ(page().seleceted(), nullptr) << "a tile tapped in swap mode is not selected";
    EXPECT_FALSE(heard(Sounds::SOUND_SELECT_CARD));
    // A second tap right after the choice, on another deck tile. It must change nothing:
    // `expectSwapped` still wants one request, and slot 5 as the place.
    player.tap(Player::centreOf(deckTile(0).view()).x, Player::centreOf(deckTile(0).view()).y);
    expectSwapped(5, leaving, entering);
}

TEST_F(DeckPage, ACardIsSwappedInByADragAndReturnsFromAMiss) {
    const int leaving = deckTile(2).id(), entering = lift(0);
    // 180 units to the side ends on no deck tile, so the card goes back to its place, and swap
    // mode stays on for the drag that follows.
    player.drag(floating(), Player::centreOf(floating()) + Point{180, 0});
    player.play(0.3);
    EXPECT_TRUE(page().swap().selected());
    EXPECT_TRUE(page().isActive()) << "the drag must not turn the page";
    EXPECT_EQ(floating().position(), Point{});

    player.drag(floating(), Player::centreOf(deckTile(2).view()));
    expectSwapped(2, leaving, entering);
}

TEST_F(DeckPage, TheFloatingCardFollowsAFingerPastTenUnitsAndFloatsHomeFromAnyMiss) {
    lift(0);
    const Point grip = Player::centreOf(floating()), home = floating().localToGlobal();
    // A touch without a drag, and one that is armed but never moves on, both send the card home.
    for (const double reach : {0.0, 11.0}) {
        press(grip);
        move(grip + Point{reach, 0});
        release(grip + Point{reach, 0});
        EXPECT_FALSE(page().ui().root().touchable()) << "the page is locked while the card floats home";
        player.play(0.25);
        EXPECT_TRUE(page().ui().root().touchable());
        EXPECT_TRUE(page().swap().selected());
        EXPECT_EQ(floating().position(), Point{});
    }

    press(grip);
    // The distance is taken along each axis by itself. (10, -10) is about 14.1 units from the grip
    // and still arms nothing, while 11 along one axis is enough.
    move(grip + Point{10, -10});
    move(grip + Point{10, 10});
    EXPECT_EQ(floating().localToGlobal(), home) << "10 units arm nothing";
    move(grip + Point{11, 0});
    EXPECT_EQ(floating().localToGlobal(), home) << "the move that arms the drag does not move the card";
    // The offset counts from where the finger went down, so the 11 units that armed the drag are
    // not lost: the card ends up the full 90 and -30 from home.
    move(grip + Point{90, -30});
    EXPECT_NEAR(floating().localToGlobal().x, home.x + 90, 0.01);
    EXPECT_NEAR(floating().localToGlobal().y, home.y - 30, 0.01);
    release(grip + Point{90, -30});
    player.play(0.25);
    EXPECT_EQ(floating().position(), Point{});
    EXPECT_THAT(requests("swapCards"), IsEmpty());
}

// With two fingers, the second one on the card takes it over; a tap by one while the other drags ends the mode, and
// the drag with it.
TEST_F(DeckPage, ASecondFingerTakesTheFloatingCardOverOrCallsTheSwapOff) {
    const int leaving = deckTile(3).id(), entering = lift(0);
    const Point grip = Player::centreOf(floating()), target = Player::centreOf(deckTile(3).view()),
                other = Player::centreOf(deckTile(1).view());
    press(grip, 0);
    // The first move passes the threshold and arms the drag, and the second one carries the card.
    // `held` is read after both, so the second finger comes down on the card where it now is.
    move(grip + Point{20, 0}, 0);
    move(grip + Point{40, 0}, 0);
    const Point held = Player::centreOf(floating());
    press(held, 1);
    // The first finger goes to another deck tile and lifts there. If it still held the card, this
    // would swap slot 1 instead of slot 3.
    move(other, 0);
    release(other, 0);
    EXPECT_TRUE(page().swap().selected()) << "the first finger no longer drags";
    // The second finger has to arm a drag of its own before its next move carries the card.
    move(held + Point{20, 0}, 1);
    move(target, 1);
    release(target, 1);
    expectSwapped(3, leaving, entering);

    lift(0);
    const Point again = Player::centreOf(floating()), elsewhere = Player::centreOf(*player.find("averageCost"));
    press(again, 0);
    move(again + Point{20, 0}, 0);
    move(again + Point{40, 0}, 0);
    press(elsewhere, 1);
    release(elsewhere, 1);
    // This finger lifts after the mode has ended. Its release must neither drop the card nor start
    // anything on the page.
    release(again + Point{40, 0}, 0);
    player.play(0.3);
    expectAtRest();

    const int nextLeaving = deckTile(1).id(), nextEntering = lift(0);
    // The touch begins on the deck tile, not on the card. It moves 60 units down, which is still
    // inside a tile, so its release chooses slot 1 as a tap would.
    press(other, 0);
    move(other + Point{0, 30}, 0);
    move(other + Point{0, 60}, 0);
    EXPECT_EQ(floating().position(), Point{}) << "a drag from the last swap mode carries the card along";
    release(other + Point{0, 60}, 0);
    // Two in all, the first swap and this one, which also proves that the mode called off in
    // between sent nothing.
    expectSwapped(1, nextLeaving, nextEntering, 2);
}

TEST_F(DeckPage, ASwipeThatTurnsThePageEndsTheSwapWithoutChoosingTheCardItBeganOn) {
    lift(1);
    const Point start = Player::centreOf(deckTile(5).view());
    // The end is kept at x = 1 or more, so that the finger stays on the stage. Covering the way in
    // 0.2 s makes it a swipe and not a slow drag.
    player.drag(start.x, start.y, std::max(start.x - 500, 1.0), start.y, 0.2);
    player.play(1.5);
    EXPECT_FALSE(page().swap().selected());
    EXPECT_THAT(requests("swapCards"), IsEmpty());
}

TEST_F(DeckPage, ADeckChangeFadesTheTilesInByColumnAndLeavesOutCardsWithoutARecord) {
    const std::vector<int> full = decks.current();
    // Built by hand because `setDecks` plays 0.6 s, after which the fade would be over. Here the
    // tiles are looked at one frame after the update.
    Decks list;
    for (const std::vector<int>& ids :
         {std::vector<int>{full[0], 987654, full[2], full[3], full[4], full[5], full[6], full[7]}, full, full}) {
        list.decks.push_back(make<Deck>());
        list.decks.back()->cards = ids;
    }
    decks.update(list);
    player.step();
    EXPECT_THAT(idsOf(page().header()), ElementsAre(full[0], full[2], full[3], full[4], full[5], full[6], full[7]));
    EXPECT_GT(deckTile(0).view().alpha(), 0);
    EXPECT_EQ(deckTile(3).view().alpha(), 0) << "the fourth column waits 0.3 s";
    // Slot 4 opens the second row and shares column 0 with slot 0, so both have faded equally far.
    EXPECT_EQ(deckTile(4).view().alpha(), deckTile(0).view().alpha());
    player.play(0.6);
    for (int slot = 0; slot < 7; ++slot)
        EXPECT_EQ(deckTile(slot).view().alpha(), 1) << slot;
}

TEST_F(DeckPage, EveryPriceTurnsRedOrWhiteWithThePlayersGold) {
    const auto colours = [&] {
        // A set keeps one entry for each colour, so a single element means that the prices of both
        // sections agree. Tiles with no price are left out.
        std::set<uint32_t> seen;
        for (const DeckOwnedCategory* section :
             {static_cast<DeckOwnedCategory*>(&page().header()), static_cast<DeckOwnedCategory*>(&page().opened())})
            for (const Ref<CardView>& tile : section->cards())
                if (tile->requirementGolds() > 0)
                    seen.insert(Elements(&cast<Container>(tile->selectedView().upgradeButton()))
                                    .text("layout/layout/title")
                                    .color());
        return seen;
    };
    purse.debugSetValue(ItemType::GOLD, 0);
    player.play(0.1);
    EXPECT_THAT(colours(), ElementsAre(Elements::UNAFFORDABLE_COLOR));
    purse.debugSetValue(ItemType::GOLD, 10000000);
    player.play(0.1);
    EXPECT_THAT(colours(), ElementsAre(Elements::AFFORDABLE_COLOR));
}

TEST_F(DeckPage, WhileACardFloatsTheDeckShakesAndTheTileUnderItRises) {
    const int entering = collectionTile(0).id();
    heard(Sounds::SOUND_SELECT_ITEM);
    choose(collectionTile(0), "buttonUse");
    EXPECT_TRUE(heard(Sounds::SOUND_SELECT_ITEM));
    // Half way through the fades: the collection is going out while the banner comes in. The 0.2 s
    // that follow are enough for both to finish.
    player.play(0.1);
    const DisplayObject &collection = page().opened().content().root(), &banner = page().ui()["selection/header"];
    EXPECT_NEAR(collection.alpha(), 0.5, 0.1);
    EXPECT_NEAR(banner.alpha(), 0.5, 0.1);
    player.play(0.2);
    EXPECT_EQ(collection.alpha(), 0);
    EXPECT_EQ(banner.alpha(), 1);
    for (const Ref<CardView>& tile : page().header().cards())
        EXPECT_NE(tile->contentView().rotation(), 0) << tile->index();

    // The deck tile whose card comes last in the collection flies the furthest.
    int slot = 0;
    for (int index = 1; index < 8; ++index)
        if (deckTile(index).id() > deckTile(slot).id()) slot = index;
    const Point grip = Player::centreOf(floating()), over = Player::centreOf(deckTile(slot).view());
    press(grip);
    // Arms the drag, so that the next move takes the card over the tile.
    move(grip + Point{20, 0});
    move(over);
    player.play(0.3);
    // Just the tile under the card grows to 1.1. The others must be back at 1, including those
    // that the card might have touched on its way.
    for (const Ref<CardView>& tile : page().header().cards())
        EXPECT_NEAR(tile->contentView().scale(), tile.get() == &deckTile(slot) ? 1.1 : 1, 1e-9) << tile->index();

    const int leaving = deckTile(slot).id();
    const Point home = deckTile(slot).view().position();
    heard(Sounds::SOUND_SWIPE_CARD);
    release(over);
    EXPECT_TRUE(heard(Sounds::SOUND_SWIPE_CARD));
    // Asked for right after the release: the collection holds the leaving card from the start of
    // the flight, and its place there tells how far down the tile has to fly.
    const Point landing = page().opened().getById(leaving)->view().position();
    double lowest = 0;
    // Follows the tile frame by frame until it is home again, for 11 frames at most. The y axis
    // points down, so the greatest y is the lowest point reached.
    for (int frame = 0; frame < 11 && deckTile(slot).view().position() != home; ++frame) {
        lowest = std::max(lowest, deckTile(slot).view().y());
        player.step();
    }
    EXPECT_LE(lowest, 1750) << "below " << landing.y + 1180;
    // The lowest point may fall between two frames, so 85% of the way is enough. From home at 439
    // with the goal capped at 1750, the tile must get below 439 + 1311 * 0.85, about 1553.
    EXPECT_GT(lowest, home.y + (std::min(landing.y + 1180, 1750.0) - home.y) * 0.85);
    expectSwapped(slot, leaving, entering);
}

TEST_F(DeckPage, TheInfoWindowStartsASwapAndATapElsewhereEndsIt) {
    const CardView& tile = collectionTile(2);
    // The menu offers either the upgrade or the info, depending on the card's copies. Both buttons
    // lead to the info window, so the test does not depend on which card comes third.
    choose(tile, cards.availableToUpgrade(tile.id()) ? "buttonUpgrade" : "buttonInfo");
    player.waitForWindow(WindowId::INFO);
    player.tap("info/use");
    player.play(0.3);
    EXPECT_TRUE(page().swap().selected());
    EXPECT_EQ(page().scrollContainer().verticalScrollPosition(), 0);
    EXPECT_FALSE(collectionTile(2).view().visible()) << "the card floats in place of its tile";

    player.tap("averageCost");
    player.play(0.3);
    expectAtRest();
    EXPECT_THAT(requests("swapCards"), IsEmpty());
}

TEST_F(DeckPage, ASwapThatTheDeckRefusesLeavesThePageUsable) {
    std::vector<int> changed = decks.current();
    // The deck is given the very card that floats, while swap mode is still on. Exchanging slot 4
    // for it would then put the same card in the deck twice.
    changed[0] = lift(0);
    setDecks(changed, changed);
    player.tap(deckTile(4).contentView());
    player.play(0.5);
    expectAtRest();
    EXPECT_EQ(idsOf(page().header()), changed);
    EXPECT_THAT(requests("swapCards"), IsEmpty());
}

TEST_F(DeckPage, ACardNotYetFoundIsDescribedOnlyOnceItsArenaIsReached) {
    // Held as a list of its own, so that both calls of `tapFirst` walk the same cards.
    const RecordList<Card> closed = cards.closed();
    const auto tapFirst = [&](bool reached) {
        for (int index = 0; const Ref<Card>& card : closed) {
            const int arena = player.get<CardRecordMap>().getById(card->id)->requirementArenaLevel;
            DisplayObject& tile = page().ui().box("scrollContainer/box/closed/layout").getChildAt(index++);
            // Takes arenas up to 3 as reached. This has to agree with the arena of the player in
            // this journey, or the wrong message would be expected. The index has already moved on
            // by now, so skipped cards keep it in step with the tiles.
            if ((arena <= 3) != reached) continue;
            // Leaves the tile 600 units below the top of the pane, where it can be tapped.
            page().scrollContainer().setVerticalScrollPosition(tile.getBounds(&page().box()).y - 600);
            player.tap(tile);
            return arena;
        }
        // Without a card of the wanted kind the test fails here, instead of passing with nothing
        // tapped.
        throw std::logic_error("no such card");
    };
    // The arena ahead comes first because it brings up a message and no window, which leaves the
    // page free for the second tap.
    const int arena = tapFirst(false);
    EXPECT_TRUE(player.findText(formatString("This card is found in \"Arena: {0}\"", arena)));
    EXPECT_FALSE(player.isOpen(WindowId::INFO));

    tapFirst(true);
    player.waitForWindow(WindowId::INFO);
    EXPECT_THAT(player.text("info"), HasSubstr(", level: 1"));
    EXPECT_FALSE(player.find("info/upgrade"));
    EXPECT_FALSE(player.find("info/use"));
}

}
}
