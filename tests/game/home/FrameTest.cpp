/*
 * Tests the frame of the main screen: the pager with its five pages, the tab bar, the header and
 * the mediators behind them. Taps and swipes go through the player, while finer cases call the
 * views directly or build fresh ones off the stage. A request for a page starts a timed motion, so
 * a test plays some time before it asks for the page at rest. Scrolling moves the tab bar's slider
 * and fades the header, and the frame's current page follows the pager.
 */
#include "game/Sounds.h"
#include "game/home/HomeJourney.h"
#include "game/managers/items/ItemManager.h"
#include "game/records/ProgressRecords.h"
#include "game/view/ViewContext.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/main/MainScreenMediator.h"
#include "game/view/screens/main/tab/UITabBarView.h"
#include "game/view/screens/main/ui/battle/BattleMediator.h"
#include "game/view/screens/main/ui/deck/DeckMediator.h"
#include "game/view/screens/main/ui/header/HeaderMediator.h"
#include "game/view/screens/main/ui/tv/TvMediator.h"
#include "stage/Engine.h"
#include "stage/display/Stage.h"
#include "stage/display/TextureBoxes.h"
#include "stage/text/RichText.h"

namespace tests {
namespace {

// The selected tab is 270 wide and the other four 202.5, so the row fills 270 + 4 * 202.5 = 1080.
// The tests below rely on these widths.
class MainFrame : public HomeJourney {
protected:
    // The drag takes 0.2 seconds, and the 0.7 after it let the pager settle. Pass y when the drag
    // has to begin on a certain element.
    void swipe(double fromX, double toX, double y = 450) {
        player.drag(fromX, y, toX, y, 0.2);
        player.play(0.7);
    }

    /// The page that is active, if it is also the only one drawn, fills the screen and has the selected tab.
    std::string pageAtRest() {
        // The checks run over the page and its siblings in the pager and name the page that fails.
        // They hold at rest alone, so the motion must have been played out before.
        ScrollView& page = *frame().currentView();
        for (const Ref<DisplayObject>& other : page.parent()->children()) {
            const auto& id = cast<ScrollView>(*other).id();
            EXPECT_EQ(other->visible(), other == &page) << id;
            EXPECT_EQ(cast<ScrollView>(*other).isActive(), other == &page) << id;
            EXPECT_EQ(frame().tabBar()->getTab(id)->contentWidth(), other == &page ? 270 : 202.5) << id;
        }
        EXPECT_NEAR(Player::centreOf(page).x, frame().contentWidth() / 2, 1);
        // The slider stands at the left edge of the selected tab, and the tabs before it are
        // narrow ones: battle, page 2, gives 405.
        EXPECT_NEAR(player.element("tabBar/slider").x(), 202.5 * page.indexPage(), 0.01);
        return page.id();
    }

    /// The words of the info bubble that is open.
    std::string bubbleText() {
        // Searches depth first and stops at the first text. It is a std::function because the
        // lambda calls itself, and the cast at its end gives the returns one type.
        const std::function<const stage::RichText*(const DisplayObject&)> words = [&](const DisplayObject& object) {
            if (const auto* text = as<stage::RichText>(&object)) return text;
            if (const auto* holder = as<Container>(&object))
                for (const Ref<DisplayObject>& child : holder->children())
                    if (const auto* text = words(*child)) return text;
            return static_cast<const stage::RichText*>(nullptr);
        };
        const stage::RichText* text = words(player.element("bubble"));
        return text ? text->text() : "";
    }
};

TEST_F(MainFrame, TabsAndSwipesTurnThePagesAndTheHeaderLeavesTheLastTwo) {
    EXPECT_EQ(pageAtRest(), "battle");
    heard(Sounds::SOUND_SWITCH_SCREEN);
    // The page is already shown, so its tab neither turns a page nor makes the sound.
    player.tap("tabBar/battle");
    player.play(0.1);
    EXPECT_FALSE(heard(Sounds::SOUND_SWITCH_SCREEN));

    player.press(500, 450);
    // 500 - 116 = 384 brings the next page half way in, and the header has faded by the same half.
    // It takes no touches from then on, though battle is still the current page.
    player.moveTo(116, 450);
    player.play(0.3);
    EXPECT_DOUBLE_EQ(frame().header()->alpha(), 0.5);
    EXPECT_FALSE(frame().header()->touchable());
    EXPECT_EQ(frame().currentView()->id(), "battle");
    // A little past the half, letting go completes the turn to clan.
    player.moveTo(20, 450);
    player.lift(20, 450);
    player.play(0.7);
    EXPECT_EQ(pageAtRest(), "clan");
    EXPECT_EQ(frame().header()->alpha(), 0);
    EXPECT_TRUE(heard(Sounds::SOUND_SWITCH_SCREEN));

    // Faster than the selection can follow.
    for (const char* tab : {"tabBar/tv", "tabBar/deck", "tabBar/shop"}) {
        player.tap(tab);
        player.play(0.05);
    }
    player.play(1);
    EXPECT_EQ(pageAtRest(), "shop");
    EXPECT_TRUE(frame().header()->touchable());
    // Shop is the first page, so nothing lies to its left.
    EXPECT_FALSE(player.find("left_arrow"));
    EXPECT_TRUE(player.find("right_arrow"));

    // A new window size must neither turn the page nor leave the tab bar at its old width.
    player.window().resize({1400, 800});
    player.play(0.1);
    EXPECT_EQ(pageAtRest(), "shop");
    EXPECT_EQ(frame().tabBar()->bounds().width, 1400);
    player.screenshot("home-wide");
    // With nothing to scroll the slider belongs at the left end. A NaN from a division by zero
    // would fail here.
    frame().tabBar()->updateScrollPosition(0, 0);
    EXPECT_EQ(player.element("tabBar/slider").x(), 0);

    // Pages wider than the canvas are measured anew: both stay drawn while a finger has nearly brought the next one in.
    player.window().resize({2000, 800});
    player.play(0.1);
    ScrollView& shop = *frame().currentView();
    auto& pager = cast<ScrollPane>(*frame().content());
    DisplayObject& next = pager.getChildAt(pager.getChildIndex(shop) + 1);
    // The finger travels 1930 of the window's 2000 units and is not lifted, so the turn is nearly
    // made but not finished.
    player.press(1980, 400);
    player.moveTo(1000, 400);
    player.moveTo(50, 400);
    player.step();
    EXPECT_TRUE(shop.visible() && next.visible()) << pager.horizontalScrollPosition();
    // Back where it started before the lift, the drag has asked for no turn.
    player.moveTo(1980, 400);
    player.lift(1980, 400);
    player.play(1);
    EXPECT_EQ(pageAtRest(), "shop");
}

TEST_F(MainFrame, APageFindsItsElementsAndWearsItsBackdrop) {
    auto& tv = *player.get<ViewContext>().load<TvMediator>();
    ASSERT_TRUE(tv.content());
    EXPECT_EQ(tv.view()->content(), &tv.content().root());
    const auto& spriteBox = tv.content().box("scrollContainer/spriteBox");
    EXPECT_EQ(tv.getContentElement("scrollContainer/spriteBox"), &spriteBox);
    // A path that leads nowhere gives null, so a caller can ask for an element that may be absent.
    EXPECT_EQ(tv.getContentElement("scrollContainer/nothing"), nullptr);
    // The path counts from the container that is passed in, so the same element is reached from
    // one level further down.
    EXPECT_EQ(MainUIMediator::getContentBy(tv.content().get<Container>("scrollContainer"), "spriteBox/headerBox"),
              &tv.content()["scrollContainer/spriteBox/headerBox"]);
    // The first tree is kept alive while the second is built. Otherwise the second could be given
    // the same address, and the comparison would prove nothing.
    const Elements built = tv.createByLayout(LayoutEmbeds::MAIN_SCANE_ITEM_BACKGROUND);
    EXPECT_NE(&built.root(), &tv.createByLayout(LayoutEmbeds::MAIN_SCANE_ITEM_BACKGROUND).root())
        << "a new tree each time";
    ASSERT_TRUE(tv.background());
    EXPECT_EQ(tv.background()->text, LayoutReference(LayoutEmbeds::MAIN_SCANE_ITEM_BACKGROUND).text);
    EXPECT_EQ(tv.view()->background(), nullptr) << "that backdrop has only a scaled picture";
    EXPECT_TRUE(tv.view()->hAlign && tv.view()->vAlign);

    auto& deck = *player.get<ViewContext>().load<DeckMediator>();
    // Pages differ in how they are aligned: tv is centred both ways, deck only across.
    EXPECT_TRUE(deck.view()->hAlign);
    EXPECT_FALSE(deck.view()->vAlign);
    auto& battle = *player.get<ViewContext>().load<BattleMediator>();
    EXPECT_TRUE(as<TileImage>(battle.view()->background()));

    auto& screen = *player.get<ViewContext>().load<MainScreenMediator>();
    // Mediators are found by the id of their page, and an unknown id gives null.
    EXPECT_EQ(screen.getMediator(MainScreenId::DECK), &deck);
    EXPECT_EQ(screen.getMediator("garden"), nullptr);
    // A page that comes later is the next one.
    const auto later = make<ScrollView>("later");
    screen.addTab("later", tv, *later);
    // The five pages of the frame hold the indices 0 to 4.
    EXPECT_EQ(later->indexPage(), 5);
    // A mediator may serve a page under a second id; tv is still found under its own.
    EXPECT_EQ(screen.getMediator("later"), &tv);
    EXPECT_EQ(&frame().navigateTo("later"), later.get());
}

TEST_F(MainFrame, AFreshFrameHasNoPageUntilThePagerFirstReports) {
    const auto fresh = make<MainScreenView>();
    // Kept here as well as in the frame, so that the pages can be compared by identity below.
    std::vector<Ref<ScrollView>> pages;
    for (const char* id : {"shop", "deck", "battle", "clan", "tv"})
        fresh->add(*pages.emplace_back(make<ScrollView>(id)));
    int changes = 0;
    fresh->addEventListener(stage::Event::CHANGE, {this, [&] { ++changes; }});
    EXPECT_EQ(fresh->currentView(), nullptr);
    // Without a view the question whether it is active must be answered with no, and not by
    // reaching for the missing view.
    const MainUIMediator unmediated;
    EXPECT_EQ(unmediated.view(), nullptr) << "a page has no view before it is mediated";
    EXPECT_FALSE(unmediated.isActive());
    EXPECT_FALSE(std::any_of(pages.begin(), pages.end(), [](const auto& page) { return page->isActive(); }));

    fresh->setHeader(make<SpriteBox>());
    // The pager reports once the frame is on the stage, has a size and has been played. Before
    // that there is no current page, though the five were added.
    player.engine().stage().insert(fresh);
    fresh->setWidth(768);
    fresh->setHeight(1024);
    player.play(0.1);
    // It begins on battle, the third page, and says so in a single CHANGE, without one for the
    // pages before it.
    EXPECT_EQ(fresh->currentView(), pages[2].get());
    EXPECT_TRUE(pages[2]->isActive());
    EXPECT_EQ(changes, 1);
    // The stage would go on holding the frame, whose listener refers to the counter of this test.
    fresh->cutFromParent();
}

TEST_F(MainFrame, TheTabBarKeepsOneWaitingSelectionAndItsRowWhole) {
    UITabBarView& bar = *frame().tabBar();
    const char* ids[] = {"shop", "deck", "battle", "clan", "tv"};
    const auto widths = [&] {
        std::vector<double> each;
        for (const char* id : ids)
            each.push_back(bar.getTab(id)->contentWidth());
        return each;
    };
    // One turn to 3 is half way after 0.1 seconds. The requests for 4 and 0 arrive during it and
    // must wait, and there is room for one: 0 replaces 4.
    bar.setPage(3);
    player.play(0.1);
    bar.setPage(4);
    bar.setPage(0);
    EXPECT_FALSE(player.find("left_arrow")) << "the arrows follow the latest request";
    const std::vector<double> halfway = widths();
    // What clan has gained battle has lost, so the row neither gaps nor overlaps in mid-turn.
    EXPECT_NEAR(std::accumulate(halfway.begin(), halfway.end(), 0.0), 1080, 0.01);
    EXPECT_GT(halfway[3], 202.5);
    EXPECT_LT(halfway[2], 270);

    // The first stretch ends the turn to 3, and the second covers the one to 0. A turn to 4 in
    // between would not leave enough time to come to rest on shop.
    player.play(0.15);
    player.play(0.25);
    EXPECT_THAT(widths(), ElementsAre(270, 202.5, 202.5, 202.5, 202.5)) << "3 went on to 0, and 4 was dropped";
    // The title is shown on the selected tab and faded out on the others.
    EXPECT_EQ(bar.getTab("shop")->ui()["title"].alpha(), 1);
    EXPECT_EQ(bar.getTab("clan")->ui()["title"].alpha(), 0);
    EXPECT_EQ(bar.getTab("deck")->title(), "Cards");
}

TEST_F(MainFrame, TheSelectedTabRisesOnTheMainClockAndATabShrinksWhilePressed) {
    UITabBarView& bar = *frame().tabBar();
    const TabBarButton &battle = *bar.getTab("battle"), &clan = *bar.getTab("clan");
    // Reads the flags of both arrows, so that a request which changes nothing can be compared with
    // the state before it.
    const auto arrows = [&] {
        return std::pair{player.element("tabBar/slider/left_arrow").visible(),
                         player.element("tabBar/slider/right_arrow").visible()};
    };
    const auto before = arrows();
    bar.setPage(2);
    player.play(0.3);
    EXPECT_EQ(arrows(), before) << "the page shown already is no request";
    EXPECT_EQ(bar.ratio(), 1);

    // Only the main clock moves the selection, and not the interface's own.
    bar.setPage(3);
    // Advancing the interface's juggler by hand must leave the selection alone. The same 0.1
    // seconds on the main clock then take it half way.
    player.get<ViewContext>().getObject<ViewKit>()->juggler().advanceTime(0.1);
    EXPECT_EQ(bar.ratio(), 1) << "not begun yet";
    stage::mainClock().advanceTime(0.1);
    EXPECT_NEAR(bar.ratio(), 0.5, 1e-9);
    player.play(0.2);
    // The selected tab goes up from 80 to 40 and its background down by 40 within it: 40 + 40 =
    // 80, the place it had before.
    for (const auto& [tab, rise] : {std::pair{&clan, 40.0}, {&battle, 0.0}}) {
        EXPECT_EQ(tab->y(), 80 - rise);
        EXPECT_EQ(tab->ui()["background"].y(), rise) << "the background stays where it was";
        EXPECT_EQ(tab->touchContainer().height(), battle.touchContainer().height());
    }

    // The shrinking belongs to the press, so the finger stays down for the check and the size must
    // return after the lift.
    const Point centre = Player::centreOf(battle.touchContainer());
    player.press(centre.x, centre.y);
    player.play(0.1);
    EXPECT_LT(battle.touchContainer().scale(), 1);
    player.lift(centre.x, centre.y);
    player.play(0.7);
    EXPECT_EQ(battle.touchContainer().scale(), 1);

    player.get<LocalizationManager>().setLanguage("ru");
    EXPECT_EQ(bar.getTab("deck")->title(), player.get<LocalizationManager>().localize(Texts::CARDS));
    // Were the two words the same, the check above would pass without the title having changed.
    EXPECT_NE(bar.getTab("deck")->title(), "Cards");
}

TEST_F(MainFrame, ALockedPagerStaysAndASwipePressesNoButton) {
    auto& screen = *player.get<ViewContext>().load<MainScreenMediator>();
    // Locked twice and unlocked once below: locks are not counted, and a single unlock frees the
    // pager.
    screen.lock();
    screen.lock();
    swipe(500, 100);
    EXPECT_EQ(pageAtRest(), "battle");

    screen.unlock();
    // The drag starts on the battle button itself. It must turn the page and not count as a tap,
    // so no search for a fight is sent.
    const stage::Point start = Player::centreOf(player.element("startBattleUserButton"));
    swipe(start.x, start.x - 250, start.y);
    EXPECT_EQ(pageAtRest(), "clan");
    EXPECT_THAT(requests("startSearchFight"), IsEmpty());
}

TEST_F(MainFrame, APageAskedForFromAnotherScreenIsThereOnTheReturn) {
    player.tap("battle/arena");
    player.waitForScreen(ScreenId::SELECT_LOCATION);
    // Asked for while another screen is up. The request must last until the main screen is back
    // and can show the page.
    frame().navigateTo(MainScreenId::SHOP);
    player.tap("closeButton");
    player.waitForScreen(ScreenId::MAIN);
    player.play(1.2);
    EXPECT_EQ(pageAtRest(), "shop");
    // One more swipe shows that the pager goes on from shop and not from the page it was left on.
    swipe(500, 100);
    EXPECT_EQ(pageAtRest(), "deck");
}

TEST_F(MainFrame, TheHeadersCountersRunAndItsButtonsExplainAndLeadToTheShop) {
    // The counters run up from nothing when the header appears, so they need this time to reach
    // the account's values.
    player.play(1.6);
    EXPECT_EQ(player.text("mainHeader"), "0/330 | 5 | 20000 | 2000");
    heard(Sounds::SOUND_EARN_XP);
    edit([](server::Account& account) { account.gold = 30000, account.gems = 1000; });
    // The counter has begun to move but not arrived, so it must lie strictly between the old and
    // the new amount.
    const int onTheWay = std::stoi(player.text("mainHeader/gold"));
    EXPECT_TRUE(onTheWay > 20000 && onTheWay < 30000) << onTheWay;
    player.play(HeaderMediator::ANIMATION_TIME);
    EXPECT_EQ(player.text("mainHeader"), "0/330 | 5 | 30000 | 1000");
    const auto& header = *player.get<ViewContext>().load<HeaderMediator>();
    EXPECT_EQ(header.goldCurrentValue(), 30000);
    EXPECT_EQ(header.gemCurrentValue(), 1000);
    // The sound of experience belongs to the experience bar; gold and gems run without it.
    EXPECT_FALSE(heard(Sounds::SOUND_EARN_XP));

    player.tap("mainHeader/gems_button");
    // Copied, because this bubble is gone when the next one is compared with it.
    const Rect gemsHelp = player.element("bubble").bounds();
    heard(Sounds::INTERFACE_CLICK_DEFAULT);
    // Another counter: the press ends the open bubble with its sound, the release explains the new one.
    const Point gold = Player::centreOf(player.element("mainHeader/gold_button"));
    player.press(gold.x, gold.y);
    EXPECT_EQ(player.find("bubble"), nullptr);
    EXPECT_TRUE(heard(Sounds::INTERFACE_CLICK_DEFAULT));
    player.lift(gold.x, gold.y);
    EXPECT_LT(player.element("bubble").bounds().x, gemsHelp.x) << "under the gold, left of the gems";
    // The plus leads to its own part of the shop: the page turns, and the gold offers are scrolled
    // into view, with their top between 0 and 900.
    player.tap("mainHeader/gold/addIcon");
    player.play(2);
    EXPECT_EQ(pageAtRest(), "shop");
    const double goldsY = player.element("shop/golds").getBounds(nullptr).y;
    EXPECT_TRUE(goldsY > 0 && goldsY < 900) << goldsY;
    heard(Sounds::INTERFACE_CLICK_DEFAULT);
    // The shop is open already, so this time it has to scroll from the gold to the gems.
    player.tap("mainHeader/gems/addIcon");
    EXPECT_TRUE(heard(Sounds::INTERFACE_CLICK_DEFAULT));
    player.play(2);
    const double gemsY = player.element("shop/gems").getBounds(nullptr).y;
    EXPECT_TRUE(gemsY > 0 && gemsY < 900) << gemsY;

    player.tap("mainHeader/level");
    EXPECT_EQ(bubbleText(), player.get<LocalizationManager>().localize(Texts::TOP_EXP));
    EXPECT_TRUE(heard(Sounds::INTERFACE_CLICK_DEFAULT));
}

TEST_F(MainFrame, ANewHeaderRunsUpFromNothingAndItsProviderHangsItAndTakesItDown) {
    // A mediator of its own, not the one the frame uses, so its counters start at zero while the
    // account already has gold and gems.
    const auto mediator = player.get<ViewContext>().getObject<ViewKit>()->create<HeaderMediator>();
    const auto header = make<UIHeader>();
    const auto screen = make<ScreenView>();
    const auto provider = make<HeaderProvider>(header, *screen);
    provider->provide(*mediator, nullptr);
    EXPECT_EQ(screen->header(), header.get());
    const auto& items = player.get<ItemManager>();
    player.play(HeaderMediator::ANIMATION_TIME / 2);
    EXPECT_GT(mediator->goldCurrentValue(), 0);
    EXPECT_LT(mediator->goldCurrentValue(), items.golds());
    EXPECT_LT(mediator->gemCurrentValue(), items.gems());
    // The extra 0.05 seconds carry the motion surely past its end, where the amounts must be
    // exact.
    player.play(HeaderMediator::ANIMATION_TIME / 2 + 0.05);
    EXPECT_EQ(mediator->goldCurrentValue(), items.golds());
    EXPECT_EQ(mediator->gemCurrentValue(), items.gems());

    // The header hangs on the screen from provide until this call, which leaves none.
    provider->unProvide();
    EXPECT_EQ(screen->header(), nullptr);
}

TEST_F(MainFrame, TheExperienceBarKeepsInsideItsBand) {
    player.play(1.6);
    const auto& levels = player.get<ExperiencePerLevelRecordMap>();
    const DisplayObject& bar = *cast<UIContent>(*frame().header()).getElement("level/expProgress");
    // The table holds running totals: level 6 begins at the total of level 5 and ends at its own.
    // The header shows what lies within that band, so half a band reads as band / 2 of band.
    const int bottom = levels.getByLevel(5), band = levels.getByLevel(6) - bottom;
    user().setLevel(6);
    user().setExperience(bottom + band / 2);
    // Shortly after the change the sound has played and the new level stands, while the old 0/330
    // is still waiting to run.
    player.play(0.2);
    EXPECT_TRUE(heard(Sounds::SOUND_EARN_XP));
    EXPECT_THAT(player.text("mainHeader"), testing::StartsWith("0/330 | 6"));
    player.play(1.5);
    EXPECT_THAT(player.text("mainHeader"), HasSubstr(std::to_string(band / 2) + "/" + std::to_string(band) + " | 6"));
    // The bar is half full here, which gives the measure for a full one below.
    const double half = bar.width();

    // The table has no band for it.
    const int lastLevel = server().world().rules.maxLevel() + 1;
    user().setLevel(lastLevel);
    user().setExperience(levels.getByLevel(lastLevel - 1));
    player.play(1.6);
    EXPECT_NEAR(bar.width(), 2 * half, 2);
    EXPECT_THAT(player.text("mainHeader"), testing::StartsWith("Max"));
}

}
}
