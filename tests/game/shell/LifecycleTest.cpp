/*
 * Runs the client from start-up to exit and checks what a player, the window and the server would
 * notice on the way. Most tests start or log in a client through the journey fixture, move time
 * forward with play (seconds) or step (milliseconds), and then read state from the objects in the
 * client's context. The smaller ones build an engine or client directly on a test host. Time moves
 * only when a test asks for it, so the order of an input, an advance of time and a check is part
 * of what is tested. Several tests also compare lines of the shared log, either by counting
 * matches or by remembering how much was there before.
 */
#include "game/ClassLinker.h"
#include "game/Settings.h"
#include "game/application/Application.h"
#include "game/managers/auth/AuthManager.h"
#include "game/managers/localization/LocalizationManager.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/managers/user/UserManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/modules/applications/ApplicationDescription.h"
#include "game/modules/applications/ApplicationManager.h"
#include "game/modules/applications/IdleManager.h"
#include "game/modules/debugs/DebugManager.h"
#include "game/modules/fullscreens/FullScreenManager.h"
#include "game/modules/logs/Logger.h"
#include "game/modules/net/ServerConnection.h"
#include "game/modules/preloaders/PreloaderManager.h"
#include "game/modules/resources/LocalDataLoaderManager.h"
#include "game/modules/resources/ResourceManager.h"
#include "game/modules/sounds/SoundManager.h"
#include "game/view/ViewContext.h"
#include "game/view/preloader/PreloaderView.h"
#include "journeys/support/ScriptedServer.h"
#include "stage/display/SolidRect.h"
#include "stage/display/Stage.h"
#include "stage/display/Statistics.h"
#include "stage/render/Bitmap.h"
#include "stage/text/TextLabel.h"
#include "support/Registry.h"

using namespace game;

namespace {

using Lifecycle = tests::Journey;

/// Either stage of the start-up's picture, on the native stage: the background, the bar and the percentage.
LoadingPicture* loadingOn(Engine& engine) {
    // The search goes by type among the native stage's direct children, so it finds whichever of
    // the two pictures is there at the moment. Call it again after a hand-over instead of keeping
    // the pointer.
    for (const auto& child : engine.nativeStage().children())
        if (auto* picture = as<LoadingPicture>(child.get())) return picture;
    return nullptr;
}

// The index follows the order in which the picture holds its children: background 0, bar 1,
// percentage 2. Adding a child in front of the bar shifts both this helper and the next one.
const DisplayObject& barOf(const LoadingPicture& picture) {
    return picture.getChildAt(1);
}

const TextLabel& percentageOf(const LoadingPicture& picture) {
    return cast<TextLabel>(picture.getChildAt(2));
}

// Turning a missing picture into the word "gone" lets a test compare one string, whether it
// expects a percentage or the removal of the view, without a null check of its own.
std::string loadingText(tests::Player& player) {
    const LoadingPicture* view = loadingOn(player.engine());
    return view ? percentageOf(*view).text() : "gone";
}

TEST_F(Lifecycle, TheLoadingViewRisesToNinetyEightAndFadesAway) {
    startServer();
    tests::Player& player = startClient();
    // The list starts with the first text, so back() always has an element to compare with. The
    // poll below then adds a text only when it differs from the last one, leaving one entry for
    // each change it sees.
    std::vector<std::string> shown{loadingText(player)};
    EXPECT_TRUE(player.playUntil([&] {
        if (loadingText(player) != shown.back()) shown.push_back(loadingText(player));
        return !player.get<PreloaderManager>().opened();
    }));
    // This compares strings, not numbers. It works because the texts run from 25.000% to 98.000%
    // and so have two digits before the point; "100.000%" would sort before "25.000%".
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(shown.front() + " " + shown.back(), "25.000% 98.000%");
    // The two steps bracket the fade: 1.9 seconds after the close the picture is still there with
    // its last text, and at 2.1 seconds it has been removed. The fade therefore takes about two
    // seconds.
    player.play(1.9);
    EXPECT_EQ(loadingText(player), "98.000%");
    player.play(0.2);
    EXPECT_EQ(loadingText(player), "gone");
    EXPECT_THAT(tests::wronglyDescribedBases(), IsEmpty());
}

TEST(FirstStage, ShowsAQuarterOfThePackagesLoadAndHandsOverOnceItIsWhole) {
    // This test needs no server and no fixture, since it looks at the time before the main program
    // exists. The launch parameter is given here to show below that it can be read only after the
    // hand-over.
    tests::TestHost host({.contentFolder = GULLHAVEN_DATA_DIR, .parameters = {{"harbour", "reef"}}});
    game::Client client(host, Settings::forLocalServer(1));
    const auto loading = [&] { return loadingOn(client.engine()); };
    EXPECT_EQ(percentageOf(*loading()).text(), "0.000%");
    client.setPackageProgress(0.5);
    host.play(0.1);
    // Package loading fills the first quarter of the scale: 0.5 of the package is 0.5 * 25 = 12.5
    // percent. The bar is 421 wide when full, so it now measures 421 * 0.125 = 52.625.
    EXPECT_EQ(percentageOf(*loading()).text(), "12.500%");
    EXPECT_DOUBLE_EQ(barOf(*loading()).width(), 421 * 0.125);
    EXPECT_FALSE(client.context()) << "the main program waits for the whole package";
    // The static accessors must answer before there is an application: no instance, no stage, not
    // active and no parameters, even though the host was given one.
    EXPECT_FALSE(Application::instance() || Application::nativeStage() || Application::isActive());
    EXPECT_TRUE(Application::launchParameters().empty());

    // One step after the package is whole, the context exists and the second picture has taken
    // over. It starts at 25 percent, where the first one ends, so the number doesn't jump back.
    client.setPackageProgress(1);
    host.step();
    EXPECT_TRUE(client.context());
    EXPECT_EQ(percentageOf(*loading()).text(), "25.000%") << "the loading view goes on";
    const Application& main = *Application::instance();
    EXPECT_TRUE(main.loaded());
    EXPECT_EQ(Application::nativeStage(), &client.engine().nativeStage());
    EXPECT_EQ(Application::isActive(), main.active());
    EXPECT_EQ(Application::launchParameters().at("harbour"), "reef");
}

// Registration order matters here, as both lists are compared element by element. A new link among
// the first twelve, or a new configurable anywhere, has to be added at its exact place.
TEST_F(Lifecycle, TheRootContextLinksItsOwnRowsFirstAndInOrder) {
    tests::Player& player = logIn();
    std::vector<std::string> first;
    // Asking for Object brings back links of unrelated types in their linking order, which is why
    // one query can show the whole start of the list. A named link is written as type/name, such
    // as "ILayers/layers", and an unnamed one as the type alone.
    for (const Ref<common::context::Link>& link : player.context().getBeans(classOf<Object>())) {
        if (first.size() == 12) break;
        first.push_back(std::string(link->api()->name()) + (link->name().empty() ? "" : "/" + link->name()));
    }
    EXPECT_THAT(first, ElementsAre("Application/application", "GameApplication", "GameContext/gameContext",
                                   "NativeStage/nativeStage", "PreloaderManager", "Configuration", "StageConfiguration",
                                   "StorageManager", "ILayers/layers", "GpuStageConfiguration",
                                   "OrientationConfiguration", "CommandConfiguration"));
    EXPECT_FALSE(ClassLinker::getValue()) << "the toolkit's kinds were registered before the first layout";

    std::vector<std::string> configured;
    // The name is taken from the class of the instance, not from the type it was linked under, so
    // the list shows the concrete classes in the order the context returns them.
    for (const Ref<common::context::Link>& link : player.context().getBeans(classOf<mvc::IConfigurable>()))
        configured.emplace_back(Class::of(*link->instance()).name());
    EXPECT_THAT(configured,
                ElementsAre("StageConfiguration", "GpuStageConfiguration", "OrientationConfiguration",
                            "CommandConfiguration", "AssetsConfiguration", "WindowsManager", "TVManager",
                            "PreloaderConfiguration", "ConnectionConfiguration", "CSVConfiguration",
                            "HotKeyConfiguration", "ConsoleConfiguration", "ConsoleCommandsConfiguration",
                            "NotificationManager", "NotificationConfiguration", "BattleNotificationConfiguration",
                            "ClanBadgeConfiguration", "AnimationConfiguration", "ChecksumConfiguration",
                            "VKSocialService", "OKSocialService", "FBSocialService", "MailRuService",
                            "SocialConfiguration", "SoundConfiguration", "AndroidConfiguration",
                            "SkeletonConfiguration", "TutorialConfiguration"));
    const Object* localization = player.context().getObject<LocalizationManager>().get();
    // Both interfaces must lead to the one localization manager. The object is converted to each
    // interface before the comparison, because a base class inside an object can have an address
    // of its own.
    EXPECT_EQ(player.context().getObject<ILocalizeProvider>().get(), as<ILocalizeProvider>(localization));
    EXPECT_EQ(player.context().getObject<ILocalizeBinder>().get(), as<ILocalizeBinder>(localization));

    // Installed twice, or by an extension that runs twice, and still one object.
    for (const Class* type : {&classOf<AuthManager>(), &classOf<ApplicationManager>(), &classOf<IdleManager>(),
                              &classOf<IApplicationDescription>()}) {
        std::vector<const Object*> instances;
        for (const Ref<common::context::Link>& link : player.context().getBeans(*type))
            instances.push_back(link->instance());
        // At least two links must exist for the type, and every one must hold the same instance.
        // With a single link the second check would pass without showing anything.
        EXPECT_THAT(instances, testing::SizeIs(testing::Ge(2))) << type->name();
        EXPECT_THAT(instances, testing::Each(instances.front())) << type->name();
    }
}

TEST(NativeApplication, InsideAPageEveryAnswerIsEmptyAndEveryOrderIgnored) {
    tests::TestHost page({.profile = host::Profile::Browser});
    const Engine engine(page);
    modules::NativeApplicationManager native;
    EXPECT_FALSE(native.support());
    EXPECT_FALSE(native.supportsDefaultApplication() || native.supportsDockIcon() || native.supportsMenu() ||
                 native.supportsStartAtLogin() || native.supportsSystemTrayIcon());
    EXPECT_FALSE(native.applicationDescriptor());
    // Joined strings are empty only if each part is, so one comparison covers the three answers.
    EXPECT_EQ(native.applicationID() + native.descriptorVersion() + native.publisherID(), "");
    EXPECT_EQ(native.systemIdleMode(), "");
    native.setAutoExit(true);
    native.setExecuteInBackground(true);
    EXPECT_FALSE(native.autoExit() || native.executeInBackground());
    EXPECT_EQ(native.runtimePatchLevel() + native.timeSinceLastUserInput(), 0);
    // Neither order reaches the host: after exit(3) the page still has no exit code.
    native.activate();
    native.exit(3);
    EXPECT_FALSE(page.exitCode());

    int heard = 0;
    // The listener is kept in a variable so that the same value can be passed to add and to
    // remove. Ordinary event handling goes on working inside a page, although the orders above are
    // ignored.
    const common::events::EventListener count{&native, [&] { ++heard; }};
    native.addEventListener("exiting", count);
    EXPECT_TRUE(native.willTrigger("exiting"));
    Event exiting("exiting");
    native.dispatchEvent(exiting);
    native.removeEventListener("exiting", count);
    EXPECT_FALSE(native.hasEventListener("exiting"));
    EXPECT_EQ(heard, 1);
}

TEST(NativeApplication, AnInstalledApplicationReadsItsOwnDescriptor) {
    tests::TestHost phone;
    const Engine engine(phone);
    const modules::NativeApplicationManager native;
    EXPECT_TRUE(native.support() && native.autoExit());
    EXPECT_EQ(native.applicationID(), "app.Gullhaven");
    EXPECT_EQ(native.descriptorVersion(), modules::GameDescription().runtimeVersion());
    EXPECT_FALSE(native.descriptorVersion().empty());

    // Before any input the idle time counts from the start, so a single step of 400 milliseconds
    // reads as 400.
    phone.step(400);
    EXPECT_EQ(native.timeSinceLastUserInput(), 400) << "since the start, before any input";
    // A pointer move, a key and typed text each have to restart the count. In each round 100
    // milliseconds pass before the input and 250 after it; without the restart the first round
    // would read 400 + 100 + 250 = 750 instead of 250.
    for (const std::function<void()>& input : std::initializer_list<std::function<void()>>{
             [&] { phone.moveTo(5, 5); }, [&] { phone.pressKey('A'); }, [&] { phone.window().typed("a"); }}) {
        phone.step(100);
        input();
        phone.step(250);
        EXPECT_EQ(native.timeSinceLastUserInput(), 250);
    }
}

TEST_F(Lifecycle, TheLoadingViewComesBackFadesInQuicklyAndOutSlowly) {
    tests::Player& player = logIn();
    // The picture left over from the login needs about two seconds to fade. It has to be gone
    // first, or the search below could return the old view instead of the one that show() brings.
    player.play(2.1);
    ASSERT_EQ(loadingText(player), "gone");
    auto& preloader = player.get<PreloaderManager>();
    preloader.show();
    auto& view = cast<PreloaderView>(*loadingOn(player.engine()));
    EXPECT_EQ(view.alpha(), 0);
    // Fading in takes about a tenth of a second, so half of that gives an alpha near 0.5. The
    // tolerance is wide because one frame is a large part of so short a fade.
    player.play(0.05);
    EXPECT_NEAR(view.alpha(), 0.5, 0.2);
    // Opening again halfway must not restart the fade: 0.05 + 0.1 seconds after show() the view is
    // fully opaque.
    view.open();
    player.play(0.1);
    EXPECT_EQ(view.alpha(), 1) << "a second open changes nothing";

    // Half of the full bar width of 421 is 210.5. The message leaves the label alone, which goes
    // on showing the percentage.
    view.setProgress(0.5);
    view.setMessage("ignored");
    EXPECT_EQ(loadingText(player), "50.000%");
    EXPECT_DOUBLE_EQ(barOf(view).width(), 210.5);
    EXPECT_EQ(percentageOf(view).x(), 167);
    // Like any native object over the game, it lets a touch through.
    EXPECT_EQ(player.engine().hitTest({10, 10}), player.engine().stage().hitTest({10, 10}));
    // The picture covers the stage, and the stage's edge cuts off what overflows.
    player.window().resize({2000, 600});
    player.play(0.05);
    // The picture is scaled until it covers the window and is then centred. At 2000 by 600 the
    // width decides, the height overflows and y turns negative; at 400 by 1600 the height decides
    // and x turns negative.
    EXPECT_DOUBLE_EQ(view.width(), 2000);
    EXPECT_DOUBLE_EQ(view.y(), (600 - view.height()) / 2);
    EXPECT_LT(view.y(), 0);
    player.window().resize({400, 1600});
    player.play(0.05);
    EXPECT_DOUBLE_EQ(view.height(), 1600);
    EXPECT_DOUBLE_EQ(view.x(), (400 - view.width()) / 2);
    EXPECT_LT(view.x(), 0);

    // The second close, made on the view itself, doesn't disturb the fade already running: after
    // one of its two seconds alpha is about 0.5.
    preloader.close();
    view.close();
    player.play(1);
    EXPECT_NEAR(view.alpha(), 0.5, 0.05);
    // An open that is closed again in the same frame doesn't send the fade back to its start. It
    // ends within 1 + 1.1 = 2.1 seconds of the first close; a fresh fade of two seconds would
    // still be showing.
    view.open();
    view.close();
    player.play(1.1);
    EXPECT_EQ(loadingText(player), "gone");
}

TEST_F(Lifecycle, TheEndpointIsProductionsFromTheStartAndEarlyLossesEachOpenThePopUpOnceTheViewsAreUp) {
    startServer();
    tests::Player& player = startClient();
    const auto& settings = player.get<Configuration>();
    // The test depends on the views not being up yet, since it is about losses that come too early
    // to be shown. If start-up ever got this far sooner, the assertion stops the test here.
    ASSERT_FALSE(player.get<ViewContext>().initialized());
    EXPECT_FALSE(player.get<ISocketConnection>().connected());
    EXPECT_EQ(settings.host + ":" + toText(settings.port),
              settings.productionHost + ":" + toText(settings.productionPort));
    EXPECT_EQ(Settings().productionPort, 443);
    EXPECT_THAT(settings.developerId, testing::MatchesRegex("[0-9][0-9]?[0-9]?"));
    EXPECT_FALSE(settings.forseExitFromFight) << "the phone's runtime is no debugging stand-alone player";

    int closes = 0;
    player.get<IEventDispatcher>().addEventListener(NetEvent::CLOSE, {this, [&] { ++closes; }});
    // The losses are raised on the connection object itself, as if the network had reported them.
    // The cast is needed because the code holds the connection by its interface, which is not
    // itself the dispatcher.
    for (const std::string_view loss : {NetIOErrorEvent::IO_ERROR, NetSecurityErrorEvent::SECURITY_ERROR})
        dynamic_cast<EventDispatcher&>(player.get<ISocketConnection>()).dispatchEventWith(loss);
    EXPECT_EQ(closes, 2) << "each loss tells the bus at once";
    EXPECT_TRUE(player.playUntil([&] { return player.isOpen(WindowId::CONNECTION_LOST); }));
    // The second loss asked as well: its request waits behind the first and takes its place at once.
    EXPECT_TRUE(player.get<WindowsManager>().backByType(WindowType::POPUP));
    EXPECT_TRUE(player.isOpen(WindowId::CONNECTION_LOST));
}

TEST_F(Lifecycle, ADebuggingStandAlonePlayerOffersToLeaveEveryBattleAndReadsTheAssetListOnce) {
    startServer();
    tests::Player& player = startClient({.debugger = true, .playerType = "StandAlone"});
    EXPECT_TRUE(player.get<Configuration>().forseExitFromFight);
    std::vector<const Object*> loaders;
    for (const Ref<common::context::Link>& link : player.context().getBeans(classOf<LocalDataLoaderManager>()))
        loaders.push_back(link->instance());
    // The matcher demands exactly two entries, both equal to the first, so it checks the number of
    // links and the shared instance together. The log count below then shows that the shared
    // loader read its list a single time.
    EXPECT_THAT(loaders, ElementsAre(loaders.front(), loaders.front())) << "two links, one loader";
    EXPECT_EQ(std::count_if(tests::logLines().begin(), tests::logLines().end(),
                            [](const std::string& line) { return line.ends_with("debug file load: data.xml"); }),
              1);
}

TEST_F(Lifecycle, APagesPortIsTheNumberOfItsLeadingDigits) {
    // Reading stops at the first character that isn't a digit, and no digits give 0. So "1x2"
    // gives 1, while "-5" and " 7" give 0, because neither a sign nor a blank is skipped as the C
    // library's number functions would do.
    for (const auto& [given, port] : {std::pair("-5", 0), std::pair(" 7", 0), std::pair("", 0), std::pair("1x2", 1)}) {
        const tests::ExpectedError refused("127.0.0.1", true);
        tests::Player& page =
            startClient({.profile = host::Profile::Browser, .parameters = {{"host", "127.0.0.1"}, {"port", given}}});
        const auto& settings = page.get<Configuration>();
        // The settings are not complete right after the start, so the test waits for the page flag
        // before it reads the port.
        EXPECT_TRUE(page.playUntil([&] { return settings.isBrowser; }));
        EXPECT_EQ(settings.port, port) << given;
        // Each round starts a new client, so the old one is stopped before the next port is tried.
        stopClient(page);
    }
}

TEST_F(Lifecycle, ACloseWaitsForEveryDependency) {
    // The readiness answer and the COMPLETE event are separate here, so the test can send the
    // event while the dependency still says it isn't ready, and can make it ready without sending
    // anything.
    struct Slow : EventDispatcher, IPreloaderDependency {
        bool dependencyReady() const override { return ready; }
        bool ready = false;
    } slow, late;
    auto& preloader = logIn().get<PreloaderManager>();
    int opens = 0, closes = 0;
    const common::events::EventListener open{&preloader, [&] { ++opens; }}, close{&preloader, [&] { ++closes; }};
    preloader.addEventListener(Event::OPEN, open);
    preloader.addEventListener(Event::CLOSE, close);
    preloader.close();
    preloader.close();
    EXPECT_EQ(closes, 2) << "every close that finds all ready closes again";

    // From here a close finds something unfinished and must wait. Showing twice still gives one
    // OPEN event, unlike the two closes above, which each gave a CLOSE.
    preloader.addCloseDependency(slow);
    preloader.show();
    preloader.show();
    EXPECT_EQ(opens, 1);
    // Two closes while waiting must not add up to two closings later: the count goes from 2 to 3
    // when the wait ends, not to 4.
    preloader.close();
    preloader.close();
    EXPECT_TRUE(preloader.opened());

    // One added while the close waits is asked by the next close, but not heard before it.
    preloader.addCloseDependency(late);
    // Both dependencies are ready now, yet the view stays open. The waiting close listens only to
    // those known when it was asked, and none of them has spoken.
    slow.ready = late.ready = true;
    late.dispatchEventWith(PreloaderDependencyEvent::COMPLETE);
    EXPECT_TRUE(preloader.opened());
    // The event comes once while slow is not ready and once when it is. Together they must end in
    // one closing.
    slow.ready = false;
    slow.dispatchEventWith(PreloaderDependencyEvent::COMPLETE);
    slow.ready = true;
    slow.dispatchEventWith(PreloaderDependencyEvent::COMPLETE);
    EXPECT_FALSE(preloader.opened());
    EXPECT_EQ(closes, 3);
    late.dispatchEventWith(PreloaderDependencyEvent::COMPLETE);
    EXPECT_EQ(closes, 3) << "a close removes its handler from every dependency";
}

TEST_F(Lifecycle, ComingBackInTimeReconnectsAndStayingAwayExits) {
    tests::Player& player = logIn();
    player.window().activeChanged(false);
    // Nineteen seconds is just inside the twenty that a client may stay inactive before it exits.
    player.step(19'000);
    player.window().activeChanged(true);
    std::string rates;
    for (int tick = 0; tick < 6; ++tick) {
        // Each step is just over a tenth of a second, so a rate that changes at that pace is read
        // once between changes. After the return it dips to 5 twice and then stays at 60.
        player.step(101);
        rates += toText(player.frameRate()) + " ";
    }
    EXPECT_EQ(rates, "5 60 5 60 60 60 ");
    EXPECT_TRUE(player.playUntil([&] { return requests("userAuth").size() == 2; }));
    EXPECT_FALSE(player.get<PreloaderManager>().opened()) << "a later connect logs in without the loading view";

    // With this setting, being away longer than the limit, here 21 seconds, brings no exit. It is
    // changed only after the reconnect has been checked.
    player.get<Configuration>().ignoreExit = true;
    player.window().activeChanged(false);
    player.step(21'000);
    EXPECT_FALSE(player.exitCode());

    player.window().activeChanged(true);
    player.play(1);
    player.window().activeChanged(false);
    // One millisecond past twenty seconds is enough to exit. The step is counted from the latest
    // deactivation, as the player came back in between.
    player.step(20'001);
    EXPECT_EQ(player.exitCode(), 0);
    EXPECT_EQ(player.frameRate(), 5);
    EXPECT_FALSE(player.get<ISocketConnection>().connected());
}

TEST_F(Lifecycle, ASecondDeactivationStartsTheExitTimerAgain) {
    tests::Player& player = logIn();
    player.window().activeChanged(false);
    // At 30 seconds from the first deactivation only 15 have passed since the second, so the
    // client is still running. Another 5.1 make 20.1 and it exits.
    player.step(15'000);
    player.window().activeChanged(false);
    player.step(15'000);
    EXPECT_FALSE(player.exitCode()) << "twenty seconds from the second";
    player.step(5'100);
    EXPECT_EQ(player.exitCode(), 0);
}

TEST_F(Lifecycle, TheScreenMaySleepThirtySecondsAfterTheLastTouch) {
    tests::Player& player = logIn();
    // The tap restarts the thirty seconds. By the first check 20 + 29.9 = 49.9 seconds have passed
    // since the login but only 29.9 since the tap; 0.2 more cross the limit.
    player.step(20'000);
    player.tap(1, 1);
    player.step(29'900);
    EXPECT_TRUE(player.system().keepsAwake());
    player.step(200);
    EXPECT_FALSE(player.system().keepsAwake());
    // While the loading view is open, the screen is kept awake even after 31 seconds without a
    // touch.
    player.get<PreloaderManager>().show();
    player.step(31'000);
    EXPECT_TRUE(player.get<IdleManager>().isKeepAwake());
}

TEST_F(Lifecycle, TheDeveloperWindowIsDueOnADesktopOutsideAPageWhileItIsAllowed) {
    startServer();
    for (const auto& [profile, due] :
         {std::pair(host::Profile::Phone, false), {host::Profile::Desktop, true}, {host::Profile::Browser, false}}) {
        tests::Player& player = startClient({.profile = profile});
        const auto& debug = player.get<DebugManager>();
        auto& settings = player.get<Configuration>();
        EXPECT_EQ(debug.needOpenDebugWindow(), due);
        auto& preloader = player.get<PreloaderManager>();
        // No user data has come yet, so on a phone and in a page this close has to wait. On a
        // desktop the developer window is due and the view closes at once.
        preloader.close();
        EXPECT_EQ(preloader.opened(), !due) << "the loading view waits for the player's data, unless the window is due";
        // The settings are read at each question, so changing them on a running client changes the
        // answer. Emulation makes the window due on a phone but not in a page, and turning
        // openStartWindow off overrules both.
        settings.isMobileEmulation = true;
        EXPECT_EQ(debug.needOpenDebugWindow(), profile != host::Profile::Browser) << "a phone as a computer";
        settings.openStartWindow = false;
        EXPECT_FALSE(debug.needOpenDebugWindow());
        stopClient(player);
    }
}

TEST_F(Lifecycle, TheStartWindowAskedForBeforeTheViewsAreUpOpensOnceTheyAre) {
    startServer();
    tests::Player& player = startClient();
    ASSERT_FALSE(player.get<ViewContext>().initialized());
    // The request is made before anything could show the window. It must be remembered and not
    // dropped, so the window appears after loading without a second request.
    player.get<DebugManager>().openStartWindow();
    EXPECT_FALSE(player.isOpen(WindowId::START_DEBUG));
    ASSERT_TRUE(player.waitUntilLoaded());
    player.waitForWindow(WindowId::START_DEBUG);
}

TEST_F(Lifecycle, ADesktopClientLeavesConnectingToTheDeveloper) {
    startServer();
    tests::Player& player = startClient({.profile = host::Profile::Desktop});
    EXPECT_TRUE(player.get<Application>().active()) << "the first activation came before the main program";
    ASSERT_TRUE(player.waitUntilLoaded());
    player.window().activeChanged(true);
    player.step(101);
    EXPECT_EQ(player.frameRate(), 5) << "the frame rate pulses though nothing reconnects";
    // On a desktop, Ctrl+R marks the user as a developer, and the log shows no user connection.
    player.pressKey('R', {.ctrl = true}, 'r');
    player.play(0.2);
    EXPECT_TRUE(player.get<Configuration>().isDeveloper);
    EXPECT_FALSE(tests::logged(">>>user connection"));

    player.get<DebugManager>().toggleLogAtMouse();
    player.play(2);
    player.moveTo(5, 5);
    std::vector<std::string> trace;
    // Only the lines of the pointer trace carry this text, which separates them from the rest of
    // the log. Several walks may be in it, so the next step looks for the start of the last one.
    std::copy_if(tests::logLines().begin(), tests::logLines().end(), std::back_inserter(trace),
                 [](const std::string& line) { return line.find(", sX:") != line.npos; });
    // The last walk: the object under the pointer, then each parent one blank further in, up to the stage.
    const auto first =
        std::find_if(trace.rbegin(), trace.rend(), [](const std::string& line) { return line.starts_with("[object "); })
            .base() -
        1;
    ASSERT_GE(trace.end() - first, 2);
    // The position of "[object " equals the number of blanks before it, and so the depth: the
    // third line of the walk, at index 2, must have it at position 2.
    for (auto line = first; line != trace.end(); ++line)
        EXPECT_EQ(line->find("[object "), std::size_t(line - first)) << *line;
    EXPECT_THAT(trace.back(), EndsWith("[object Stage]:, sX:1, sY:1, x:0, y:0"));
}

TEST_F(Lifecycle, TheStageSmoothsEdgesAndShowsADebuggingRuntimeItsFrameRate) {
    startServer();
    tests::Player& plain = startClient();
    EXPECT_EQ(plain.window().antiAliasing(), 1);
    EXPECT_FALSE(plain.engine().statistics());

    tests::Player& player = startClient({.debugger = true});
    ASSERT_TRUE(player.waitUntilLoaded());
    player.play(1);
    const auto* statistics = player.engine().statistics();
    ASSERT_TRUE(statistics);
    // The statistics must be the last child, as later children are drawn over earlier ones. The
    // conversion makes both sides pointers to the same base class.
    EXPECT_EQ(player.engine().stage().children().back().get(), static_cast<const DisplayObject*>(statistics));
    EXPECT_THAT(statistics->text(), StartsWith("FPS: 60\nDRW: "));

    // A window that is already drawing makes a new context for the change, and the game goes on drawing.
    int replaced = 0;
    player.window().contextReplaced.add({this, [&] { ++replaced; }});
    // Taking a picture first makes sure the window has drawn, which is the case in question.
    // Setting the same value twice must replace the context only once.
    player.engine().screenshot();
    player.window().setAntiAliasing(2);
    player.window().setAntiAliasing(2);
    EXPECT_EQ(replaced, 1);
    player.play(0.1);
    EXPECT_GT(player.engine().screenshot().width(), 0);
    // The log holds both clients of this test, so two starts are the right number; a third would
    // mean the new context had run the start-up again.
    const auto starts = std::count_if(tests::logLines().begin(), tests::logLines().end(), [](const std::string& line) {
        return line.find("[play] sound_start_game") != std::string::npos;
    });
    EXPECT_EQ(starts, 2) << "one for each client: a new context starts neither the sound nor the loading again";
}

TEST_F(Lifecycle, CtrlRReconnects) {
    tests::Player& player = logIn();
    // Shift makes this a different shortcut. Half a second is left for a reconnect to show, and
    // the number of logins must still be one.
    player.pressKey('R', {.shift = true, .ctrl = true}, 'R');
    player.play(0.5);
    EXPECT_EQ(requests("userAuth").size(), 1u) << "only Ctrl alone";
    player.pressKey('R', {.ctrl = true}, 'r');
    EXPECT_TRUE(player.playUntil([&] { return requests("userAuth").size() == 2; }));
}

TEST_F(Lifecycle, AClickInsideABoundButtonTogglesFullScreen) {
    tests::Player& player = logIn();
    // The rectangle gives the button an area from 0 to 50. A tap at x 60 falls beside it and
    // toggles nothing, even with the stage bound as well; each tap at x 10 switches the state
    // over.
    Container& button = player.engine().stage().emplace<Container>();
    button.emplace<SolidRect>(50, 50);
    auto& manager = player.get<FullScreenManager>();
    manager.bind(button);
    manager.bind(player.engine().stage());
    for (const auto& [x, expected] : {std::pair(60, false), std::pair(10, true), std::pair(10, false)}) {
        player.tap(x, 10);
        player.play(0.1);
        EXPECT_EQ(manager.fullScreen(), expected);
    }

    auto& application = player.get<GameApplication>();
    player.window().resize({600, 900});
    EXPECT_EQ(toText(application.screenWidth()) + "x" + toText(application.screenHeight()), "600x900");
    // Two requests before the window has answered must both mean "on". The flag follows the
    // window's report, so it turns true only after time has passed.
    application.setFullScreen(true);
    EXPECT_FALSE(application.fullScreen()) << "the flag waits for the window's word";
    application.setFullScreen(true);
    player.play(0.1);
    EXPECT_TRUE(application.fullScreen());

    // The press, click and lift of the frame in which the player accepts full screen do not switch it back.
    player.window().fullScreenChanged(true);
    player.press(10, 10);
    player.lift(10, 10);
    EXPECT_TRUE(manager.fullScreen());
    player.play(0.1);
    player.tap(10, 10);
    player.play(0.1);
    EXPECT_FALSE(manager.fullScreen()) << "the lock lasts one frame";
}

TEST(DisplayState, OnlyTheFullScreenThatTakesTheKeyboardIsSetAndOnlyOnAStage) {
    EXPECT_ERROR(DisplayStateController(nullptr), ArgumentError,
                 "game::DisplayStateController, argument can not be null");
    tests::TestHost host;
    const Engine engine(host);
    DisplayStateController display(&engine.nativeStage());
    // Time is advanced before reading, so that the window can answer. Each flag adds its own word,
    // so two states set at once would show up as a joined text instead of passing unnoticed.
    const auto state = [&] {
        host.play(0.1);
        return std::string(display.isNormanl() ? "normal" : "") + (display.isFullScreen() ? "full" : "") +
               (display.isFullScreenInteractive() ? "interactive" : "");
    };
    display.fullScreen();
    EXPECT_EQ(state(), "normal") << "the window has no plain full screen";
    display.fullScreenInteractive();
    EXPECT_EQ(state(), "interactive");
    display.normal();
    EXPECT_EQ(state(), "normal");
}

TEST_F(Lifecycle, APhonesStageHearsOfEachResizeOnceMoreAtTheNextFrame) {
    startServer();
    // Two resizes in one frame: each at once, and on a phone one more for both after the frame.
    for (const auto& [profile, heard] : {std::pair(host::Profile::Phone, 3), std::pair(host::Profile::Desktop, 2)}) {
        tests::Player& player = startClient({.profile = profile});
        player.play(0.1);
        int resizes = 0;
        player.engine().stage().addEventListener(stage::Event::RESIZE, {this, [&](stage::Event&) { ++resizes; }});
        player.window().resize({300, 400});
        player.window().resize({320, 400});
        EXPECT_EQ(resizes, 2);
        // Two steps are taken so that an extra event repeated in every frame would be noticed: a
        // phone must stop at 2 + 1 = 3 and a desktop stay at 2.
        player.step();
        player.step();
        EXPECT_EQ(resizes, heard);
        EXPECT_EQ(player.engine().stage().stageWidth(), 320);
    }
}

TEST_F(Lifecycle, TheLoggerWritesToTheConsoleAndTheDebugOutput) {
    ILogger& logger = logIn().get<ILogger>();
    std::string console;
    // The text collects everything in the order it arrives: the level as a digit, the message,
    // then each inspected value in angle brackets. A note with the value 0 becomes "0plain<0>",
    // and a warning starts with 1, an alert with 2 and an error with 3.
    logger.printed.add({this, [&](ILogger::ConsoleLevel level, std::string_view text) {
                            console += toText(int(level)).append(text);
                        }});
    logger.inspected.add({this, [&](const Value& value) { console += "<" + value.toString() + ">"; }});
    const tests::ExpectedError error("grave, "), record("[object Object], "), alert("urgent"),
        unknown("an exception of unknown kind, ");
    const std::size_t before = tests::logLines().size();
    const Value crate = Value::map({{"crab", 3}});
    logger.log("quiet");
    logger.note("plain", 0);
    logger.warning("odd", crate);
    logger.error("grave");
    logger.error(crate);
    logger.alert("urgent", "why");
    logger.inspect(crate);
    // What is thrown here is a plain number, not an exception object, so there is no message to
    // report. The guard must still catch it and log a fixed text as an error.
    guarded([] { throw 7; });
    EXPECT_EQ(console, "0quiet0plain<0>1odd<[object Object]>3grave3[object Object]2urgent<why><[object Object]>3an "
                       "exception of unknown kind");
    // Only lines written after the mark are compared. The debug output leaves out the extra values
    // that the console receives, such as "why", and an error keeps its separator even with nothing
    // after it.
    EXPECT_THAT(std::vector(tests::logLines().begin() + long(before), tests::logLines().end()),
                ElementsAre("Debug:   quiet", "Info:    plain", "Warning: odd", "Error:   grave, ",
                            "Error:   [object Object], ", "Fatal:   urgent", "(Object)\n     crab = 3",
                            "Error:   an exception of unknown kind, "));
}

using LoadingView = tests::ScriptedServer;

TEST_F(LoadingView, AskedToCloseByTheResourcesAndThenByTheConnectionClosesOnceWithTheUserInfo) {
    connect();
    auto& preloader = player->get<PreloaderManager>();
    int closes = 0;
    const common::events::EventListener count{&preloader, [&] { ++closes; }};
    preloader.addEventListener(Event::CLOSE, count);
    EXPECT_TRUE(player->get<ResourceManager>().isComplete()) << "the resources were complete before the connect";
    EXPECT_TRUE(player->get<ViewContext>().initialized());
    // Half a second would be enough for a close that nothing held back, so a view still open shows
    // that the close is waiting for the user info.
    player->play(0.5);
    EXPECT_TRUE(preloader.opened()) << "both asked, and the user info holds it";
    EXPECT_EQ(closes, 0);

    send(R"({"userInfo":{"id":7,"name":"Finn"}})");
    EXPECT_FALSE(preloader.opened());
    send(R"({"userInfo":{"id":7,"name":"Finn"}})");
    EXPECT_EQ(closes, 1) << "a later user info finds no handler left to close it again";
}

struct Sound : tests::ScriptedServer {
    // The music from the start is faded out, which takes a second, and the list of voices is
    // emptied. Each test therefore starts in silence, and its first sound is voice 0.
    Sound() {
        connect();
        player->play(0.1);
        player->get<SoundManager>().music().fadeOut();
        player->play(1.1);
        player->audio().voices.clear();
    }

    /// The volumes of the voices since the start, with "-" for one that has ended.
    std::string volumesAfter(double seconds) {
        // Voices appear in the order they started, and an ended one keeps its place as "-".
        // Positions in the expected strings thus stay the same from one check to the next, while a
        // muted voice shows as "0.0".
        player->play(seconds);
        std::string volumes;
        for (const auto& voice : player->audio().voices)
            volumes += (voice->playing ? toFixed(voice->volume, 1) : "-") + " ";
        return volumes;
    }

    SoundManager& sounds() { return player->get<SoundManager>(); }
};

TEST_F(Sound, MusicCrossFadesAndStartsOverWhenAskedAgain) {
    EXPECT_EQ(player->audio().playbackMode, "ambient") << "a phone's sounds mix with the other applications'";
    sounds().music().playLoop(Sounds::MUSIC_MAIN);
    EXPECT_EQ(volumesAfter(1.1), "1.0 ");
    // Asking for the track already playing ends the old voice at once and fades in a new one: 0.3
    // of the volume after 0.3 of the one second.
    sounds().music().playLoop(Sounds::MUSIC_MAIN);
    EXPECT_EQ(volumesAfter(0.3), "- 0.3 ") << "one copy at a time: the library starts it over";
    EXPECT_EQ(volumesAfter(0.8), "- 1.0 ");
    // A different track crosses over instead. After 0.3 seconds the old one is at 0.7 and the new
    // one at 0.3, and the old one ends when the second is over.
    sounds().music().playLoop(Sounds::MUSIC_BATTLE);
    EXPECT_EQ(volumesAfter(0.3), "- 0.7 0.3 ");
    sounds().fx().play(Sounds::SOUND_USE_CARD);
    EXPECT_EQ(volumesAfter(0.8), "- - 1.0 1.0 ");

    // Muting changes the volume and leaves the voice running. Effects and music are muted
    // separately, while losing the window's focus silences both, whatever their own setting.
    sounds().fx().setMute(true);
    EXPECT_EQ(volumesAfter(0.1), "- - 1.0 0.0 ");
    sounds().fx().setMute(false);
    sounds().music().setMute(true);
    EXPECT_EQ(volumesAfter(0.1), "- - 0.0 1.0 ");
    player->window().activeChanged(false);
    EXPECT_EQ(volumesAfter(0.1), "- - 0.0 0.0 ");
}

TEST_F(Sound, ALoopServesNoQueueAndASecondPlayLeavesTheFirstAlone) {
    sounds().fx().playLoop(Sounds::SOUND_SMILE).enqueue(Sounds::INTERFACE_CLICK_CLOSE_WINDOW);
    EXPECT_EQ(volumesAfter(0.1), "1.0 ");
    // Clearing the flag by hand stands for a sound reaching its end. For a loop this must not
    // start the queued sound, so no second voice appears.
    player->audio().voices[0]->playing = false;
    EXPECT_EQ(volumesAfter(0.1), "- ") << "a loop that ends serves nothing";

    sounds().fx().play(Sounds::SOUND_USE_CARD);
    player->play(0.1);
    sounds().fx().play(Sounds::SOUND_USE_CARD);
    player->play(0.1);
    // Two copies of the same effect are playing. The stop reaches the later one, voice 2, and
    // voice 1 plays on; voice 0 is the loop that ended before.
    sounds().fx().stop(Sounds::SOUND_USE_CARD);
    EXPECT_EQ(volumesAfter(0.1), "- 1.0 - ") << "the controller stops only the one it started last";
}

TEST_F(Sound, EachRequestForAScreenPlaysThatScreensCue) {
    const auto plays = [] {
        std::string heard;
        for (const std::string& line : tests::logLines())
            if (const size_t at = line.find("SoundChannel][play] "); at != std::string::npos)
                heard += line.substr(at + 20) + " ";
        return heard;
    };
    const std::string before = plays();
    for (const char* screen :
         {"battle", "battle", "battleReplay", "selectLocation", "enemySearch", "chest", "openCard"})
        player->get<IDispatcher>().dispatchEventAs<ScreenEvent>(ScreenEvent::CHANGE, false, screen);
    EXPECT_EQ(plays().substr(before.size()), "sound_battle_start sound_battle_start sound_battle_start ");
    EXPECT_EQ(volumesAfter(0.1), "1.0 1.0 1.0 ") << "the other screens leave what plays";

    // The main screen and every user info ask for the main music.
    const auto loops = [] {
        return std::count_if(tests::logLines().begin(), tests::logLines().end(), [](const std::string& line) {
            return line.ends_with("SoundChannel][playLoop] music_main");
        });
    };
    // Counting from a mark leaves out the loops begun before. One screen change and two user infos
    // make three requests.
    const auto asked = loops();
    player->get<IDispatcher>().dispatchEventAs<ScreenEvent>(ScreenEvent::CHANGE, false, "main");
    send(R"({"userInfo":{"id":7,"name":"Finn"}})");
    send(R"({"userInfo":{"id":7,"name":"Finn"}})");
    EXPECT_EQ(loops() - asked, 3);
    // The first three voices are the battle cues, still playing. Of the main music's voices the
    // earlier has ended and the later has reached full volume.
    EXPECT_EQ(volumesAfter(1.1), "1.0 1.0 1.0 - 1.0 ") << "a later request starts it over";
}

TEST_F(Sound, AQueuedSoundFollowsAnEndButNotAStop) {
    sounds().fx().play(Sounds::SOUND_BATTLE_START).enqueue(Sounds::SOUND_BATTLE_CAUTION);
    sounds().fx().play(Sounds::INTERFACE_CLICK_CLOSE_WINDOW).enqueue(Sounds::SOUND_SMILE);
    EXPECT_EQ(volumesAfter(0.1), "1.0 1.0 ");
    // The first sound ends by itself and its follower starts; the second is stopped and its
    // follower stays silent. So there is one new voice, not two.
    player->audio().voices[0]->playing = false;
    sounds().fx().stop(Sounds::INTERFACE_CLICK_CLOSE_WINDOW);
    EXPECT_EQ(volumesAfter(0.1), "- - 1.0 ");

    // An unknown name is reported in the log and nothing is thrown, for a single play as well as
    // for a loop.
    const tests::ExpectedError error("[SoundController][play] invalid sound id: nonesuch");
    sounds().fx().play(std::string("nonesuch"));
    const tests::ExpectedError loopError("[SoundController][playLoop] invalid sound id: nonesuch");
    sounds().music().playLoop(std::string("nonesuch"));
}

}
