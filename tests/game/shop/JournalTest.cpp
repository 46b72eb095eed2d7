/*
 * Covers the journal window with its two tabs, the fight log and the clan inbox. Some tests go
 * through the server, with a real fight or a second player's invitation, while others hand
 * ready-made packets to the player to control the number, age and wording of the rows. Rows are
 * counted in the window's own layout, and requests are counted as running totals, so the order of
 * taps within a test matters. Timing is part of what is checked: rows are built frame by frame,
 * fade in by turns, and the inbox ages tick.
 */
#include "game/locations/LocationModel.h"
#include "game/managers/clans/ClanManager.h"
#include "game/managers/user/UserManager.h"
#include "game/net/ServerRequest.h"
#include "game/view/waiting/WaitingManager.h"
#include "game/view/windows/WindowMediator.h"
#include "journeys/support/WindowJourney.h"
#include "stage/display/SpriteBox.h"
#include "stage/text/TextLabel.h"
#include "support/TestLog.h"

namespace tests {
namespace {

// One name that tries several things at once: markup tags, braces like those of a text
// placeholder, Cyrillic, an emoji outside the basic plane and a run of wide letters. It has to
// come out unchanged, as findText looks for it literally.
constexpr const char* HOSTILE = "<b>{x}</b> Ёж 🦀 WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";

class Journal : public WindowJourney {
protected:
    Journal() : WindowJourney("journal") {}

    // Goes through the window's layout and not through a search of the screen, so it can count the
    // rows of a tab that is not selected. The journal must have been opened before.
    int rowsIn(const std::string& scroll) {
        return player.get<WindowsManager>().getWindow(WindowId::JOURNAL)->ui().box(scroll + "/box").numChildren();
    }
    // Gives a pending request 0.3 s to go out, then returns the total so far and not the number
    // since the last call.
    size_t logsAsked() {
        player.play(0.3);
        return requests("getFightLogs").size();
    }

    static Value clan(int id, const std::string& name) {
        return Value::map().set("id", id).set("name", name).set("icon", "badge_" + std::to_string(id));
    }
    // The age is in seconds: 60 is shown as one minute.
    static Value invitation(int clanId, const std::string& name, int age = 0) {
        return Value::map().set("time", age).set("sender", Value::map().set("clanInfo", clan(clanId, name)));
    }
    // Wraps the payload under the packet's name, as in {"clanInvitations": {...}}, and gives it to
    // the player directly, which also works with the server stopped.
    void receive(const char* packet, const Value& payload) {
        player.receive(toJson(Value::map().set(packet, payload)));
    }

    // Builds a log of count fights between the player and one fixed opponent, both with the same
    // eight cards. The player's crowns go 1, 2, 0 and round again against the opponent's 1, so
    // three fights in a row are level, ahead and behind.
    void receiveFights(int count) {
        Value::Array cards, fights;
        for (int id = 1; id <= 8; ++id)
            cards.push_back(Value::map().set("id", id).set("level", id));
        const auto side = [&](int id, const char* name, int crowns) {
            Value user = Value::map().set("id", id).set("name", name).set("crown", crowns).set("rating", 1200);
            return user.set("clanInfo", clan(4, name)).set("cards", Value::array(cards));
        };
        for (int id = 1; id <= count; ++id) {
            const Value users =
                Value::array({side(player.get<UserManager>().id, "Skipper", id % 3), side(2, HOSTILE, 1)});
            Value fight = Value::map().set("id", id).set("ratingChange", 28).set("time", id * 900);
            fights.push_back(fight.set("available", true).set("users", users));
        }
        receive("combatJournal", Value::map().set("combats", Value::array(fights)));
    }
};

TEST_F(Journal, AFightThatWasFoughtIsListedAndReplayed) {
    ServerRequest& request = player.get<ServerRequest>();
    request.startSearchFight();
    player.waitForScreen(ScreenId::BATTLE);
    player.play(4);
    request.stopFight();
    player.play(0.5);
    // The fight is stopped by request, so the test itself clears the location and returns to the
    // main screen, where the journal button is.
    player.get<ILocationModel>().dispose();
    player.get<ScreenManager>().showScreen(ScreenId::MAIN);

    player.tap("journalButton");
    player.waitForWindow(WindowId::JOURNAL);
    look(player, "fight");
    player.tap("journal/viewButton");
    EXPECT_FALSE(player.isOpen(WindowId::JOURNAL));
    player.waitForScreen(ScreenId::BATTLE_REPLAY);
    ASSERT_EQ(requests("getFight").size(), 1u);
    EXPECT_FALSE(requests("getFight")[0]["isTV"].toBool());
}

TEST_F(Journal, AsksForTheLogWheneverItsTabComesIntoSight) {
    open(player, WindowId::JOURNAL);
    // The totals in this test run 2, 2, 3, 4. Tapping the fight tab while it is already selected
    // adds nothing, and neither does reopening the window on the inbox, since the window comes
    // back on the tab it was closed on.
    EXPECT_EQ(logsAsked(), 2u);
    EXPECT_EQ(rowsIn("attackScroll"), 0);
    EXPECT_TRUE(player.find("attackScroll")) << "an empty list, and nothing in its place";
    look(player, "no-fights");
    player.tap("buttonAttack");
    player.tap("buttonInfo");
    look(player, "no-mail");
    player.tap("journal/closeButton");

    open(player, WindowId::JOURNAL);
    EXPECT_EQ(logsAsked(), 2u);
    EXPECT_TRUE(player.find("infoScroll") && !player.find("attackScroll"));
    player.tap("buttonAttack");
    EXPECT_EQ(logsAsked(), 3u);
    player.tap("journal/closeButton");
    open(player, WindowId::JOURNAL);
    EXPECT_EQ(logsAsked(), 4u);
}

TEST_F(Journal, RowsAreBuiltOneAFrameAndANewLogStartsOver) {
    open(player, WindowId::JOURNAL);
    player.play(0.5);
    receiveFights(12);
    // Seven frames leave five of the twelve rows unbuilt, so the second log arrives in the middle
    // of the work. Ending with exactly 5 rows shows that the old ones are gone and the rest of the
    // first log is dropped.
    for (int frame = 0; frame < 7; ++frame)
        player.step();
    EXPECT_EQ(rowsIn("attackScroll"), 7);
    receiveFights(5);
    look(player, "fights");
    EXPECT_EQ(rowsIn("attackScroll"), 5);
}

TEST_F(Journal, TheLogIsBuiltUnderTheSpinnerAndItsRowsFadeInOneAfterAnother) {
    // No answer comes: the log arrives from here.
    stopServer();
    player.waitForWindow(WindowId::CONNECTION_LOST);
    // Both stay in scope to the end of the test, because opening the journal still tries to send
    // its request with the connection down.
    const ExpectedError unsent{"send to not connected socket", true}, refused{"127.0.0.1", true};
    open(player, WindowId::JOURNAL);
    player.play(0.5);
    const WindowMediator& window = *player.get<WindowsManager>().getWindow(WindowId::JOURNAL);
    // The spinner is recognised by its type among the direct children of the window's content, as
    // it is not part of the layout that ui() searches.
    const auto spinning = [&] {
        for (const Ref<DisplayObject>& child : window.content()->children())
            if (as<WaitingTimer>(child.get())) return true;
        return false;
    };
    const DisplayObject& list = window.ui()["attackScroll"];
    EXPECT_FALSE(list.visible());
    EXPECT_TRUE(spinning());

    // Three rows, the rows left over and the layout: a step a frame, and the list shows on the frame after.
    receiveFights(3);
    for (int frame = 0; frame < 3 + 2; ++frame) {
        player.step();
        EXPECT_FALSE(list.visible()) << "frame " << frame;
    }
    player.step();
    EXPECT_TRUE(list.visible());
    const Container& box = window.ui().box("attackScroll/box");
    ASSERT_EQ(box.numChildren(), 3);
    // The list becomes visible with its rows still fully transparent; otherwise they would flash
    // up before fading in.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(box.getChildAt(i).alpha(), 0) << i;
    // Row i starts to fade i/15 s after the list shows: at 0, 0.067 and 0.133 s. At 0.1 s the
    // first two are under way and the third has not begun.
    player.play(0.1);
    EXPECT_GT(box.getChildAt(0).alpha(), 0);
    EXPECT_GT(box.getChildAt(1).alpha(), 0);
    EXPECT_EQ(box.getChildAt(2).alpha(), 0) << "2/15 s later";
    player.play(1.2);
    EXPECT_EQ(box.getChildAt(2).alpha(), 1);
    EXPECT_FALSE(spinning());
}

TEST_F(Journal, TheMarkerMovesUnderTheTappedTab) {
    open(player, WindowId::JOURNAL);
    const WindowMediator& window = *player.get<WindowsManager>().getWindow(WindowId::JOURNAL);
    const DisplayObject& marker = window.ui()["selection"];
    const double y = marker.y();
    // The inbox tab comes twice to check that tapping the selected tab leaves the marker in place.
    for (const char* tab : {"buttonInfo", "buttonInfo", "buttonAttack"}) {
        const DisplayObject& button = window.ui()[tab];
        player.tap(std::string("journal/") + tab);
        player.play(0.5);
        EXPECT_NEAR(marker.x(), button.x() + button.width() / 2, 0.5) << tab;
        EXPECT_EQ(marker.y(), y);
    }
}

TEST_F(Journal, TheInboxFollowsTheInvitationsOnlyWhileItIsSelected) {
    receive("clanInvitations", Value::map().set("items", Value::array({invitation(3, "The Jolly Gulls", 60)})));
    open(player, WindowId::JOURNAL);
    player.tap("buttonInfo");
    // The seconds are cut to their first digit, so the match holds from 01m 00s to 01m 09s however
    // long opening the window took.
    waitForText(player, "infoScroll", "01m 0");
    player.tap("buttonAttack");
    const auto& row = cast<Container>(
        player.get<WindowsManager>().getWindow(WindowId::JOURNAL)->ui().box("infoScroll/box").getChildAt(0));
    const auto& age = cast<TextLabel>(*row.getChildByName("timeAgo"));
    // A copy of the text, while age goes on referring to the live label; the later checks compare
    // the two.
    const std::string frozen = age.text();
    receive("clanInvitation", invitation(6, "Latecomers"));
    player.play(2);
    EXPECT_EQ(rowsIn("infoScroll"), 1) << "not before the inbox is selected again";
    EXPECT_EQ(age.text(), frozen) << "an unselected inbox does not tick";

    player.tap("buttonInfo");
    EXPECT_EQ(rowsIn("infoScroll"), 2);
    player.play(0.1);
    EXPECT_NE(age.text(), frozen);
}

TEST_F(Journal, ADoubleTapAnswersOneInvitationOnly) {
    // An age of 118 has to grow to 121, or 02m 01s, before the text below matches, so waiting for
    // it also proves that a selected inbox ticks.
    receive("clanInvitations",
            Value::map().set("items", Value::array({invitation(3, "The Jolly Gulls", 118), invitation(5, HOSTILE)})));
    open(player, WindowId::JOURNAL);
    player.tap("buttonInfo");
    receive("clanInvitation", invitation(6, "Latecomers"));
    EXPECT_EQ(rowsIn("infoScroll"), 3);
    EXPECT_TRUE(player.findText(HOSTILE));
    waitForText(player, "infoScroll", "02m 01s ago");
    look(player, "mail");

    // The point is kept as plain coordinates because the first tap takes the row away. The second
    // tap, 0.15 s later, falls where another row may be moving in and must not reject that one
    // too. The id sent, 3, is that of the inviting clan.
    const Point reject = Player::centreOf(*player.findAll("rejectButton").front());
    player.tap(reject.x, reject.y);
    player.play(0.15);
    player.tap(reject.x, reject.y);
    EXPECT_EQ(rowsIn("infoScroll"), 2);
    EXPECT_EQ(lastRequest("clanRejectInvitation"), R"({"id":3})");
    EXPECT_EQ(requests("clanRejectInvitation").size(), 1u);
}

TEST_F(Journal, AnAcceptedInvitationBringsThePlayerIntoTheClan) {
    // A second logged-in player creates the clan and invites the first one by user id, so the
    // invitation and the answer both travel through the server.
    Player& leader = logIn();
    leader.get<ServerRequest>().clanCreate("Night Watch", "badge_9", 0, 0, "europe", "");
    leader.get<ServerRequest>().clanInvitation(player.get<UserManager>().id);
    open(player, WindowId::JOURNAL);
    player.tap("buttonInfo");
    waitForText(player, "infoScroll", "Night Watch");
    player.tap("acceptButton");
    player.waitFor("the membership", [&] { return player.get<ClanManager>().inClan(); });
    EXPECT_EQ(rowsIn("infoScroll"), 0);
}

}
}
