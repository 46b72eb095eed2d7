#include "game/clans/ClanJourney.h"
#include "game/view/windows/top/TopRows.h"
#include "stage/display/SpriteBox.h"

namespace tests {
namespace {

class Leaderboards : public ClanJourney {
protected:
    /// The requests since the last call: "0" is the players, "0p" the players of the past season.
    std::string asked() {
        player.play(0.5);
        std::string kinds;
        for (const std::vector<Value> all = requests("top"); seen_ < all.size(); ++seen_)
            kinds += all[seen_]["ratingType"].toString() + (all[seen_]["isPastSeason"].toBool() ? "p " : " ");
        return kinds;
    }

    int rowsIn(const std::string& scroll) { return cast<SpriteBox>(player.element(scroll + "/box")).numChildren(); }

private:
    size_t seen_ = 0;
};

TEST_F(Leaderboards, FetchesEachListOnceInAnOpening) {
    join(player, JOLLY_GULLS);
    open(player, WindowId::TOP);
    EXPECT_EQ(asked(), "0 0p 0 0p ");
    EXPECT_THAT(player.text("1PlayerName"), testing::StartsWith("1."));
    look(player, "top-players");

    player.tap("top/viewButton");
    EXPECT_EQ(asked(), "0p ");
    EXPECT_FALSE(player.find("globlLocalPlayers"));
    look(player, "top-season");
    player.tap("top/backButton");
    player.tap("localButton");
    EXPECT_EQ(asked(), "2 ");

    player.tap("buttonClans");
    EXPECT_EQ(asked(), "1 ");
    EXPECT_TRUE(player.find("globalButton/select"));
    look(player, "top-clans");
    player.tap("localButton");
    player.play(0.5);
    player.tap("globalButton");
    player.tap("buttonFriends");
    EXPECT_EQ(asked(), "3 ");

    player.tapText("The Jolly ..");
    player.waitForWindow(WindowId::CLAN_INFO);
    player.tap("clanInfo/backButton");
    player.waitForWindow(WindowId::TOP);
    EXPECT_EQ(asked(), "0 0p 0 0p ");
    EXPECT_TRUE(player.find("buttonUsers/select"));
    EXPECT_FALSE(player.find("clanContainer"));
}

TEST_F(Leaderboards, TheGlobalListWaitsForLastSeasonAndForgetsItsFormerRows) {
    open(player, WindowId::TOP);
    player.play(0.5);
    player.tap("top/closeButton");
    player.get<WindowsManager>().open(WindowId::TOP);
    player.receive(R"({"top": {"ratingType": 0, "users": []}})");
    EXPECT_FALSE(player.find("usersScroll"));
    player.receive(R"({"top": {"isPastSeason": true, "users": [{"position": 1, "name": "Solo", "rating": 9}]}})");
    look(player, "top-empty");
    EXPECT_EQ(player.text("top3PlayersView"), "Last season's top three | Show | 1.Solo | 9");
    EXPECT_EQ(rowsIn("usersScroll"), 1) << "the panel alone";
}

TEST_F(Leaderboards, TwoListsThatComeTogetherAreBothBuilt) {
    open(player, WindowId::TOP);
    const auto answer = [&](int type, int count) {
        std::string clans;
        for (int i = 1; i <= count; ++i)
            clans += (i > 1 ? "," : "") + formatString(R"({"id": {0}, "position": {0}, "ratingChange": -12})", i);
        player.receive(formatString(R"({"top": {"ratingType": {0}, "clans": [{1}]}})", type, clans));
    };
    // Without frames between them the server does not get a word in.
    for (const char* button : {"buttonClans", "localButton"}) {
        const Point centre = Player::centreOf(player.element(button));
        player.press(centre.x, centre.y);
        player.lift(centre.x, centre.y);
    }
    answer(1, 100);
    answer(3, 40);
    player.step();
    EXPECT_FALSE(player.find("localScroll"));

    player.play(0.5);
    EXPECT_EQ(rowsIn("localScroll"), 40);
    player.tap("globalButton");
    player.play(1);
    EXPECT_EQ(rowsIn("globalScroll"), 100);
    EXPECT_LT(player.findAll("globalScroll/arrowDown").size(), 12u);
    EXPECT_EQ(player.text("globalScroll/ratingChange"), "12");
    EXPECT_EQ(player.text("globalScroll/clanName"), "No clan");
}

TEST(ClanTopRow, CutsLongNamesAndStandsInForNone) {
    const std::tuple<std::optional<std::string>, const char*> cases[] = {
        {"Lanternist", "Lanternist"}, {"Lanternists", "Lanternist.."}, {"Штормовики!", "Штормовики.."}, {{}, "none"}};
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(ClanTopPlaceholder::trim(name, 10, "..", "none"), shown);
}

TEST_F(Leaderboards, EveryOpeningStartsOnThisSeasonsGlobalPlayers) {
    open(player, WindowId::TOP);
    player.play(0.5);
    player.tap("top/viewButton");
    player.tap("top/closeButton");
    open(player, WindowId::TOP);
    player.play(0.5);
    EXPECT_FALSE(player.find("top/backButton"));
    EXPECT_TRUE(player.find("globalButton/select") && player.find("usersScroll"));

    player.tap("top/viewButton");
    EXPECT_TRUE(player.find("top/backButton"));
    player.tap("buttonClans");
    EXPECT_FALSE(player.find("top/backButton"));
    EXPECT_TRUE(player.find("globlLocalPlayers/globalButton/select"));
    EXPECT_TRUE(player.find("buttonClans/select") && !player.find("buttonUsers/select"));
    asked();
    player.tap("buttonClans");
    player.tap("buttonFriends");
    EXPECT_EQ(asked(), "") << "neither the same tab again nor the friends ask for anything";
    EXPECT_TRUE(player.find("buttonClans/select") && player.find("globalScroll"));
}

TEST_F(Leaderboards, AListAppearsInTheFrameInWhichItsStepsRunOut) {
    open(player, WindowId::TOP);
    player.play(0.5);
    for (const auto& [count, frames] : {std::pair(100, 7), std::pair(13, 2), std::pair(0, 1)}) {
        // Answered before the server gets a word in, which then changes nothing.
        const Point tab = Player::centreOf(player.element("buttonClans"));
        player.press(tab.x, tab.y);
        player.lift(tab.x, tab.y);
        std::string clans;
        for (int i = 1; i <= count; ++i)
            clans += (i > 1 ? "," : "") + formatString(R"({"id": {0}, "position": {0}})", i);
        player.receive(formatString(R"({"top": {"ratingType": 1, "clans": [{0}]}})", clans));
        int frame = 0;
        while (!player.find("globalScroll") && frame < 20) {
            player.step();
            ++frame;
        }
        EXPECT_EQ(frame, frames) << count << " clans";
        player.tap("top/closeButton");
        open(player, WindowId::TOP);
        player.play(0.5);
    }
}

}
}
