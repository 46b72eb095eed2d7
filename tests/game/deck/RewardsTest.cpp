/*
 * Follows rewards through a running client, from a chest message or a tap on the free chests, past
 * the screen that reveals each new card, to the screen that tiles what was given. Some tests go
 * that whole way with messages and taps; others hand data straight to a screen's mediator and read
 * positions, opacity and texts. The fixture holds references to the client's own managers, so
 * expected values are taken from the player's live state, often before a message changes it.
 * Animations move on only as the client is stepped, so the lengths of the play calls are part of
 * what is tested.
 */
#include "game/Sounds.h"
#include "game/csv/CSVMaps.h"
#include "game/managers/cards/CardLevelManagerBehaviour.h"
#include "game/managers/cards/CardManager.h"
#include "game/managers/cards/CardPropertiesManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/records/CardRecord.h"
#include "game/view/ViewContext.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/ScreenFit.h"
#include "game/view/screens/chest/ChestScreen.h"
#include "game/view/screens/openCard/OpenCardScreen.h"
#include "journeys/support/WindowJourney.h"
#include "stage/animation/Juggler.h"
#include "stage/text/TextLabel.h"

namespace tests {
namespace {

class Rewards : public WindowJourney {
protected:
    // The reference members are bound before this body runs, so the managers have to exist as soon
    // as the base class is built, ahead of these two seconds.
    Rewards() : WindowJourney("rewards") { player.play(2); }

    // The record is used unchecked, so the id must have one; the name comes in the language set at
    // the time of the call.
    std::string nameOf(int cardId) { return player.get<LocalizationManager>().localize(records.getById(cardId)->name); }

    // Keeps the order in which the tiles are found, which the exact comparisons below rely on:
    // gems, gold, then cards.
    std::vector<std::string> counts() {
        std::vector<std::string> shown;
        for (DisplayObject* count : player.findAll("chest/count"))
            shown.push_back(cast<TextLabel>(*count).text());
        return shown;
    }

    /// One of the player's cards of that rarity.
    int cardOfType(int type) {
        // Takes the first match in the order of the opened cards.
        for (const Ref<Card>& card : cards.opened())
            if (records.getById(card->id)->cardType == type) return card->id;
        // This marks the test as failed without stopping it, so the caller carries on with card id
        // 0.
        ADD_FAILURE() << "the player has no card of rarity " << type;
        return 0;
    }

    // Each id becomes an entry of its own with two copies. Repeated ids are not merged, so eleven
    // times the same id gives eleven tiles.
    static Ref<ChestBox> chestBox(int id, int gems, int golds, const std::vector<int>& cardIds) {
        const Ref<ChestBox> box = make<ChestBox>();
        box->id = id;
        box->gems = gems;
        box->golds = golds;
        for (const int card : cardIds)
            box->cards.push_back(make<ItemCount>(card, 2));
        return box;
    }

    CardManager& cards = player.get<CardManager>();
    CardRecordMap& records = player.get<CardRecordMap>();
    ScreenManager& screens = player.get<ScreenManager>();
};

TEST_F(Rewards, AChestShowsEachNewCardAndThenAllThatItGave) {
    // Both numbers are read before the tap, because what the chest held is known only as the
    // difference afterwards.
    const int found = cards.openedCount(), gold = player.get<ItemManager>().golds();
    player.tap("battle/freeChests");
    player.waitFor("the chest", [&] { return screens.activeScreenID() != ScreenId::MAIN; });
    // The new cards already count as opened when the screen changes, so the difference is the
    // number of reveals to tap away. With no new card the loop is skipped and the chest screen is
    // expected directly.
    for (int left = cards.openedCount() - found; left > 0; --left) {
        player.waitForScreen(ScreenId::OPEN_CARD);
        player.tap("openCard/icon");
    }
    player.waitForScreen(ScreenId::CHEST);
    player.play(4);
    EXPECT_THAT(counts(), testing::Contains("x" + std::to_string(player.get<ItemManager>().golds() - gold)));
    look(player, "free");
    const Juggler& clock = player.get<ViewContext>().getObject<ViewKit>()->juggler();
    // Holding a reference lets the same object be looked up in the juggler after its screen has
    // gone.
    const Ref<IAnimatable> sparkles = &cast<IAnimatable>(player.element("chest/particle"));
    EXPECT_TRUE(clock.contains(sparkles));

    player.tap("chest/closeButton");
    player.waitForScreen(ScreenId::MAIN);
    EXPECT_FALSE(clock.contains(sparkles)) << "the sparkles rest while the screen is away";
}

TEST_F(Rewards, NewCardsComeInTurnAndASpareTapSkipsNothing) {
    // Two different closed cards are needed; with just one left, both ids would be the same and
    // the check for the second name would prove nothing.
    const RecordList<Card> closed = cards.closed();
    const int first = closed[0]->id, second = closed.back()->id;
    // The id 9999 has no record and stands between the two real cards, so the queue has to get
    // past it to reach the second one.
    player.receive(formatString(R"({"chestBox": {"id": 33, "gems": 15, "golds": 300, "cards":
        [{"id": {0}, "count": 1}, {"id": 9999, "count": 8}, {"id": {1}, "count": 7}]}})",
                                first, second));
    // Counts how often the reveal reports its end: 0 while the last card is still shown, 1 once
    // the chest screen has come, in spite of the spare tap.
    int completions = 0;
    player.get<CardLevelManagerBehaviour>().addEventListener(Event::COMPLETE, {this, [&] { ++completions; }});
    player.waitForScreen(ScreenId::OPEN_CARD);
    EXPECT_THAT(player.text("openCard"), HasSubstr(nameOf(first)));
    EXPECT_TRUE(heard(Sounds::SOUND_SHOW_CARD));
    const Juggler& clock = player.get<ViewContext>().getObject<ViewKit>()->juggler();
    const Ref<IAnimatable> sparkles = &cast<IAnimatable>(player.element("openCard/particle"));
    EXPECT_TRUE(clock.contains(sparkles));

    player.tap("openCard/icon");
    EXPECT_TRUE(heard(Sounds::INTERFACE_CLICK_CLOSE_WINDOW));
    EXPECT_THAT(player.text("openCard"), HasSubstr(nameOf(first))) << "the card without a record changes nothing";
    // This second tap brings the next real card. Its label sets the seven copies from the message
    // against the two required, and the count is not cut down to the requirement.
    player.tap("openCard/icon");
    look(player, "new");
    EXPECT_THAT(player.text("openCard"), HasSubstr(nameOf(second)));
    EXPECT_EQ(player.text("progressText"), "7/2");

    // The position is taken while the card is still shown. The first of the two taps dismisses it,
    // so the second could not rely on finding the icon by its path.
    const Point card = Player::centreOf(player.element("openCard/icon"));
    EXPECT_EQ(completions, 0);
    for (int tap = 0; tap < 2; ++tap)
        player.tap(card.x, card.y);
    player.waitForScreen(ScreenId::CHEST);
    EXPECT_TRUE(heard(Sounds::INTERFACE_CLICK_CLOSE_WINDOW)) << "the last card goes with the same sound";
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(clock.contains(sparkles)) << "the card's sparkles rest while its screen is away";
    // Four tiles start a quarter of a second apart, the last at 0.75 seconds, so all have come in
    // by now.
    player.play(1.5);
    EXPECT_THAT(counts(), ElementsAre("x15", "x300", "x1", "x7")) << "a card without a record has no tile";
}

TEST_F(Rewards, TilesCountUpAndAreReusedForASmallerBox) {
    // Wraps the given fields in a message with a fixed id, so a box can leave out its cards
    // altogether.
    const auto box = [](const std::string& fields) { return R"({"chestBox": {"id": 35, )" + fields + "}}"; };
    std::string list;
    for (const Ref<Card>& card : cards.opened().where([](const Card& held) { return held.id % 3 == 0; }))
        list += formatString("{0}{\"id\": {1}, \"count\": 4}", list.empty() ? "" : ",", card->id);
    // Has to be read before the message, which adds four copies. The first bar is compared with
    // this count, so card 3 must be the first opened card whose id divides by three.
    const int held = cards.getCard(3)->count;
    player.receive(box(R"("gems": 15, "golds": 12300, "cards": [)" + list + "]"));
    player.waitForScreen(ScreenId::CHEST);
    // One second in, the bar still shows the old count; it reaches the new one during the five
    // seconds after.
    player.play(1);
    const auto firstBar = [&] { return cast<TextLabel>(*player.findAll("chest/level/value").front()).text(); };
    EXPECT_THAT(firstBar(), testing::StartsWith(std::to_string(held) + "/"));
    player.play(5);
    EXPECT_THAT(firstBar(), testing::StartsWith(std::to_string(held + 4) + "/"));
    // The new copies pass the next level's requirement.
    const Elements level(Ref<Container>(&cast<Container>(*player.findAll("chest/level").front())));
    EXPECT_TRUE(level["barComplete"].visible() && level["iconComplete"].visible());
    EXPECT_FALSE(level["bar"].visible() || level["icon"].visible());
    // The ordinary bar is hidden here but keeps its width, so the glow can still be measured
    // against it.
    EXPECT_DOUBLE_EQ(level["barGlow"].width(), level["bar"].width()) << "the bar is full, under its glow";
    look(player, "many");

    // Nothing is pending, so a box that comes while another is shown takes its place at once.
    player.receive(box(R"("gems": 1, "golds": 20)"));
    player.waitFor("the second box", [&] { return counts() == std::vector<std::string>{"x1", "x20"}; });
    EXPECT_FALSE(player.find("chest/level"));
}

TEST_F(Rewards, EachCardTileRingsAndTheChestOpensWithTheSoundOfItsKind) {
    // A card the player already has needs no reveal, so the chest screen is expected right after
    // the message, without a wait.
    const int card = cards.opened().front()->id;
    // The tin chest's kind loses its row.
    player.get<ChestSoundCsvMap>().parse("chestType;select;open\nint;String;String\n2;x;sound_open_chest_rich\n");
    // The first takes the sound named in the row above, the second rings with SOUND_OPEN_CHEST and
    // the last with neither.
    const std::pair<int, std::string_view> chests[] = {
        {201, "sound_open_chest_rich"}, {301, Sounds::SOUND_OPEN_CHEST}, {33, ""}};
    for (const auto& [id, opening] : chests) {
        player.receive(formatString(R"({"chestBox": {"id": {0}, "cards": [{"id": {1}, "count": 1}]}})", id, card));
        EXPECT_EQ(screens.activeScreenID(), ScreenId::CHEST);
        EXPECT_TRUE(heard(Sounds::SOUND_ADD_CARD)) << id;
        // Both sounds are asked about for each chest, so a wrong extra sound fails too. This works
        // because heard does not report again what it already reported for an earlier chest.
        for (const std::string_view sound : {"sound_open_chest_rich", Sounds::SOUND_OPEN_CHEST})
            EXPECT_EQ(heard(sound), sound == opening) << id << " " << sound;
    }
}

TEST_F(Rewards, TilesStandInCentredRowsComeInTurnAndComeBackFromThePool) {
    const int common = cardOfType(0), rare = cardOfType(1), epic = cardOfType(2);
    ChestScreenMediator& screen = *screens.showScreen(ScreenId::CHEST).as<ChestScreenMediator>();
    const Elements ui = contentLayout(cast<ContentView>(*screens.activeScreen()));
    const SpriteBox& tiles = ui.box("scrollContainer/content");
    const auto tile = [&](int index) { return Elements(Ref<Container>(&cast<Container>(tiles.getChildAt(index)))); };
    // Gives one string per tile with the names of its visible frames joined. A tile without a
    // frame gives an empty string, and two frames at once would read "rareepic" and fail.
    const auto frames = [&] {
        std::vector<std::string> shown;
        for (int index = 0; index < tiles.numChildren(); ++index) {
            shown.emplace_back();
            for (const char* frame : {"rare", "epic", "legendary"})
                if (tile(index).at("content")[frame].visible()) shown.back() += frame;
        }
        return shown;
    };

    // Gems and gold take a tile each ahead of the three cards, which makes five; neither they nor
    // the common card have a frame.
    screen.setData(*chestBox(0, 15, 300, {common, rare, epic}));
    ASSERT_EQ(tiles.numChildren(), 5);
    EXPECT_THAT(frames(), ElementsAre("", "", "", "rare", "epic"));
    for (int index = 0; index < 5; ++index) {
        // Tile n starts at n times 0.25 seconds. Looking at 0.1, 0.35, 0.6, 0.85 and 1.1 seconds
        // catches each tile just after its start and before the next one's.
        player.play(index == 0 ? 0.1 : 0.25);
        EXPECT_GT(tile(index)["content"].alpha(), 0) << index;
        if (index < 4) EXPECT_EQ(tile(index + 1)["content"].alpha(), 0) << "a quarter of a second after " << index;
    }
    const auto at = [&](int index) { return Point{tiles.getChildAt(index).x(), tiles.getChildAt(index).y()}; };
    for (int index = 1; index < 4; ++index)
        EXPECT_EQ(at(index), (Point{at(0).x + 300 * index, at(0).y}));
    EXPECT_EQ(at(4), (Point{at(0).x, at(0).y + 430})) << "the fifth begins a second row";
    // A row is 3 * 300 + 250 = 1150 wide, so on a width of 1336 it begins near 93.
    EXPECT_NEAR(at(0).x + (at(3).x + 250 - at(0).x) / 2, 1336 / 2.0, 1) << "the rows are centred";
    // Two rows need only 2 * 380 + 50 = 810, so this is the least height.
    EXPECT_EQ(tiles.contentHeight(), 1550);

    std::vector<const DisplayObject*> made;
    for (int index = 0; index < 5; ++index)
        made.push_back(&tiles.getChildAt(index));
    // No gold means no gold tile. One tile stays in use and the other four go back to the pool.
    screen.setData(*chestBox(0, 1, 0, {}));
    EXPECT_EQ(tiles.numChildren(), 1);
    screen.setData(*chestBox(0, 0, 50, {epic, rare, common, common, epic}));
    ASSERT_EQ(tiles.numChildren(), 6);
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(&tiles.getChildAt(index), made[size_t(index)]) << "the pool's tiles come first";
    // The reused fourth and fifth tiles were rare and epic before, so this also shows that an old
    // frame is cleared.
    EXPECT_THAT(frames(), ElementsAre("", "epic", "rare", "", "", "epic"));
    player.play(0.1);
    EXPECT_GT(tile(0)["content"].alpha(), 0) << "without gems the gold comes first, at once";

    // Thirteen tiles, four to a row, make four rows, the last with a single tile.
    screen.setData(*chestBox(0, 1, 1, std::vector<int>(11, common)));
    EXPECT_EQ(tiles.contentHeight(), 4 * 380 + 3 * 50) << "four rows are taller than the least height";
    screen.setData(*chestBox(0, 0, 0, {}));
    EXPECT_EQ(tiles.numChildren(), 0);
    EXPECT_EQ(tiles.contentHeight(), 1550);
}

TEST_F(Rewards, ACardsRowsStand155ApartAndItsBarFillsToTheCopiesHeld) {
    const int id = cards.opened().front()->id;
    screens.showScreen(ScreenId::OPEN_CARD);
    OpenCardMediator& screen = *player.get<ViewContext>().load<OpenCardMediator>();
    screen.enqueue(id);
    player.play(0.1);
    const Elements ui = contentLayout(cast<ContentView>(*screens.activeScreen()));
    const Container& rows = ui.box("container");

    // The second and third fields are the value and its bonus, shown below as "2568" and "+168".
    screen.setProperties({{"hit_points", 2568, 168, ""}, {"damage", 10, 1, ""}, {"speed", 3, 1, ""}});
    ASSERT_EQ(rows.numChildren(), 3);
    // Goes through global coordinates back to the screen's root, so the scale at which the screen
    // is shown drops out.
    const auto onCanvas = [&](int index) { return ui.root().globalToLocal(rows.getChildAt(index).localToGlobal()); };
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(rows.getChildAt(index).y(), 155 * index);
        EXPECT_NEAR(onCanvas(index).y - onCanvas(0).y, 155 * index, 1e-9) << "in the scene's own units";
    }
    const Elements first(Ref<Container>(&cast<Container>(rows.getChildAt(0))));
    const Rect icon = first["icon"].getBounds(&first.root());
    EXPECT_EQ((Point{icon.width, icon.height}), (Point{79, 86})) << "on the row's canvas";
    EXPECT_EQ(first.text("value").text(), "2568");
    EXPECT_EQ(first.text("bonusValue").text(), "+168");
    EXPECT_DOUBLE_EQ(first["bonusValue"].x(), first["value"].x() + first["value"].width() + 6);
    // The rows have had 0.2 seconds, short of the 0.25 at which the second one starts.
    player.play(0.2);
    EXPECT_GT(rows.getChildAt(0).alpha(), 0);
    EXPECT_EQ(rows.getChildAt(1).alpha(), 0) << "the second row waits a quarter of a second";
    screen.setProperties({{"damage", 11, 1, ""}});
    EXPECT_EQ(rows.numChildren(), 1);

    auto& view = cast<OpenCardView>(*screens.activeScreen());
    view.setProgress(25, 20, true);
    player.play(1.1);
    EXPECT_EQ(ui.text("progressText").text(), "25/20");
    // With 25 of 20 the bar is full and no wider, so this width serves as the measure for 7 / 20 =
    // 0.35 below.
    const double whole = ui["progressBar"].width();
    view.setProgress(7, 20, true);
    // An animated change starts its count from zero, not from the 25 shown before.
    EXPECT_EQ(ui.text("progressText").text(), "0/20");
    player.play(1.1);
    EXPECT_EQ(ui.text("progressText").text(), "7/20");
    EXPECT_NEAR(ui["progressBar"].width(), whole * 0.35, 0.01);

    // Without the third argument the change is immediate, so nothing is played before reading. A
    // requirement of zero must give an empty bar.
    view.setProgress(5, 0);
    EXPECT_EQ(ui.text("progressText").text(), "5/0") << "with no requirement";
    EXPECT_EQ(ui["progressBar"].width(), 0);
    view.setProgress(7, 20);
    view.setDefaults();
    EXPECT_EQ(ui.text("progressText").text(), "0/1");
    EXPECT_EQ(ui["progressBar"].width(), 0);
    EXPECT_EQ(ui["progressGlow"].width(), 0);
}

TEST(OpenCardProperty, LeavesItsBoxWhenAskedAndOnlyThen) {
    const Ref<Container> box = make<Container>(), layout = make<Container>();
    OpenCardProperty row;
    row.setContainer(Elements(layout));
    EXPECT_EQ(&row.container(), layout.get());
    // The layout has no parent yet, so this first call must change nothing; the same call after
    // the insert takes it out.
    row.removeFromContainer();
    box->insert(layout.get());
    row.removeFromContainer();
    EXPECT_EQ(box->numChildren(), 0);
    EXPECT_EQ(layout->parent(), nullptr);
}

}
}
