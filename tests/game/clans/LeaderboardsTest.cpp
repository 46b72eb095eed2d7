#include "game/clans/ClanJourney.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/waiting/WaitingManager.h"
#include "game/view/windows/top/TopComponents.h"
#include "game/view/windows/top/TopRows.h"
#include "stage/controls/ScrollPane.h"
#include "stage/display/SpriteBox.h"
#include "stage/display/TextureBoxes.h"
#include "stage/text/TextLabel.h"
#include "support/TestLog.h"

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

    /// A list of players from 1, of whom the player himself is the second.
    std::string users(int ratingType, bool pastSeason, int count) {
        std::string list;
        for (int i = 1; i <= count; ++i)
            list += formatString(R"({0}{"userId": {1}, "position": {2}, "name": "P{2}"})", i > 1 ? "," : "",
                                 i == 2 ? player.get<UserManager>().id : 900 + i, i);
        return formatString(R"({"top": {"ratingType": {0}, "isPastSeason": {1}, "users": [{2}]}})", ratingType,
                            pastSeason ? "true" : "false", list);
    }

    /// The rows of a list, in the box's order.
    std::vector<const DisplayObject*> rowsOf(const std::string& scroll) {
        std::vector<const DisplayObject*> rows;
        for (const Ref<DisplayObject>& child : cast<SpriteBox>(player.element(scroll + "/box")).children())
            if (child->name() != "topTreeContainer" && child->name() != "top3Players") rows.push_back(child.get());
        return rows;
    }

    /// What a row shows of its parts that are seen, in the row's order: "position=1. first ...".
    static std::string shown(const DisplayObject* row, std::initializer_list<const char*> parts) {
        std::string seen;
        for (const char* name : parts) {
            const DisplayObject* part = cast<Container>(*row).getChildByName(name);
            if (!part || !part->visible()) continue;
            seen += seen.empty() ? "" : " ";
            seen += name;
            if (const auto* label = as<TextLabel>(part)) seen += "=" + label->text();
        }
        return seen;
    }

    static Ref<Texture> emblemOf(const DisplayObject* row) {
        return cast<ImageBox>(*cast<Container>(*row).getChildByName("top_gerb")).texture();
    }

    Ref<Texture> texture(std::string_view name) { return player.get<ClanManager>().getClanGerb(name); }

    /// The spinner over that part turns, or fades in or out.
    static bool spinning(const Container& part) {
        for (const Ref<DisplayObject>& child : part.children())
            if (as<WaitingTimer>(child.get())) return true;
        return false;
    }

    static size_t soundsSoFar() {
        return size_t(std::count_if(logLines().begin(), logLines().end(),
                                    [](const std::string& line) { return line.ends_with("] sound_select_item"); }));
    }

    void tapAtOnce(Player::Path button) {
        const Point centre = Player::centreOf(player.element(button));
        player.press(centre.x, centre.y);
        player.lift(centre.x, centre.y);
    }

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

TEST_F(Leaderboards, TheGlobalListIsFilledOnWhicheverOfItsTwoAnswersComesSecond) {
    const std::string global = "globalLocalContainer/usersScroll";
    open(player, WindowId::TOP);
    player.play(0.5);
    for (const bool pastFirst : {false, true}) {
        player.tap("top/closeButton");
        // Answered before the server gets a word in, which then changes nothing.
        player.get<WindowsManager>().open(WindowId::TOP);
        const std::string answers[] = {users(0, false, 3), users(0, true, 1)};
        player.receive(answers[pastFirst]);
        player.receive(answers[!pastFirst]);
        player.play(1);
        ASSERT_TRUE(player.find(global)) << (pastFirst ? "last season first" : "this season first");
        EXPECT_EQ(rowsOf(global).size(), 3u) << (pastFirst ? "last season first" : "this season first");
        EXPECT_EQ(player.text("1PlayerName"), "1.P1");
    }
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
    // One queue for the page, at 15 steps a frame: the local fill's 42 steps, then the global fill's 102 once more.
    int frame = 0;
    while (!player.find("localScroll") && frame < 20) {
        player.step();
        ++frame;
    }
    EXPECT_EQ(frame, 10);
    EXPECT_EQ(rowsIn("localScroll"), 40);
    player.tap("globalButton");
    player.play(1);
    EXPECT_EQ(rowsIn("globalScroll"), 100);
    EXPECT_EQ(player.text("globalScroll/ratingChange"), "12");
    EXPECT_EQ(player.text("globalScroll/clanName"), "No clan");
    EXPECT_TRUE(player.findAll("globalScroll/selection").empty()) << "a player in no clan has none of them";
}

TEST_F(Leaderboards, TheGlobalAndLocalListsShareTheirSpareRowsAndEachFillStartsAtTheTop) {
    const std::string global = "globalLocalContainer/usersScroll", local = "globalLocalContainer/usersLocalScroll";
    // Answered before the server gets a word in, which then changes nothing.
    player.get<WindowsManager>().open(WindowId::TOP);
    player.receive(users(0, false, 40));
    player.receive(users(0, true, 1));
    player.play(1);
    const std::vector<const DisplayObject*> first = rowsOf(global);
    ASSERT_EQ(first.size(), 40u);
    EXPECT_EQ(player.findAll(global + "/selection").size(), 1u) << "the player's own row";
    auto& pane = cast<ScrollPane>(player.element(global));

    player.tap("top/closeButton");
    player.get<WindowsManager>().open(WindowId::TOP);
    pane.setVerticalScrollPosition(400);
    ASSERT_EQ(pane.verticalScrollPosition(), 400);
    player.receive(users(0, false, 30));
    player.receive(users(0, true, 1));
    player.step();
    EXPECT_EQ(pane.verticalScrollPosition(), 0) << "as the fill starts, long before the rows are stacked";
    player.play(1);
    EXPECT_EQ(rowsOf(global).size(), 30u);

    tapAtOnce("localButton");
    player.receive(users(2, false, 3));
    player.play(1);
    const std::vector<const DisplayObject*> spare(first.begin() + 30, first.end());
    for (const DisplayObject* row : rowsOf(local))
        EXPECT_THAT(spare, testing::Contains(row)) << "a row that the global list gave back";
    EXPECT_EQ(rowsOf(local).size(), 3u);
    EXPECT_EQ(player.findAll(local + "/selection").size(), 1u);
}

TEST_F(Leaderboards, LastSeasonsListWaitsUnderTheSpinnerAtEveryOpening) {
    const std::string past = "previousSeasonContainer/usersScroll";
    // Fading in or out, it is there.
    const auto spinning = [&] {
        const auto& part = cast<Container>(player.element("previousSeasonContainer"));
        for (const Ref<DisplayObject>& child : part.children())
            if (as<WaitingTimer>(child.get())) return true;
        return false;
    };
    for (int opening = 0; opening < 2; ++opening) {
        open(player, WindowId::TOP);
        player.play(0.5);
        tapAtOnce("top/viewButton");
        player.step();
        EXPECT_FALSE(player.find(past)) << "no rows of an earlier answer, in opening " << opening;
        EXPECT_TRUE(spinning()) << "opening " << opening;
        player.play(1.5);
        EXPECT_TRUE(player.find(past) && !rowsOf(past).empty()) << "opening " << opening;
        EXPECT_FALSE(spinning()) << "opening " << opening;
        player.tap("top/closeButton");
    }
}

TEST_F(Leaderboards, PlayerRowsNumberEveryPlaceShowTheClanAndLeadToTheProfile) {
    const std::string global = "globalLocalContainer/usersScroll";
    const int me = player.get<UserManager>().id;
    // Answered before the server gets a word in, which then changes nothing.
    const auto answer = [&](const std::string& first) {
        player.get<WindowsManager>().open(WindowId::TOP);
        player.receive(
            formatString(R"({"top": {"ratingType": 0, "users": [{0}, {"userId": {1}, "position": 2},)"
                         R"({"userId": 903, "position": 3, "ratingChange": -2}, {"userId": 904, "position": 4}]}})",
                         first, me));
        player.receive(users(0, true, 1));
        player.play(1);
        return rowsOf(global);
    };
    const std::initializer_list<const char*> place = {"position", "first", "second", "third", "selection"};

    std::vector<const DisplayObject*> rows =
        answer(R"({"userId": 901, "position": 1, "name": "Ann", "ratingChange": 7,)"
               R"("clanInfo": {"id": 3, "name": "The Jolly Gulls", "icon": "badge_5"}})");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(shown(rows[0], place), "position=1. first");
    EXPECT_EQ(shown(rows[1], place), "position=2. second selection");
    EXPECT_EQ(shown(rows[2], place), "position=3. third");
    EXPECT_EQ(shown(rows[3], place), "position=4.");
    EXPECT_EQ(shown(rows[0], {"clanName", "ratingChange", "arrowUp"}),
              "clanName=The Jolly Gulls ratingChange=7 arrowUp");
    EXPECT_EQ(emblemOf(rows[0]), texture("badge_5"));
    EXPECT_EQ(shown(rows[1], {"clanName", "ratingChange", "ratingEqually"}), "clanName=No clan ratingEqually");
    EXPECT_EQ(emblemOf(rows[1]), texture("icon_clan_gerb"));
    look(player, "top-places");

    // The same rows again, for other players. An emblem of a name without a picture is not the one shown before.
    player.tap("top/closeButton");
    rows = answer(R"({"userId": 905, "position": 5, "clanInfo": {"id": 4, "name": "Newcomers", "icon": "badge_999"}})");
    EXPECT_EQ(shown(rows[0], place), "position=5.") << "the medal of the first place has gone";
    EXPECT_EQ(emblemOf(rows[0]), texture("icon_clan_gerb"));

    asked();
    player.tap(*rows[1]);
    player.waitForWindow(WindowId::PLAYER_PROFILE);
    EXPECT_THAT(lastRequest("getStats"), HasSubstr(formatString(R"("userId":{0})", me)));
    player.tap("playerProfile/closeButton");
    player.waitForWindow(WindowId::TOP);
    EXPECT_EQ(asked(), "0 0p ") << "each list again, now that the players' tab stays selected";
}

TEST_F(Leaderboards, ClanRowsMarkThePlayersClanCountItsMembersAndWaitOutAnAnswerWithoutAList) {
    join(player, JOLLY_GULLS);
    open(player, WindowId::TOP);
    player.play(0.5);
    tapAtOnce("buttonClans");
    player.receive(formatString(
        R"({"top": {"ratingType": 1, "clans": [{"id": {0}, "position": 1, "name": "The Jolly Gulls", "ratingChange": 5},)"
        R"({"id": 7, "position": 2, "name": "", "icon": "flag_2", "membersCount": 37}, {"id": 8, "position": 4}]}})",
        JOLLY_GULLS));
    player.play(1);
    const std::vector<const DisplayObject*> rows = rowsOf("globalScroll");
    ASSERT_EQ(rows.size(), 3u);
    const std::initializer_list<const char*> parts = {"position",  "first",     "second",       "third",
                                                      "selection", "clanName",  "membersCount", "ratingChange",
                                                      "arrowUp",   "arrowDown", "ratingEqually"};
    EXPECT_EQ(shown(rows[0], parts),
              "position=1. first selection clanName=The Jolly .. membersCount=0/50 ratingChange=5 arrowUp");
    EXPECT_EQ(shown(rows[1], parts), "position=2. second clanName= membersCount=37/50 ratingEqually")
        << "an empty name is a name";
    EXPECT_EQ(shown(rows[2], parts), "position=4. clanName=No clan membersCount=0/50 ratingEqually");
    EXPECT_EQ(emblemOf(rows[0]), texture("icon_clan_gerb"));
    EXPECT_EQ(emblemOf(rows[1]), texture("flag_2"));
    EXPECT_EQ(player.text("clanContainer/members"), player.get<LocalizationManager>().localize(Texts::MEMBERS));
    look(player, "top-clan-places");

    const auto& page = cast<Container>(player.element("clanContainer"));
    tapAtOnce("localButton");
    player.receive(R"({"top": {"ratingType": 3}})");
    player.play(1);
    EXPECT_FALSE(player.find("localScroll"));
    EXPECT_TRUE(spinning(page)) << "an answer without a list leaves the list waiting";
    asked();
    player.tap("buttonUsers");
    player.play(1);
    EXPECT_FALSE(spinning(page)) << "leaving the tab";
    player.tap("buttonClans");
    EXPECT_EQ(asked(), "") << "the global clans have come in this opening";
    EXPECT_EQ(rowsOf("globalScroll"), rows);
}

TEST_F(Leaderboards, EveryTapSoundsOnceAndTheSideAlreadyChosenAnswersAgain) {
    open(player, WindowId::TOP);
    player.play(1);
    asked();
    const std::pair<Player::Path, const char*> taps[] = {
        {"buttonUsers", "the tab already selected"},
        {"globalButton", "the side already chosen"},
        {"top/viewButton", "last season"},
        {"top/backButton", "back to this season"},
        {"buttonFriends", "the friends"},
        {"buttonClans", "another tab"},
        {"localButton", "the other side"},
    };
    for (const auto& [button, what] : taps) {
        const size_t before = soundsSoFar();
        player.tap(button);
        player.step();
        EXPECT_EQ(soundsSoFar() - before, 1u) << what;
        if (std::string_view(button) != "globalButton") continue;
        EXPECT_LT(rowsOf("globalLocalContainer/usersScroll").at(0)->alpha(), 1) << "fades in again: " << what;
        EXPECT_EQ(asked(), "") << what;
    }
}

TEST_F(Leaderboards, TheSwitchHandsOutItsButtonsAndCaptionsAndAnswersEveryTap) {
    ViewKit& kit = *player.get<ViewContext>().getObject<ViewKit>();
    const Elements window = kit.build(LayoutEmbeds::WINDOW_TOP);
    player.engine().stage().insert(&window.root());
    const Elements box = window.at("globlLocalPlayers");
    const auto component = make<LocalGlobalButtonComponent>(box);
    const std::tuple<const DisplayObject&, const DisplayObject&> parts[] = {
        {component->globalButton(), box["globalButton"]},
        {component->localButton(), box["localButton"]},
        {component->globalButtonTitle(), box["globalButton/title"]},
        {component->localButtonTitle(), box["localButton/title"]},
    };
    for (const auto& [given, named] : parts)
        EXPECT_EQ(&given, &named) << named.name();

    std::string heard;
    const auto token = make<Object>();
    for (const std::string_view side : {LocalGlobalButtonComponent::GLOBAL, LocalGlobalButtonComponent::LOCAL})
        component->addEventListener(side, {token.get(), [&heard, side] { heard += std::string(side) + " "; }});
    for (const DisplayObject* button :
         {&component->localButton(), &component->localButton(), &component->globalButton()})
        player.tap(*button);
    EXPECT_EQ(heard, "local local global ");
    EXPECT_TRUE(box["globalButton/select"].visible() && !box["localButton/select"].visible());
    window.root().cutFromParent();
}

TEST(ClanTopRow, CutsLongNamesAndStandsInForNone) {
    const std::tuple<std::optional<std::string>, const char*> cases[] = {{"Lanternist", "Lanternist"},
                                                                         {"Lanternists", "Lanternist.."},
                                                                         {"Штормовики!", "Штормовики.."},
                                                                         {"", ""},
                                                                         {{}, "none"}};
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
    EXPECT_EQ(player.text("notifications/text"), player.get<LocalizationManager>().localize("in_development"));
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
