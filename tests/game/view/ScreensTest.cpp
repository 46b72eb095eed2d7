/*
 * These tests check how the client's views come up: what is on screen when they are announced, who
 * hears of it, how mediators are made and dropped, and in what order the views' objects are
 * installed. The FirstViews test starts its own client so that it can register listeners before
 * the views are ready; the Views tests begin with the fixture's player. The main screen's page is
 * read from the visible display objects, not from any record of the current page.
 */
#include "game/managers/screens/ScreenManager.h"
#include "game/view/ContentView.h"
#include "game/view/ViewTest.h"
#include "game/view/screens/main/MainScreenMediator.h"
#include "game/view/screens/main/MainScreenView.h"
#include "mvc/mediators/TargetProviders.h"

namespace tests {
namespace {

// Counts its calls and remembers the view it was given, without owning it, so a test can tell one
// mediation from several.
struct ProbeMediator : IMediator {
    static void describe(Describe<ProbeMediator>& type) { type.base<IMediator>(); }

    void mediate(Object& view) override {
        ++mediated;
        this->view = &view;
    }
    void unmediate() override { ++unmediated; }

    int mediated = 0, unmediated = 0;
    Object* view = nullptr;
};

/// The main screen's pages that can be seen.
std::string pagesShown(const Container& box) {
    std::string ids;
    for (const Ref<DisplayObject>& child : box.children()) {
        // A hidden child is skipped with everything inside it. The ids are joined without a
        // separator, so a result of exactly "battle" means that no other page with an id is
        // visible; two would run together, as in "battleshop".
        if (!child->visible()) continue;
        if (const auto* page = as<ScrollView>(child.get())) ids += page->id();
        if (const auto* inner = as<Container>(child.get())) ids += pagesShown(*inner);
    }
    return ids;
}

// Reads the main screen whether or not it is the active one, so its view must already exist.
std::string pageOf(const Player& player) {
    return pagesShown(*player.get<ScreenManager>().getView(ScreenId::MAIN));
}

using FirstViews = Journey;

TEST_F(FirstViews, TheMainScreenIsShownOnItsBattlePageBeforeAnyoneHearsOfTheViews) {
    startServer();
    Player& player = startClient();
    ViewContext& views = player.get<ViewContext>();
    ASSERT_FALSE(views.initialized());
    EXPECT_EQ(player.get<ScreenManager>().activeScreenID(), "");
    std::vector<std::string> heard;
    // Screen and page are read when the event arrives, not when the listener is made, so "own main
    // battle" proves that the battle page was already shown at the announcement.
    const auto listen = [&](const std::string& where) {
        return EventListener{this, [&, where] {
                                 heard.push_back(where + " " +
                                                 std::string(player.get<ScreenManager>().activeScreenID()) + " " +
                                                 pageOf(player));
                             }};
    };
    // Taken off again before anything is heard: all of them, those of one type, and one. Each removal is the only one
    // that could take its listener off. A listener of a type that is never announced shows by being let go.
    const auto unheard = [&](std::string_view type) {
        // The listener holds the only lasting reference to the token, so the weak pointer expires
        // as soon as the dispatcher lets the listener go.
        const auto token = std::make_shared<int>();
        views.addEventListener(type, EventListener{this, [token] {}});
        return std::weak_ptr<int>(token);
    };
    const std::weak_ptr<int> other = unheard("other");
    views.addEventListener(ViewContextEvent::INITIALIZED, listen("all"));
    views.removeEventListeners();
    EXPECT_TRUE(other.expired());

    const std::weak_ptr<int> beside = unheard("other");
    views.addEventListener(ViewContextEvent::INITIALIZED, listen("typed"));
    views.removeEventListeners(ViewContextEvent::INITIALIZED);
    EXPECT_FALSE(beside.expired());

    // Kept in a variable because the removal has to name this very listener; "own", of the same
    // type, must survive it.
    const EventListener taken = listen("taken");
    views.addEventListener(ViewContextEvent::INITIALIZED, taken);
    views.addEventListener(ViewContextEvent::INITIALIZED, listen("own"));
    views.removeEventListener(ViewContextEvent::INITIALIZED, taken);
    // The one announcement reaches the views, their inner dispatcher and the client's root
    // dispatcher, in that order and once each.
    views.getObject<IEventDispatcher>()->addEventListener(ViewContextEvent::INITIALIZED, listen("bus"));
    player.get<IEventDispatcher>().addEventListener(ViewContextEvent::INITIALIZED, listen("root"));
    ASSERT_TRUE(player.playUntil([&] { return views.initialized(); }));
    EXPECT_THAT(heard, ElementsAre("own main battle", "bus main battle", "root main battle"));

    // A second call announces nothing, and a listener added afterwards is not told of the past
    // event, so the count stays at three.
    views.initialize();
    views.addEventListener(ViewContextEvent::INITIALIZED, listen("late"));
    player.play(0.1);
    EXPECT_THAT(heard, testing::SizeIs(3));
}

using Views = ViewTest;

TEST_F(Views, AMediatorIsMadeOnceAndFoundThroughTheInjectorOfTheViews) {
    ViewContext& views = player.get<ViewContext>();
    // Without a mapping there is nothing to load; once mapped to SpriteBox, the mediator is made
    // on the first load and shared by later ones.
    EXPECT_EQ(views.load(classOf<ProbeMediator>()), nullptr);
    views.mediatorContext().map<ProbeMediator>().target(classOf<SpriteBox>(),
                                                        make<mvc::mediators::DefaultMediatorTargetProvider>());
    const Ref<ProbeMediator> probe = views.load<ProbeMediator>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(views.load<ProbeMediator>(), probe);
    EXPECT_EQ(probe->mediated, 1);
    EXPECT_NE(as<SpriteBox>(probe->view), nullptr);

    IInjector& injector = *views.injector().getObject<IInjector>();
    EXPECT_EQ(injector.getObject(classOf<ProbeMediator>()), probe);
    EXPECT_EQ(injector.getObject(classOf<MainScreenMediator>()), views.load<MainScreenMediator>());

    // Unloading also ends the mapping, so the next load finds nothing. The test's own reference
    // keeps the probe alive for its counter to be read.
    views.unload(classOf<ProbeMediator>());
    EXPECT_EQ(probe->unmediated, 1);
    EXPECT_EQ(views.load(classOf<ProbeMediator>()), nullptr);
}

TEST_F(Views, TheViewsAreInstalledInTheirOrderAndTheirClockRunsOnTheGames) {
    ViewContext& views = player.get<ViewContext>();
    std::vector<std::string> order;
    // Asking for Object matches every installed type, so an object added to the views or moved
    // among them changes this list.
    for (const Ref<Object>& made : views.getObjects(classOf<Object>()))
        order.emplace_back(Class::of(*made).name());
    EXPECT_THAT(order,
                ElementsAre("Juggler", "InitializeManager", "JugglerConfiguration", "ScreenViewConfiguration",
                            "MainScreenConfiguration", "ToolTipManager", "ToolTipConfiguration", "ToolTipManager",
                            "BubbleConfiguration", "BubbleManager", "WaitingManager", "ViewKit", "JournalCardFactory"));

    // The views have a Juggler of their own, which the game's Juggler contains and so drives.
    const Ref<Juggler> ui = views.getObject<Juggler>();
    EXPECT_NE(ui, &player.get<Juggler>());
    EXPECT_TRUE(player.get<Juggler>().contains(ui));
}

TEST_F(Views, TheMainScreenScrollsToAPageBehindAnotherScreen) {
    auto& screens = player.get<ScreenManager>();
    screens.addScreen("other", make<ContentView>());
    screens.showScreen("other");
    player.waitForScreen("other");

    // Navigating must not bring the main screen forward; the chosen page only has to be there when
    // that screen is shown again.
    player.get<ViewContext>().screenNavigate(MainScreenId::SHOP);
    player.play(2);
    EXPECT_EQ(screens.activeScreenID(), "other");
    screens.showScreen(ScreenId::MAIN);
    player.play(2);
    EXPECT_EQ(pageOf(player), "shop");
}

}
}
