/*
 * Starts a client with the developers' start window, types into its fields and logs in against the
 * test server. Every launch stops the client before it, so a second launch within a test acts as a
 * restart. That shows which settings were stored and which user a name leads to. The server has to
 * be up first, so the fixture's constructor starts it.
 */
#include "game/managers/user/UserManager.h"
#include "game/modules/applications/ApplicationManager.h"
#include "game/modules/consoles/ConsoleManager.h"
#include "game/modules/net/ServerConnection.h"
#include "host/Store.h"
#include "journeys/support/WindowJourney.h"
#include "stage/controls/TextEntry.h"

namespace tests {
namespace {

class StartWindow : public Journey {
protected:
    StartWindow() { startServer(); }

    void launch() {
        // Launches share the same options, and the old client is stopped before the next one
        // starts.
        if (player) stopClient(*player);
        player = &startClient(options);
        ASSERT_TRUE(player->waitUntilLoaded());
        player->waitForWindow(WindowId::START_DEBUG);
    }

    TextEntry& field(const std::string& name) { return cast<TextEntry>(player->element("startDebug/" + name)); }

    void type(const std::string& name, const std::string& text) {
        // Empties the field first, or the typed text would join what a preset or an earlier run
        // left in it.
        field(name).setText("");
        player->tap(field(name));
        player->type(text);
    }

    int logInAs(const std::string& id) {
        type("id", id);
        player->tap("startDebug/button");
        // The login is complete only when the user has been filled in, and the id is not read
        // before that.
        player->waitFor("the login", [&] { return player->get<UserManager>().initialized(); });
        EXPECT_FALSE(player->isOpen(WindowId::START_DEBUG));
        return player->get<UserManager>().id;
    }

    TestHostOptions options{.size = {768, 1024}, .profile = host::Profile::Desktop};
    Player* player = nullptr;
};

TEST_F(StartWindow, KeepsEachPresetAcrossARestart) {
    launch();
    const std::string configuredHost = field("host").text();
    // A tap in the corner must leave the window open, because the next taps need it.
    player->tap(5, 5);
    player->tap("radio/2");
    type("host", "harbour.test");
    type("port", "9001");
    player->tap("radio/4");
    EXPECT_EQ(field("host").text(), configuredHost) << "a new preset begins with the configured server";
    player->play(2);
    EXPECT_NEAR(Player::centreOf(player->element("radio/selection")).x, Player::centreOf(player->element("radio/4")).x,
                1);
    EXPECT_THAT(player->problemsOnScreen(), testing::Each(Not(HasSubstr("startDebug"))));
    player->screenshot("start-window");

    launch();
    player->tap("radio/2");
    EXPECT_EQ(field("host").text() + ":" + field("port").text(), "harbour.test:9001");
    // Choosing presets and typing must not log anybody in. The button was never tapped here.
    EXPECT_THAT(requests("authByDevelopers"), IsEmpty());
}

TEST_F(StartWindow, LogsInAsTheDeveloperEnteredAndNotAsTheLastOne) {
    launch();
    const int first = logInAs("anna");
    launch();
    EXPECT_EQ(field("id").text(), "anna");
    const std::string file = player->get<ApplicationManager>().applicationID() + ".json";
    // The file holds the window's settings, but the name that was entered must not be readable in
    // it.
    EXPECT_THAT(player->store().read(file).value(),
                testing::AllOf(HasSubstr("startDebugWindow"), Not(HasSubstr("anna"))));
    EXPECT_NE(logInAs("boris"), first);
    launch();
    // The same name leads to the same user again, even with another login in between.
    EXPECT_EQ(logInAs("anna"), first);
}

TEST_F(StartWindow, ReadsThePortAsANumberAndClosesByTheBackKey) {
    launch();
    const std::string port = field("port").text();
    {
        // Nothing listens on port 0.
        const ExpectedError refused("", true);
        // A word in the port field reads as the number 0, so the connection fails. The expected
        // error covers the whole block, including the launch that stops this client.
        type("port", "harbour");
        player->tap("startDebug/button");
        EXPECT_FALSE(player->isOpen(WindowId::START_DEBUG));
        EXPECT_EQ(player->get<ISocketConnection>().port(), 0);
        launch();
    }
    // The field keeps the text as it was typed, and not the 0 it was read as.
    EXPECT_EQ(field("port").text(), "harbour");
    type("port", port);
    player->tap("startDebug/button");
    EXPECT_EQ(player->get<ISocketConnection>().port(), toInt(toNumber(port)));
    player->waitFor("the login", [&] { return player->get<UserManager>().initialized(); });

    // The console command brings the window back after the login, this time to be closed with the
    // back key.
    player->get<ConsoleManager>().console().execute("/start");
    player->waitForWindow(WindowId::START_DEBUG);
    player->pressBack();
    player->play(0.5);
    EXPECT_FALSE(player->isOpen(WindowId::START_DEBUG));
}

}
}
