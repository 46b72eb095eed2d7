#include "game/managers/cards/CardManager.h"
#include "game/managers/cards/CardPropertiesManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/records/CardRecord.h"
#include "game/view/ViewContext.h"
#include "game/view/screens/ScreenFit.h"
#include "game/view/screens/openCard/OpenCardScreen.h"
#include "journeys/support/WindowJourney.h"
#include "stage/text/TextLabel.h"

namespace tests {
namespace {

class Rewards : public WindowJourney {
protected:
    Rewards() : WindowJourney("rewards") { player.play(2); }

    std::string nameOf(int cardId) { return player.get<LocalizationManager>().localize(records.getById(cardId)->name); }

    std::vector<std::string> counts() {
        std::vector<std::string> shown;
        for (DisplayObject* count : player.findAll("chest/count"))
            shown.push_back(cast<TextLabel>(*count).text());
        return shown;
    }

    CardManager& cards = player.get<CardManager>();
    CardRecordMap& records = player.get<CardRecordMap>();
    ScreenManager& screens = player.get<ScreenManager>();
};

TEST_F(Rewards, AChestShowsEachNewCardAndThenAllThatItGave) {
    const int found = cards.openedCount(), gold = player.get<ItemManager>().golds();
    player.tap("battle/freeChests");
    player.waitFor("the chest", [&] { return screens.activeScreenID() != ScreenId::MAIN; });
    for (int left = cards.openedCount() - found; left > 0; --left) {
        player.waitForScreen(ScreenId::OPEN_CARD);
        player.tap("openCard/card");
    }
    player.waitForScreen(ScreenId::CHEST);
    player.play(4);
    EXPECT_THAT(counts(), testing::Contains("x" + std::to_string(player.get<ItemManager>().golds() - gold)));
    look(player, "free");

    player.tap("chest/closeButton");
    player.waitForScreen(ScreenId::MAIN);
}

TEST_F(Rewards, NewCardsComeInTurnAndASpareTapSkipsNothing) {
    const RecordList<Card> closed = cards.closed();
    const int first = closed[0]->id, second = closed.back()->id;
    player.receive(formatString(R"({"chestBox": {"id": 33, "gems": 15, "golds": 300, "cards":
        [{"id": {0}, "count": 1}, {"id": 9999, "count": 8}, {"id": {1}, "count": 7}]}})",
                                first, second));
    player.waitForScreen(ScreenId::OPEN_CARD);
    EXPECT_THAT(player.text("openCard"), HasSubstr(nameOf(first)));

    player.tap("openCard/card");
    EXPECT_THAT(player.text("openCard"), HasSubstr(nameOf(first))) << "the card without a record changes nothing";
    player.tap("openCard/card");
    look(player, "new");
    EXPECT_THAT(player.text("openCard"), HasSubstr(nameOf(second)));
    EXPECT_EQ(player.text("progressText"), "7/2");

    const Point card = Player::centreOf(player.element("openCard/card"));
    for (int tap = 0; tap < 2; ++tap)
        player.tap(card.x, card.y);
    player.waitForScreen(ScreenId::CHEST);
    player.play(1.5);
    EXPECT_THAT(counts(), ElementsAre("x15", "x300", "x1", "x7")) << "a card without a record has no tile";
}

TEST_F(Rewards, TilesCountUpAndAreReusedForASmallerBox) {
    const auto box = [](const std::string& fields) { return R"({"chestBox": {"id": 35, )" + fields + "}}"; };
    std::string list;
    for (const Ref<Card>& card : cards.opened().where([](const Card& held) { return held.id % 3 == 0; }))
        list += formatString("{0}{\"id\": {1}, \"count\": 4}", list.empty() ? "" : ",", card->id);
    const int held = cards.getCard(3)->count;
    player.receive(box(R"("gems": 15, "golds": 12300, "cards": [)" + list + "]"));
    player.waitForScreen(ScreenId::CHEST);
    player.play(1);
    const auto firstBar = [&] { return cast<TextLabel>(*player.findAll("chest/level/value").front()).text(); };
    EXPECT_THAT(firstBar(), testing::StartsWith(std::to_string(held) + "/"));
    player.play(5);
    EXPECT_THAT(firstBar(), testing::StartsWith(std::to_string(held + 4) + "/"));
    look(player, "many");

    // Nothing is pending, so a box that comes while another is shown takes its place at once.
    player.receive(box(R"("gems": 1, "golds": 20)"));
    player.waitFor("the second box", [&] { return counts() == std::vector<std::string>{"x1", "x20"}; });
    EXPECT_FALSE(player.find("chest/level"));
}

TEST_F(Rewards, ACardsRowsStand155ApartAndItsBarFillsToTheCopiesHeld) {
    const int id = cards.opened().front()->id;
    screens.showScreen(ScreenId::OPEN_CARD);
    OpenCardMediator& screen = *player.get<ViewContext>().load<OpenCardMediator>();
    screen.enqueue(id);
    player.play(0.1);
    const Elements ui = contentLayout(cast<ContentView>(*screens.activeScreen()));
    const Container& rows = ui.box("container");

    screen.setProperties({{"hit_points", 2568, 168, ""}, {"damage", 10, 1, ""}, {"speed", 3, 1, ""}});
    ASSERT_EQ(rows.numChildren(), 3);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(rows.getChildAt(index).y(), 155 * index);
    const Elements first(Ref<Container>(&cast<Container>(rows.getChildAt(0))));
    EXPECT_EQ(first.text("value").text(), "2568");
    EXPECT_EQ(first.text("bonusValue").text(), "+168");
    EXPECT_DOUBLE_EQ(first["bonusValue"].x(), first["value"].x() + first["value"].width() + 6);
    player.play(0.2);
    EXPECT_GT(rows.getChildAt(0).alpha(), 0);
    EXPECT_EQ(rows.getChildAt(1).alpha(), 0) << "the second row waits a quarter of a second";
    screen.setProperties({{"damage", 11, 1, ""}});
    EXPECT_EQ(rows.numChildren(), 1);

    auto& view = cast<OpenCardView>(*screens.activeScreen());
    view.setProgress(25, 20, true);
    player.play(1.1);
    EXPECT_EQ(ui.text("progressText").text(), "25/20");
    const double whole = ui["progressBar"].width();
    view.setProgress(7, 20, true);
    EXPECT_EQ(ui.text("progressText").text(), "0/20");
    player.play(1.1);
    EXPECT_EQ(ui.text("progressText").text(), "7/20");
    EXPECT_NEAR(ui["progressBar"].width(), whole * 0.35, 0.01);
}

}
}
