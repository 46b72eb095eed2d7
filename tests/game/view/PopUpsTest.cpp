/*
 * These tests play a whole client against a server that they start and stop, and check the pop-ups
 * for a lost link, for leaving the game and for a confirmation. The FirstStart tests create the
 * client themselves, to see it before its views exist, while the PopUps tests use the player their
 * fixture provides. Most steps change the server, the link or a window, let game time pass, and
 * then look at the open windows, the window queues and the elements on screen. Timing is part of
 * what is checked, so the seconds played belong to the expectations.
 */
#include "game/managers/auth/AuthManager.h"
#include "game/modules/net/ServerConnection.h"
#include "game/view/ViewTest.h"
#include "game/view/windows/WindowMediator.h"
#include "game/view/windows/common/ConfirmationData.h"

namespace tests {
namespace {

const WindowId& LOST = WindowId::CONNECTION_LOST;

using FirstStart = Journey;

TEST_F(FirstStart, WithoutAServerThePopUpShowsItsKeysAndItsButtonLeadsIn) {
    // Made before the client starts, so it is already in place when the first attempt to connect
    // is refused.
    const ExpectedError refused("127.0.0.1", true);
    startServer();
    stopServer();
    Player& player = startClient();
    ASSERT_TRUE(player.playUntil([&] { return player.isOpen(LOST); }));
    player.waitForWindow(LOST);
    // Every text comes from the server, so before its first word each shows its key.
    EXPECT_EQ(player.text("connectionLost/description"), "connection_lost");
    EXPECT_EQ(player.text("connectionLost/button"), "connect");
    const DisplayObject* button = player.find("connectionLost/button");
    EXPECT_EQ(std::pair(button->width(), button->height()), std::pair(300.0, 110.0));
    // The main screen shows its keys too, but the loading view covers it.
    EXPECT_THAT(player.problemsOnScreen(), testing::Each(testing::AnyOf(testing::HasSubstr(" at /main/"),
                                                                        testing::HasSubstr(" at /connectionLost/"))));
    EXPECT_NE(player.find("loading"), nullptr);
    player.screenshot("connection-lost");

    // The button takes no click within its delay of the clock's start, which counts as its last click.
    player.play(2);
    player.tap("connectionLost/button");
    // No server has sent any texts yet, so the notification shows its bare key; after a normal
    // start the same press reads "Connecting...".
    EXPECT_EQ(player.text("notifications/text"), "try_connect");
    EXPECT_EQ(player.find("connectionLost/button"), nullptr);
    player.play(2.5);
    player.tap(10, 10);

    // The server is back before the second press, so this attempt can succeed and take the client
    // through loading to the main screen.
    startServer();
    player.tap("connectionLost/button");
    ASSERT_TRUE(player.waitUntilLoaded());
    EXPECT_TRUE(player.get<AuthManager>().authorized());
    player.waitFor("the pop-up to close", [&] { return !player.isOpen(LOST); });
    player.waitFor("the loading view to go", [&] { return !player.find("loading"); });
    EXPECT_EQ(player.get<ScreenManager>().activeScreenID(), ScreenId::MAIN);
}

TEST_F(FirstStart, BackIsSwallowedUntilTheViewsExist) {
    startServer();
    Player& player = startClient();
    ASSERT_FALSE(player.get<ViewContext>().initialized());
    player.pressBack();
    ASSERT_TRUE(player.waitUntilLoaded());
    // The early press must be dropped, not kept for later: 2.1 seconds after loading there is
    // still no pop-up queue, and only a fresh press opens the exit.
    player.play(2.1);
    EXPECT_FALSE(player.get<WindowsManager>().hasQueue(WindowType::POPUP));

    player.pressBack();
    EXPECT_TRUE(player.isOpen(WindowId::EXIT));
}

class PopUps : public ViewTest {
protected:
    // Returns only once the pop-up has come up, so a test can press Back or play on from a known
    // state.
    void loseServer() {
        stopServer();
        player.waitForWindow(LOST);
    }

    // All these confirmations look alike, so the answer tells which one ran. It is captured by
    // value because the listener runs long after the parameter has gone.
    void ask(const std::string& answer) {
        const Listener<> onYes{this, [this, answer] { answers.push_back(answer); }};
        windows.open(WindowId::CONFIRMATION, make<ConfirmationData>("fight_exit_up", "fight_exit_text", "yes", onYes));
    }

    // A fixture member, so refused connections are expected throughout each test, whenever it
    // stops the server.
    const ExpectedError refused{"127.0.0.1", true};
    WindowsManager& windows = player.get<WindowsManager>();
    std::vector<std::string> answers;
};

TEST_F(PopUps, BackOffersTheExitAndNeverLosesTheWayToReconnect) {
    player.pressKey(host::key::ESCAPE);
    EXPECT_FALSE(windows.hasQueue(WindowType::POPUP)) << "only a phone's Back key navigates";
    player.pressBack();
    EXPECT_TRUE(player.isOpen(WindowId::EXIT));
    player.pressBack();
    EXPECT_FALSE(windows.hasQueue(WindowType::POPUP));

    // With the link lost, Back puts the exit over the pop-up and a second Back takes it away,
    // after which the lost link's pop-up must return.
    loseServer();
    player.pressBack();
    EXPECT_TRUE(player.isOpen(WindowId::EXIT));
    player.pressBack();
    EXPECT_FALSE(player.isOpen(WindowId::EXIT));
    player.waitForWindow(LOST);

    // Its close button goes back along the way it came: the lost link's pop-up is there again at once.
    player.pressBack();
    player.waitForWindow(WindowId::EXIT);
    player.tap("exit/closeButton");
    EXPECT_TRUE(player.isOpen(LOST));
    EXPECT_FALSE(player.isOpen(WindowId::EXIT));

    player.pressBack();
    player.waitForWindow(WindowId::EXIT);
    player.tap("exit/button");
    EXPECT_EQ(player.exitCode(), 0);
}

// Settings and the confirmation sit in different queues, WINDOWS and POPUP. Back works from the
// top: the first press empties POPUP, the second WINDOWS, and only the third, with nothing left to
// close, offers the exit.
TEST_F(PopUps, BackClosesAConfirmationAndLeavesTheWindowUnderIt) {
    windows.open(WindowId::SETTINGS);
    player.waitForWindow(WindowId::SETTINGS);
    ask("yes");
    player.waitForWindow(WindowId::CONFIRMATION);
    player.pressBack();
    EXPECT_FALSE(windows.hasQueue(WindowType::POPUP));
    EXPECT_TRUE(player.isOpen(WindowId::SETTINGS));
    player.pressBack();
    EXPECT_FALSE(windows.hasQueue(WindowType::WINDOWS));
    EXPECT_FALSE(windows.hasQueue(WindowType::POPUP));
    player.pressBack();
    EXPECT_TRUE(player.isOpen(WindowId::EXIT));
    // Closing a confirmation with Back does not count as a yes.
    EXPECT_THAT(answers, testing::IsEmpty());
}

TEST_F(PopUps, EveryOpeningShowsTheButtonAndASecondLossKeepsThePopUp) {
    auto& connection = player.get<ISocketConnection>();
    // Calls the connection directly, so the button is not hidden by a press. A failed ASSERT
    // inside the lambda leaves only the lambda, and the test goes on.
    const auto reconnectWithoutAPress = [&] {
        startServer();
        connection.reconnect();
        ASSERT_TRUE(player.playUntil([&] { return connection.connected(); }));
    };
    loseServer();
    reconnectWithoutAPress();
    // Lost again before the pop-up has gone: it stays, and its button fades back in.
    const auto closed = std::make_shared<int>(0);
    windows.addEventListener(WindowEvent::CLOSED,
                             {this, [closed](WindowEvent& event) { *closed += *event.windowId() == LOST; }});
    stopServer();
    ASSERT_TRUE(player.playUntil([&] { return !connection.connected(); }));
    // Half a second after the loss the fade is under way, so the alpha lies strictly between 0 and
    // 1.
    player.play(0.5);
    const DisplayObject* button = player.find("connectionLost/button");
    ASSERT_NE(button, nullptr);
    EXPECT_GT(button->alpha(), 0);
    EXPECT_LT(button->alpha(), 1);
    // With the half second before, this makes four seconds, longer than the three after which a
    // restored link closes the pop-up. A close left over from the first reconnection would have
    // shown by now.
    player.play(3.5);
    EXPECT_EQ(*closed, 0);
    EXPECT_EQ(player.element("connectionLost/button").alpha(), 1);

    // This time the link stays up, so the pop-up does close, and the next loss has to open it
    // afresh with its button.
    reconnectWithoutAPress();
    player.play(3.1);
    EXPECT_FALSE(player.isOpen(LOST));
    stopServer();
    connection.reconnect();
    player.waitForWindow(LOST);
    EXPECT_NE(player.find("connectionLost/button"), nullptr);
}

TEST_F(PopUps, OpenedWhileTheLinkIsUpItLeavesNothing) {
    windows.open(LOST);
    player.play(0.5);
    EXPECT_FALSE(player.isOpen(LOST));
    EXPECT_FALSE(windows.hasQueue(WindowType::POPUP));
}

TEST_F(PopUps, APressHidesTheButtonForThreeSecondsWhileTheDotsPulse) {
    // The clock counts in milliseconds. The limits below are points on this clock, so time already
    // played does not shift them: pressed at 10, the button is still gone at 12.9 and back by
    // 13.05.
    const auto seconds = [&] { return player.clock().now() / 1000; };
    const auto dots = [&] {
        std::vector<double> alphas;
        for (const Ref<DisplayObject>& dot : cast<Container>(player.element("connectionLost/points")).children())
            alphas.push_back(dot->alpha());
        return alphas;
    };
    loseServer();
    player.play(2);
    player.tap("connectionLost/button");
    const double pressed = seconds();
    EXPECT_EQ(player.text("notifications/text"), "Connecting...");
    player.play(0.45);
    EXPECT_GT(dots().front(), dots().back()) << "each dot lags its left neighbour";
    EXPECT_GT(dots().back(), 0);
    // Looked up anew on each call, since the button cannot be found while it is hidden.
    const auto button = [&] { return player.find("connectionLost/button"); };
    player.playUntil([&] { return seconds() >= pressed + 2.9; });
    EXPECT_EQ(button(), nullptr);
    player.playUntil([&] { return seconds() >= pressed + 3.05; });
    ASSERT_NE(button(), nullptr) << "no answer came";
    EXPECT_TRUE(button()->touchable());
    EXPECT_THAT(dots(), testing::Each(0.0));
    player.play(1);
    EXPECT_EQ(player.element("connectionLost/button").alpha(), 1);

    auto& connection = player.get<ISocketConnection>();
    startServer();
    player.tap("connectionLost/button");
    // The link says "connect" in the frame in which it comes up.
    ASSERT_TRUE(player.playUntil([&] { return connection.connected(); }));
    const double connected = seconds();
    EXPECT_EQ(button(), nullptr);
    player.playUntil([&] { return seconds() >= connected + 2.9; });
    EXPECT_TRUE(player.isOpen(LOST));
    player.playUntil([&] { return seconds() >= connected + 3.05; });
    EXPECT_FALSE(player.isOpen(LOST)) << "three seconds after the link came back";
}

TEST_F(PopUps, ALinkThatFailsAgainWithoutClosingKeepsThePopUp) {
    auto& connection = player.get<ISocketConnection>();
    loseServer();
    startServer();
    connection.reconnect();
    ASSERT_TRUE(player.playUntil([&] { return connection.connected(); }));
    // Activating the application again closes the link itself, which says nothing, and the new attempt fails: the
    // failure's opening waits until the pending close has gone, and then shows the button again.
    stopServer();
    connection.reconnect();
    // Longer than the three seconds of the pending close, so the pop-up seen here has outlasted
    // it.
    player.play(3.5);
    EXPECT_TRUE(player.isOpen(LOST));
    player.play(1);
    EXPECT_TRUE(player.element("connectionLost/button").touchable()) << "the way back stays";
}

// The three confirmations queue up and show in the order asked: the close button turns down
// "refused" without an answer, and the yes then belongs to "first".
TEST_F(PopUps, AConfirmationRunsItsOwnAnswerOnceAndOnlyOnYes) {
    for (const char* answer : {"refused", "first", "second"})
        ask(answer);
    player.get<LocalizationManager>().setLanguage("ru");
    player.waitForWindow(WindowId::CONFIRMATION);
    EXPECT_EQ(player.text("button"), "Да");
    EXPECT_THAT(player.problemsOnScreen(), IsEmpty());
    player.screenshot("confirmation");
    player.tap("closeButton");
    player.waitForWindow(WindowId::CONFIRMATION);
    player.tap("button");
    EXPECT_THAT(answers, ElementsAre("first"));

    ask("too soon");
    player.waitForWindow(WindowId::CONFIRMATION);
    // This tap follows the last yes too closely to count, so neither "second" nor "too soon" is
    // added.
    player.tap("button");
    EXPECT_THAT(answers, ElementsAre("first"));
}

TEST_F(PopUps, AnAnswerThatAsksAgainFindsThePopUpLayerFree) {
    // The answer opens another confirmation while the first one's yes is still being handled.
    const Listener<> askAgain{this, [this] { ask("again"); }};
    windows.open(WindowId::CONFIRMATION, make<ConfirmationData>("clan_kick_up", "clan_kick_text", "yes", askAgain));
    player.waitForWindow(WindowId::CONFIRMATION);
    player.tap("button");
    player.waitForWindow(WindowId::CONFIRMATION);
    // The first window asked with clan_kick_text, so this text proves that the second one is
    // showing its own data.
    EXPECT_EQ(player.text("сonfirmation/description"), player.get<LocalizationManager>().localize("fight_exit_text"));
    // Gives the yes button time to take another click; without such a pause the tap would add no
    // answer.
    player.play(2.1);
    player.tap("button");
    EXPECT_THAT(answers, ElementsAre("again"));
    EXPECT_FALSE(windows.hasQueue(WindowType::POPUP));
}

TEST_F(PopUps, AConfirmationWithoutACallbackFailsOnceItHasClosed) {
    windows.open(WindowId::CONFIRMATION, make<ConfirmationData>("fight_exit_up", "fight_exit_text", "yes", nullptr));
    player.waitForWindow(WindowId::CONFIRMATION);
    // Made after the window has opened, so the one error counted comes from the press and not from
    // the opening.
    const ExpectedError mistake{"has nothing to run"};
    player.tap("button");
    EXPECT_EQ(mistake.count(), 1);
    EXPECT_FALSE(player.isOpen(WindowId::CONFIRMATION));
}

TEST_F(PopUps, ALossBehindAConfirmationShowsAfterIt) {
    ask("yes");
    player.waitForWindow(WindowId::CONFIRMATION);
    stopServer();
    // The loss must be noticed while the confirmation is still open, or the tap would not be what
    // uncovers the pop-up.
    ASSERT_TRUE(player.playUntil([&] { return !player.get<ISocketConnection>().connected(); }));
    player.tap("button");
    EXPECT_TRUE(player.isOpen(LOST));
}

}
}
