/*
 * Drives the TV page and its journal rows through a running client and a test server, and checks
 * the pooled rows and card tiles they are built from. The fixture opens the page first, so the
 * tests start with the server's own list on show. Later lists are mostly built by fightOf and put
 * straight into TVManager by broadcast, which needs no server answer. The list's root holds the
 * header as child 0 and the fights' rows after it, and firstRow relies on that. Rows and tiles are
 * reused between lists, so several tests compare object addresses rather than contents.
 */
#include "game/Sounds.h"
#include "game/home/HomeJourney.h"
#include "game/managers/battles/TVManager.h"
#include "game/records/Codes.h"
#include "game/view/ViewContext.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/ScreenFit.h"
#include "game/view/screens/main/ui/tv/TvMediator.h"
#include "game/view/waiting/WaitingManager.h"
#include "game/view/windows/info/InfoData.h"
#include "game/view/windows/journal/AttackPlaceholderMediator.h"
#include "stage/controls/ScrollPane.h"
#include "stage/display/TextureBoxes.h"

namespace tests {
namespace {

class TvPage : public HomeJourney {
protected:
    // The base constructor has already waited for the loading view to go, so the tab can be tapped
    // at once. The second of play gives the page time to come up before a test reads it.
    TvPage() {
        player.tap("tabBar/tv");
        player.play(1);
    }

    // Builds a finished fight whose sides stand in the order given: the first pair becomes the
    // left side of a TV row, the second the right one. Sides get no cards and no clan, so a test
    // that needs tiles or a badge must add them itself. The rating change of 27 and the time of 75
    // are what the journal's test expects as "-27" or "+27" and "01m 15s ago".
    static Ref<Combat> fightOf(int id, const std::vector<std::pair<int, int>>& idsAndCrowns) {
        const auto combat = make<Combat>();
        combat->id = id;
        combat->ratingChange = 27;
        combat->time = 75;
        combat->available = true;
        for (const auto& [userId, crowns] : idsAndCrowns) {
            const auto side = make<CombatUser>();
            side->id = userId;
            side->crown = crowns;
            side->name = "Sailor " + std::to_string(userId);
            combat->users.push_back(side);
        }
        return combat;
    }

    // Swaps the fights inside the record the manager already holds, then signals the change by
    // hand, as no request is made. It needs a list to have arrived before, since it writes through
    // getTVBattles().
    void broadcast(const std::vector<Ref<Combat>>& fights) {
        TVManager& tv = player.get<TVManager>();
        tv.getTVBattles()->combats = RecordList<Combat>(fights.begin(), fights.end());
        tv.change();
        player.play(0.1);
    }

    ViewKit& kit() const { return *player.get<ViewContext>().getObject<ViewKit>(); }
    // Looks up whatever view the main screen shows at that moment, so it works only while the TV
    // page is the current one.
    Elements list() const { return contentLayout(*frame().currentView()).at("scrollContainer/spriteBox"); }
    // Child 0 is the header, so the first fight is child 1. It is looked up anew on every call and
    // needs at least one fight on the list.
    Elements firstRow() const { return Elements(&cast<Container>(*list().root().children().at(1))); }
};

TEST_F(TvPage, ItStepsThroughTheArenasAndPlaysAFight) {
    EXPECT_EQ(player.text("headerBox"), "Harbour TV | Smugglers' Grotto");
    EXPECT_FALSE(player.find("resultBox"));
    look(player, "tv");
    player.tap("spriteBoxRight");
    // One press to the right of the opening arena asks for level 4. The title changes only once
    // the answer is in, hence the wait on the next step.
    EXPECT_EQ(lastRequest("getTVBattles"), R"({"arenaLevel":4})");
    waitForText(player, "headerBox", "Shipwreck Shoals");
    player.tap("spriteBoxLeft");
    waitForText(player, "headerBox", "Smugglers' Grotto");

    player.tap(firstRow()["enemy/name"]);
    player.waitForWindow(WindowId::PLAYER_PROFILE);
    player.pressBack();
    // Tiles count from 0 and a full deck has eight, so child 7 is the last card of the left side.
    player.tap(*firstRow().box("user/container").children().at(7));
    player.waitForWindow(WindowId::INFO);
    player.pressBack();

    // Read before the tap, so that the replay request can be compared with the very fight the
    // first row shows.
    const int id = player.get<TVManager>().getTVBattles()->combats->at(0)->id;
    player.tap(firstRow()["viewButton"]);
    player.waitForScreen(ScreenId::BATTLE_REPLAY);
    EXPECT_EQ(lastRequest("getFight"), R"({"id":)" + std::to_string(id) + R"(,"isTV":true})");
}

// Follows one row through three lists: the same fight again, another fight, and none. Pressing the
// view button marks the row as watched, and that mark outlives the new list, while names, tiles
// and badge are written afresh.
TEST_F(TvPage, AReusedRowKeepsOnlyItsWatchedMarkOfItsFormerFight) {
    const Ref<Combat> first = player.get<TVManager>().getTVBattles()->combats->at(0);
    broadcast({first});
    EXPECT_EQ(list().root().numChildren(), 2);
    player.tap(firstRow()["viewButton"]);
    broadcast({first});
    EXPECT_TRUE(firstRow()["resultBox"].visible());

    // A different id makes this another fight. The crowns of 1 to 0 give the left side a victory,
    // and the right side's id of -1 stands for nobody, whose name takes no touches.
    const Ref<Combat> other = fightOf(first->id + 1, {{5, 1}, {-1, 0}});
    other->users[0]->clanInfo = make<ShortClanInfo>();
    other->users[0]->clanInfo->icon = "no_such_badge";
    other->users[0]->cards = first->users[0]->cards;
    // No tile is made for a card of this id, so the deck of eight shows seven tiles.
    other->users[0]->cards[0]->id = 9999;
    broadcast({other});
    EXPECT_TRUE(firstRow()["resultBox"].visible()) << "the mark is the row's, whatever fight it shows";
    EXPECT_EQ(firstRow().text("resultBox/title").text(), "Victory");
    EXPECT_FALSE(firstRow()["enemy/name"].touchable());
    EXPECT_EQ(firstRow().box("user/container").numChildren(), 7);
    EXPECT_EQ(firstRow().box("user/container").contentHeight(), 275);
    EXPECT_EQ(firstRow().box("enemy/container").contentHeight(), 0);
    // The badge's name has no texture, and a row filled from a fight then shows this one in its
    // place.
    EXPECT_EQ(firstRow().get<ImageBox>("user/clanIcon").texture(), kit().texture("icon_clan_gerb"));

    broadcast({});
    // With no fights the list shrinks to its header, with no gap left below it.
    EXPECT_EQ(list().root().height(), list()["headerBox"].height());
}

// Compares row addresses over lists of 5, 3 and 6 fights. Call the first rows A to E: three fights
// keep A, B and C in place, and D and E go to the pool with D on top. Six fights then take D and E
// back in their old order, followed by one more row. This holds only if rows are given back from
// the bottom up, as the last one in is the first one out.
TEST_F(TvPage, RowsComeFromThePoolLastInFirstOutAndAreCentredUnderTheHeader) {
    const auto fights = [](int count) {
        std::vector<Ref<Combat>> list;
        for (int id = 1; id <= count; ++id)
            list.push_back(fightOf(id, {{5, 1}, {6, 2}}));
        return list;
    };
    const auto rowsShown = [this] {
        std::vector<const DisplayObject*> rows;
        for (const Ref<DisplayObject>& child : list().root().children())
            rows.push_back(child.get());
        return rows;
    };
    broadcast(fights(5));
    const std::vector<const DisplayObject*> five = rowsShown();
    // Five rows and the header.
    ASSERT_EQ(five.size(), 6u);
    broadcast(fights(3));
    EXPECT_EQ(rowsShown(), std::vector(five.begin(), five.begin() + 4));
    EXPECT_FALSE(five[4]->parent() || five[5]->parent()) << "spare rows leave the list";

    broadcast(fights(6));
    const std::vector<const DisplayObject*> six = rowsShown();
    ASSERT_EQ(six.size(), 7u);
    EXPECT_EQ(std::vector(six.begin(), six.begin() + 6), five);
    // Walks down the column, header included: each child must start one ROW_GAP below the end of
    // the child before it, and be centred on half the content's width.
    const SpriteBox& box = list().box({});
    double y = 0;
    for (const DisplayObject* child : six) {
        EXPECT_NEAR(child->bounds().center().x, box.contentWidth() / 2, 1) << child->name();
        EXPECT_NEAR(child->y(), y, 1);
        y = child->y() + child->height() + TvMediator::ROW_GAP;
    }
    // The loop adds a gap after the last row too, which the content's height does not have, so it
    // is taken off again.
    EXPECT_NEAR(box.contentHeight(), y - TvMediator::ROW_GAP, 1);
}

// Moves one deck from the left side of a row to the right side and expects the very same tiles
// there, in the same order. Then it logs in a second game to show that spares are kept per game,
// though the static size() counts those of all games together.
TEST_F(TvPage, TheSidesOfEveryRowShareOneStoreOfSpareTiles) {
    const Ref<Combat> shown = player.get<TVManager>().getTVBattles()->combats->at(0);
    // The deck comes from the server's fight, because sides made by fightOf have no cards.
    const RecordList<Card> deck = shown->users.at(0)->cards;
    ASSERT_EQ(deck.size(), 8u);
    const auto tilesOf = [this](const char* side) {
        std::vector<const DisplayObject*> tiles;
        for (const Ref<DisplayObject>& tile : firstRow().box(std::string(side) + "/container").children())
            tiles.push_back(tile.get());
        return tiles;
    };
    const Ref<Combat> leftOnly = fightOf(1, {{5, 1}, {6, 2}}), rightOnly = fightOf(2, {{5, 1}, {6, 2}});
    leftOnly->users[0]->cards = deck;
    rightOnly->users[1]->cards = deck;
    broadcast({leftOnly});
    const std::vector<const DisplayObject*> left = tilesOf("user");
    ASSERT_EQ(left.size(), 8u);
    const std::size_t spares = JournalCardFactory::size();

    broadcast({rightOnly});
    EXPECT_TRUE(tilesOf("user").empty());
    EXPECT_EQ(tilesOf("enemy"), left) << "the right side takes the tiles that the left one gave back, last first";
    // Eight tiles went back and eight were taken out, so the number of spares is what it was.
    EXPECT_EQ(JournalCardFactory::size(), spares);
    // The tile once belonged to the left side. The tap must now open the card that the right side
    // gave it, and index 2 on screen is index 2 in the deck.
    player.tap(*tilesOf("enemy").at(2));
    player.waitForWindow(WindowId::INFO);
    EXPECT_EQ(player.get<WindowsManager>().getCurrentData(WindowType::WINDOWS).as<InfoData>()->id, deck[2]->id);
    player.pressBack();

    broadcast({});
    const std::size_t idle = JournalCardFactory::size();
    Player& other = logIn();
    {
        // The block ends before stopClient, so the tile and the reference to the other game's
        // factory are no longer in use when that game goes.
        JournalCardFactory& tiles = *other.get<ViewContext>().getObject<JournalCardFactory>();
        const Ref<JournalCard> made = tiles.fromPool();
        EXPECT_FALSE(std::count(left.begin(), left.end(), &made->container())) << "another game takes none of these";
        // The second game has no spares of its own yet, so its tile is a new one and the total
        // stays. Giving the tile back adds one, and stopping that game takes the one off again.
        EXPECT_EQ(JournalCardFactory::size(), idle);
        tiles.toPool(*made);
        EXPECT_EQ(JournalCardFactory::size(), idle + 1);
    }
    stopClient(other);
    EXPECT_EQ(JournalCardFactory::size(), idle) << "a game that ends takes its spares along";
}

TEST_F(TvPage, ATileShowsOnlyTheFrameAndBadgeOfItsRarity) {
    const Ref<JournalCard> tile = player.get<ViewContext>().getObject<JournalCardFactory>()->fromPool();
    // The order matters, as one tile goes through all cases: each must clear what the former one
    // showed. Type 1 stands twice in a row to show that setting the same type again changes
    // nothing, and 0 and 7 have neither frame nor badge.
    const struct {
        int cardType;
        std::vector<std::string> shown;
    } CASES[] = {{3, {"legendary", "lvlLegendary"}}, {1, {"rare", "lvlRare"}},
                 {1, {"rare", "lvlRare"}},           {0, {}},
                 {2, {"epic", "lvlEpic"}},           {7, {}}};
    for (const auto& [cardType, shown] : CASES) {
        tile->setCardType(cardType);
        std::vector<std::string> visible;
        // Names are gathered in this order, so the expected lists must put the frame before its
        // badge.
        for (const char* name : {"rare", "lvlRare", "epic", "lvlEpic", "legendary", "lvlLegendary"})
            if (tile->ui()[name].visible()) visible.emplace_back(name);
        EXPECT_EQ(visible, shown) << cardType;
        EXPECT_EQ(tile->ui().text("level").color(), CardType::getColor(cardType)) << cardType;
    }
    tile->setDefault();
    // The last case left type 7, so the 0 comes from setDefault.
    EXPECT_EQ(tile->cardType(), 0);
}

TEST_F(TvPage, AnArrowShowsTheSpinnerUntilTheNextListEvenWhileOneIsAwaited) {
    // Searches only the direct children of the current view, and gives null when no spinner is
    // among them.
    const auto spinner = [this]() -> const DisplayObject* {
        for (const Ref<DisplayObject>& child : frame().currentView()->children())
            if (as<WaitingTimer>(child.get())) return child.get();
        return nullptr;
    };
    const size_t asked = requests("getTVBattles").size();
    heard(Sounds::SOUND_SELECT_ITEM);
    auto& page = cast<TvView>(*frame().currentView());
    // The event is sent directly and no frame runs before the second one, so the second press
    // surely falls while the first list is awaited.
    page.dispatchEventWith(TvView::ON_RIGHT_BUTTON);
    EXPECT_TRUE(heard(Sounds::SOUND_SELECT_ITEM));
    ASSERT_TRUE(spinner());
    page.dispatchEventWith(TvView::ON_RIGHT_BUTTON);
    EXPECT_TRUE(heard(Sounds::SOUND_SELECT_ITEM)) << "a press while the list is awaited sounds all the same";
    EXPECT_TRUE(spinner());
    waitForText(player, "headerBox", "Shipwreck Shoals");
    // Two presses make one request: the second press is heard but asks for nothing.
    EXPECT_EQ(requests("getTVBattles").size(), asked + 1);
    player.play(1.1);
    EXPECT_FALSE(spinner()) << "the list that came takes the spinner away";
}

TEST_F(TvPage, RowsOutOfTheWindowAreHiddenAndTheListIsNotClipped) {
    std::vector<Ref<Combat>> many;
    // Twelve rows are taller than the window, so the header and the last row cannot both be in
    // sight.
    for (int id = 1; id <= 12; ++id)
        many.push_back(fightOf(id, {{5, 1}, {6, 2}}));
    broadcast(many);
    auto& page = cast<TvView>(*frame().currentView());
    ScrollPane& pane = page.scrollContainer();
    // The pane does not cut off what sticks out. Instead, children that lie wholly out of sight
    // are made invisible, which the checks below read from the two ends of the list.
    EXPECT_FALSE(pane.clipContent());
    const DisplayObject& header = list()["headerBox"];
    const DisplayObject& last = list().root().getChildAt(list().root().numChildren() - 1);
    EXPECT_TRUE(header.visible());
    EXPECT_FALSE(last.visible());
    pane.setVerticalScrollPosition(pane.maxVerticalScrollPosition());
    // Frames must run after a scroll before the children's visibility is read.
    player.play(0.1);
    EXPECT_FALSE(header.visible());
    EXPECT_TRUE(last.visible());
    pane.setVerticalScrollPosition(0);
    player.play(0.1);
    EXPECT_TRUE(header.visible());
}

TEST_F(TvPage, TheArrowsSpeakThroughThePage) {
    auto& page = cast<TvView>(*frame().currentView());
    std::vector<std::string> heard;
    // The event's name is captured by value, since the loop variable is gone when the listener
    // runs.
    for (const std::string_view event : {TvView::ON_LEFT_BUTTON, TvView::ON_RIGHT_BUTTON})
        page.addEventListener(event, {this, [&heard, event] { heard.emplace_back(event); }});
    // Addresses are compared, so the page's getters must hand out the widgets of the layout
    // itself.
    EXPECT_EQ(&page.title(), &list().text("headerBox/title"));
    EXPECT_EQ(&page.arena(), &list().text("headerBox/arena"));
    EXPECT_EQ(&page.spriteBox(), &list().box({}));

    player.tap(page.spriteBoxLeft());
    waitForText(player, "headerBox", "Fish Market");
    player.tap(page.spriteBoxRight());
    waitForText(player, "headerBox", "Smugglers' Grotto");
    EXPECT_THAT(heard, ElementsAre("onLeftButton", "onRightButton"));
}

// The player is listed second in each fight, yet must appear on the left, so update finds the side
// by the user's id and not by its place. With crowns of 0 against 3, the row reads "Defeat | 0
// 3" and the change is "-27"; a draw shows the number without a sign.
TEST_F(TvPage, TheJournalsRowTellsTheResultFromThePlayersSide) {
    const auto row = kit().create<AttackPlaceholderMediator>();
    row->initialize();
    // The name lets the paths below, such as "row/resultBox", find this row on the page.
    row->view().setName("row");
    frame().currentView()->addScaledChild(&row->view());
    const struct {
        int own, other;
        std::string_view result;
        std::string_view change;
    } CASES[] = {{0, 3, "Defeat | 0   3", "-27"}, {1, 1, "Draw | 1   1", "27"}, {2, 1, "Victory | 2   1", "+27"}};
    for (const auto& [own, other, result, change] : CASES) {
        row->update(*fightOf(1, {{7, other}, {user().id, own}}));
        EXPECT_EQ(player.text("row/resultBox"), result);
        EXPECT_EQ(player.text("row/ratingChange"), change);
    }
    // The player's side reads "You" in place of the record's name, which fightOf set to "Sailor"
    // and the id.
    EXPECT_EQ(player.text("row/user"), "You | No clan | 0");
    EXPECT_EQ(player.text("row/enemy/name"), "Sailor 7");
    EXPECT_EQ(player.text("row/time"), "01m 15s ago");
    EXPECT_FALSE(player.find("row/views") || player.element("row/user/name").touchable());
}

TEST_F(TvPage, ATvRowCountsItsViewsAndHearsOneWatchIn2Seconds) {
    const auto row = kit().create<AttackPlaceholderMediator>();
    row->initialize();
    row->view().setName("row");
    frame().currentView()->addScaledChild(&row->view());
    std::vector<int> heard;
    // The event carries the id of the fight to watch, here 4.
    row->addEventListener(Event::TRIGGERED, {this, [&](Event& watch) { heard.push_back(watch.data().toInt()); }});
    const Ref<Combat> fight = fightOf(4, {{-1, 2}, {6, 1}});
    fight->views = 12;
    row->updateTV(*fight);
    EXPECT_EQ(player.text("row/views"), "12 " + player.get<LocalizationManager>().localize("views"));
    // The result stays hidden until the fight has been watched. It shows up further down, when
    // updateTV runs after the taps.
    EXPECT_FALSE(player.find("row/resultBox"));

    // The left name always takes touches, but a side of id -1 has no profile to open.
    EXPECT_TRUE(player.element("row/user/name").touchable());
    player.tap("row/user/name");
    player.play(0.5);
    EXPECT_FALSE(player.isOpen(WindowId::PLAYER_PROFILE));

    player.tap("row/viewButton");
    player.play(1.5);
    player.tap("row/viewButton");
    EXPECT_THAT(heard, ElementsAre(4)) << "the second tap came within 2 s";
    // This makes 2.1 s since the first tap and only 0.6 s since the second. The third tap is
    // heard, so a tap that was ignored does not start the wait again.
    player.play(0.6);
    player.tap("row/viewButton");
    EXPECT_THAT(heard, ElementsAre(4, 4));
    row->updateTV(*fight);
    EXPECT_EQ(player.text("row/resultBox"), "Victory | 2   1");

    // A fight that lists one participant: the other side is nobody, whose name opens nothing.
    row->updateTV(*fightOf(5, {{8, 1}}));
    EXPECT_FALSE(player.element("row/enemy/name").touchable());
    // A fight without participants must be accepted too, and its left name then opens no profile.
    row->updateTV(*fightOf(6, {}));
    player.tap("row/user/name");
    player.play(0.5);
    EXPECT_FALSE(player.isOpen(WindowId::PLAYER_PROFILE));
}

// Uses the setters of a side and of a tile directly, without a fight or a row around them.
TEST_F(TvPage, ASidesTextsAndBadgeAndATilesLevelCanBeWrittenOneByOne) {
    const auto side =
        kit().create<CombatUserMediator>(kit().build(LayoutEmbeds::WINDOW_JOURNAL_ATTACK_PLACEHOLDER).at("user"));
    // The side is built on the "user" part of the row's layout alone.
    side->setName("Captain Gull");
    side->setRating(2400);
    side->setClanName("The Jolly Gulls");
    EXPECT_EQ(side->name() + " | " + side->rating() + " | " + side->clanName(),
              "Captain Gull | 2400 | The Jolly Gulls");
    const auto badge = [&] { return side->nameView().parent()->getChildByName("clanIcon"); };
    const auto& icon = cast<ImageBox>(*badge());
    side->setClanIcon("flag_3");
    EXPECT_EQ(icon.texture(), kit().texture("flag_3"));
    // Here a name without a texture leaves the former badge in place, unlike a row filled from a
    // fight, which falls back to icon_clan_gerb.
    for (const char* missing : {"", "no_such_badge"}) {
        side->setClanIcon(missing);
        EXPECT_EQ(icon.texture(), kit().texture("flag_3")) << "the badge stays for \"" << missing << "\"";
    }

    const Ref<JournalCard> tile = player.get<ViewContext>().getObject<JournalCardFactory>()->fromPool();
    tile->setLevel("Lvl 9");
    EXPECT_EQ(tile->ui().text("level").text(), "Lvl 9");
    // Keeps the texture's address, to show that an unknown icon leaves the tile's picture as it
    // was.
    const Texture* shown = cast<ImageBox>(tile->ui()["icon"]).texture().get();
    tile->setIcon("no_such_card");
    EXPECT_EQ(cast<ImageBox>(tile->ui()["icon"]).texture().get(), shown);
    player.get<ViewContext>().getObject<JournalCardFactory>()->toPool(*tile);
}

}
}
