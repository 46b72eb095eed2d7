/*
 * Tests two developer overlays, a console with slash commands and a viewer of network payloads,
 * inside a logged-in client, and the console's remote link on its own. Most console checks go
 * through run, which gathers what the console prints while a few frames pass, replies of the
 * server included. The viewer's grids are pressed by row position with tapRow. Both overlays
 * switch one touch flag on the game's stage, which gameTakesTouches reads. The remote test builds
 * its own host, engine and console, because it varies the device profile.
 */
#include "game/locations/Location.h"
#include "game/locations/LocationModel.h"
#include "game/managers/auth/AuthManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/modules/consoles/ConsoleManager.h"
#include "game/modules/consoles/ConsoleRemoting.h"
#include "game/modules/consoles/Widgets.h"
#include "game/modules/net/NetLog.h"
#include "game/modules/net/UINetLoggerManager.h"
#include "journeys/support/Journey.h"
#include "stage/display/Stage.h"
#include "stage/text/TextLabel.h"
#include "support/LoopbackPeer.h"

using namespace game;
using tests::Player;

namespace {

struct DeveloperTools : tests::Journey {
    /// What the console prints within a few frames of the command.
    std::string run(const std::string& command) {
        std::string printed;
        // The listener writes to the local string, so it is registered under an object that lives
        // no longer than that string: ear is declared after it and ends first.
        Object ear;
        console.printed.add({&ear, [&](const Console::Line& line) { printed += line.text + "\n"; }});
        console.execute(command);
        player.play(0.2);
        return printed;
    }

    // Row 0 is the first one under the grid's heading. The offset of 1.5 skips the heading and
    // lands in the middle of the row, so row 2 is pressed 3.5 row heights below the grid's top
    // edge.
    void tapRow(Player::Path grid, int row) {
        const Point corner = player.element(grid).localToGlobal();
        player.tap(corner.x + 20, corner.y + (row + 1.5) * DevPanel::ROW);
    }

    bool gameTakesTouches() const { return player.engine().stage().touchable(); }

    // Members are initialised in the order they stand: the login must come first, and console
    // needs manager.
    Player& player = logIn();
    ConsoleManager& manager = player.get<ConsoleManager>();
    UINetLoggerManager& viewer = player.get<UINetLoggerManager>();
    Console& console = manager.console();
};

TEST_F(DeveloperTools, TheCommandLineCompletesRunsAndRecalls) {
    player.play(2.1);
    player.pressKey('1', {.ctrl = true}, '1');
    player.tap("commandLine");
    player.type("/it");
    EXPECT_THAT(player.text("hints"), HasSubstr("set item count"));
    // Tab completes "/it" to the command and a space, so the arguments can be typed straight after
    // it. The recalled line "/item 1 10" shows the result.
    player.pressKey(host::key::TAB);
    player.type("1 10");
    player.pressKey(host::key::ENTER);
    EXPECT_EQ(player.get<ItemManager>().getItemValue(1), 10);
    player.pressKey(host::key::UP);
    // The recalled text is read after one more frame.
    player.step();
    EXPECT_EQ(player.text("commandLine"), "/item 1 10");
    EXPECT_THAT(player.text("console"), HasSubstr("> /item 1 10"));
    player.screenshot("console");
    player.pressKey('1', {.ctrl = true}, '1');
    EXPECT_FALSE(manager.opened());
}

TEST_F(DeveloperTools, CommandsOutsideABattle) {
    // The server does not know the request that /reboot sends, and this is the error it reports.
    const tests::ExpectedError reboot("unknown request");
    // The port is asked from the running server, so the /connect cases reach the same one.
    const std::string port = std::to_string(server().port());
    const std::pair<std::string, std::string> cases[] = {
        {"/reboot", "<-OUT-reboot"},
        {"/debugger", "[object RootSprite]"},
        {"/socket", "port = " + port},
        {"/context", "GameContext"},
        {"/stage_native", "NativeStage"},
        {"/stage_gpu", "alpha = 1"},
        {"/windows", "WindowsManager"},
        {"/connect", "takes host:port"},
        {"/connect localhost:" + port, "connect: localhost:"},
        {"/connect 127.0.0.1:" + port, "-IN->userAuthState"},
        {"/screen nowhere", "screen not found:nowhere"},
        {"/reauth", "<-OUT-authByAndroid"},
        {R"(/send {"clansList":{}})", "-IN->clans"},
        {"/fight_scale 2", "location not loaded"},
        {"/radius", "location is not loaded"},
        {"/path", "argument length != 1"},
        {"/open nowhere", "window not found"},
        {"/nonsense", "no such command"},
    };
    // The cases share one client and run in the order listed, so each meets the state the former
    // ones left, such as the connection made by /connect. A case needs only part of the printed
    // text to match.
    for (const auto& [command, printed] : cases)
        EXPECT_THAT(run(command), HasSubstr(printed));

    // What these print is not looked at, only what stands open afterwards. The exit window is
    // asked for before /navigate_back and /close, so finding it closed at the end means that
    // something shut it.
    for (const char* command : {"/log_at_mouse", "/open exit", "/navigate_back", "/start", "/net_logs", "/close"})
        run(command);
    EXPECT_TRUE(viewer.opened() && manager.opened() && !player.isOpen(WindowId::EXIT));
    run("/start");
    EXPECT_TRUE(player.isOpen(WindowId::START_DEBUG)) << "on a phone too";
}

TEST_F(DeveloperTools, WindowsThatReadTheirDataOpenFromTheConsole) {
    for (const WindowId* window : {&WindowId::CONFIRMATION, &WindowId::BUY_ITEM, &WindowId::CLAN_EDIT}) {
        SCOPED_TRACE(window->toString());
        EXPECT_THAT(run("/open " + window->toString()), Not(HasSubstr("not found")));
        // Drawing a frame puts the opened window through its rendering as well.
        player.drawFrame();
        EXPECT_TRUE(player.isOpen(*window));
        // Each window is closed again, so the next one opens on an empty screen.
        player.get<WindowsManager>().closeAll();
    }
}

TEST_F(DeveloperTools, CommandsInABattle) {
    run("/fight");
    player.waitForScreen(ScreenId::BATTLE);
    // Outside a battle such commands answer "location not loaded" or "location is not loaded", and
    // the shared ending "not loaded" rules out both. The order of the last three matters: the
    // scale is set to 2, then asked for without a number and with a word, and must still be 2
    // below.
    for (const char* command :
         {"/geodata", "/radius", "/health", "/object_id", "/map_geodata", "/path 1", "/fight_pause", "/fight_step",
          "/fight_resume", "/fight_scale 2", "/fight_scale", "/fight_scale fast"})
        EXPECT_THAT(run(command), Not(HasSubstr("not loaded"))) << command;
    EXPECT_EQ(player.get<ILocationModel>().location()->timeScale(), 2) << "a scale that is no number would stop time";
    EXPECT_THAT(run("/fight_info"), HasSubstr("FightInfo"));
    player.screenshot("battle-overlays");
    // This comes last, as the commands above need the fight to go on.
    EXPECT_THAT(run("/fight_stop"), HasSubstr("<-OUT-stopFight"));
}

// Sends the login key through every way in that the test knows: a command, a raw request, a
// mistyped command and the inspected record. Everything printed is gathered in one string, along
// with the stored lines and the input history, and searched for the key once at the end.
TEST_F(DeveloperTools, TheConsoleNeverShowsTheKey) {
    const auto record = player.get<AuthManager>().authData();
    const std::string key = record->authKey.value();
    std::string shown = run(formatString("/user_auth {0} {1} {2} 1", record->userKey, record->authTS, key));
    EXPECT_TRUE(player.get<AuthManager>().authorized());
    shown += run(formatString(R"(/send {"userAuth":{"userKey":{0},"authTS":{1},"authKey":"{2}"}})", record->userKey,
                              record->authTS, key));
    // An unknown command is echoed as well, so the key among its arguments must be masked without
    // the command's help.
    shown += run("/get_auth") + run("/user_auht 1 2 " + key);
    console.inspect(record);
    EXPECT_THAT(run("userKey"), HasSubstr("userKey = " + std::to_string(record->userKey)))
        << "the inspected record is the scope of the command line";
    // A bare field name is read from the inspected record, so this asks for the key itself.
    shown += run("authKey");
    for (const Console::Line& line : console.lines())
        shown += line.text;
    for (const std::string& typed : console.history())
        shown += typed;
    // Two of these are the requests sent above by /user_auth and /send, which shows that both
    // really went out.
    EXPECT_THAT(requests("userAuth"), SizeIs(3));
    // The masked form must be present: it proves that the payload was printed, so the missing key
    // is not due to missing output.
    EXPECT_THAT(shown, AllOf(HasSubstr("authKey:***,"), Not(HasSubstr(key))));

    player.get<AuthManager>().clearAuth();
    EXPECT_THAT(run("/get_auth"), AllOf(HasSubstr("> /get_auth\n\n"), Not(HasSubstr("null"))))
        << "no record is an empty line";
}

TEST_F(DeveloperTools, TheViewerOpensPayloadsToAnyDepth) {
    player.play(2.1);
    // With the earlier traffic gone, the payload received below can be pressed as row 0.
    NetLog::Clear();
    player.pressKey(host::key::BACKQUOTE, {.ctrl = true}, '`');
    player.tap("refresh");
    EXPECT_THAT(player.text("dataGrid"), HasSubstr("asda"));

    player.receive(R"({"crew":{"size":2,"list":[{"name":"Ann","id":4,"type":"cook"}]}})");
    player.tap("refresh");
    tapRow("dataGrid", 0);
    // The fields stand in the payload's order: row 0 is "size", whose value 2 appears as text, and
    // row 1 is "list", which opens in a window of its own.
    tapRow("dataGridName", 0);
    EXPECT_EQ(player.text("objectText"), "2");
    player.screenshot("net-log");
    tapRow("dataGridName", 1);
    EXPECT_EQ(player.text("window/title"), "Array   list");
    EXPECT_THAT(player.text("window/dataGrid"), EndsWith("Ann | second | undefined"));
    // The last cell of the row reads "undefined" at first and gets the payload's id, 4, only with
    // this refresh.
    player.tap("window/refresh");
    EXPECT_THAT(player.text("window/dataGrid"), EndsWith("Ann | second | 4"));
    player.screenshot("net-log-window");
    tapRow("window/dataGrid", 0);
    // The entry's fields are name, id and type, so row 2 holds "cook".
    tapRow("window/dataGrid", 2);
    EXPECT_EQ(player.text("window/txt"), "cook");
    EXPECT_EQ(cast<TextLabel>(player.element("window/txt")).fontSize(), 10);
    player.tap("X");
    // The button closes a single window, and one is still open behind it.
    EXPECT_THAT(player.findAll("UILog/window"), SizeIs(1));
    player.pressKey(host::key::BACKQUOTE, {.ctrl = true}, '`');
    EXPECT_FALSE(viewer.opened());
}

TEST_F(DeveloperTools, CtrlThreePrintsTheGpuStagesTree) {
    player.play(2.1);
    std::string printed;
    // The tree is printed on a key press and not by a command, so run cannot gather it.
    console.printed.add({this, [&](const Console::Line& line) { printed += line.text + "\n"; }});
    player.pressKey('3', {.ctrl = true}, '3');
    // Each level is indented by one more space: the stage starts the line, and its child follows
    // after a line break and one space.
    EXPECT_THAT(printed, AllOf(StartsWith("[object Stage] at 0, 0"), HasSubstr("\n [object RootSprite]")));
}

TEST_F(DeveloperTools, BackClosesTheViewerAndThenTheConsoleAndEachClosingLetsTheGameTakeTouches) {
    manager.open();
    viewer.open();
    EXPECT_FALSE(gameTakesTouches());
    player.step();
    const NativeStage& native = player.engine().nativeStage();
    // The last child is drawn on top. That is the console, even though the viewer was opened after
    // it.
    EXPECT_EQ(native.getChildAt(native.numChildren() - 1).name(), "console") << "always on top";
    player.pressBack();
    EXPECT_TRUE(!viewer.opened() && manager.opened());
    // The flag is a plain on or off and counts no overlays, so closing the viewer gives touches
    // back to the game while the console is still open.
    EXPECT_TRUE(gameTakesTouches()) << "both overlays switch the same flag";
    player.pressBack();
    EXPECT_TRUE(!manager.opened() && gameTakesTouches() && !player.isOpen(WindowId::EXIT));

    viewer.open();
    const DisplayObject* shown = player.find("UILog");
    viewer.close();
    // A second close must change nothing.
    viewer.close();
    EXPECT_TRUE(!viewer.opened() && !player.find("UILog") && gameTakesTouches());
    viewer.open();
    EXPECT_EQ(player.find("UILog"), shown) << "made once, and kept";
    EXPECT_FALSE(gameTakesTouches());
}

TEST_F(DeveloperTools, QuickSwipesOnTheExitPopUpOpenThem) {
    player.play(2.1);
    player.pressBack();
    player.waitForWindow(WindowId::EXIT);
    const Point middle = Player::centreOf(player.element("description"));
    // Drags across the middle of the text in 0.1 s. A negative distance goes to the left: -120
    // runs from 60 right of the middle to 60 left of it.
    const auto swipe = [&](int times, double by) {
        for (int i = 0; i < times; ++i)
            player.drag(middle.x - by / 2, middle.y, middle.x + by / 2, middle.y, 0.1);
    };
    // Direction and order count. Three swipes to the left open nothing by themselves, one to the
    // right after them opens the console, and three more to the left then open the viewer, with
    // the exit window still there.
    swipe(3, -120);
    EXPECT_FALSE(manager.opened() || viewer.opened());
    swipe(1, 120);
    EXPECT_TRUE(manager.opened());
    manager.close();
    swipe(3, -120);
    EXPECT_TRUE(viewer.opened() && player.isOpen(WindowId::EXIT));
}

TEST(ConsoleRemoting, NeedsAComputerAndThePassword) {
    // Each case gives the profile, the console's password, the one the peer sends, the connections
    // expected and whether the peer is let in. A wrong password still gets a connection but no
    // answer, while a phone does not connect at all, even with the right one.
    const std::tuple<host::Profile, const char*, const char*, int, bool> cases[] = {
        {host::Profile::Desktop, "parley", "parley", 1, true},
        {host::Profile::Desktop, "parley", "guess", 1, false},
        {host::Profile::Desktop, "", "", 0, false},
        {host::Profile::Phone, "parley", "parley", 0, false}};
    for (const auto& [profile, password, given, connections, admitted] : cases) {
        tests::TestHost host({.profile = profile});
        const Engine engine(host);
        tests::LoopbackPeer viewer;
        Console console;
        console.commandLineAllowed = true;
        // Printed before the remote link exists, yet expected by the admitted peer, so older lines
        // are sent on after the password is accepted.
        console.print(Console::Level::Ordinary, "early");
        console.addSlashCommand({"ping", "", {&console, [&] { console.error("pong"); }}});
        // Declared after the console it serves, so it is destroyed first.
        const ConsoleRemoting remoting(console, password, viewer.port());
        host.play(0.1);
        ASSERT_EQ(viewer.connections(), connections);
        // The password is the first line and the command the second, both in one message, so the
        // link must split what it receives at the line breaks.
        if (connections) viewer.send(std::string(given) + "\n/ping\n");
        host.play(0.1);
        EXPECT_EQ(viewer.receive(), admitted ? "early\n> /ping\npong\n" : "");
    }
}

}
