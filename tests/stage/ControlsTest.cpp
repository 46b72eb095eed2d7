/*
 * Plays presses, drags, keys and time through a test host and checks how panels, buttons, scroll
 * panes, the screen navigator and text entries answer, by position, pixel colour and event. The
 * fixture supplies the stage, engine, host and event recorder. A test watches an object before
 * acting on it, and events.take() hands over what was recorded and empties the record, so an
 * expectation covers the time since the last take. Motion and delayed layout need host.step() or
 * host.play() before they are read. Steps within a test build on the state left by earlier ones,
 * so their order matters.
 */
#include "stage/controls/Button.h"
#include "stage/controls/ScreenFadeTransitionManager.h"
#include "stage/controls/ScrollPane.h"
#include "stage/controls/TextEntry.h"
#include "stage/display/Button.h"
#include "stage/display/SolidRect.h"
#include "stage/display/SpriteBox.h"
#include "stage/events/InputEvents.h"
#include "stage/render/Texture.h"
#include "support/StageTest.h"

namespace stage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace key = host::key;

class Controls : public tests::StageTest {
protected:
    /// 200 by 200, with that many items of the same size.
    template <class Layout>
    static Ref<ScrollPane> paneOf(int items) {
        const auto pane = make<ScrollPane>();
        pane->setSize(200, 200);
        pane->setLayout(make<Layout>());
        // The colour is 0x10 times the index, so one pixel tells which item is in view: item 8
        // shows as 0x80. With n items the furthest scroll position is 200 * (n - 1).
        for (int i = 0; i < items; ++i)
            pane->template emplace<SolidRect>(200, 200, 0x10u * static_cast<uint32_t>(i));
        return pane;
    }
};

TEST_F(Controls, PanelsLayOutAndFollowTheirChildren) {
    const auto layout = make<WrapLayout>();
    layout->setGap(10);
    layout->setPaddingTop(5);
    layout->setHorizontalAlign(Align::Center);
    LayoutPanel& panel = stage.emplace<LayoutPanel>();
    panel.setLayout(layout);
    panel.setWidth(100);
    SpriteBox &first = panel.emplace<SpriteBox>(40, 20), &second = panel.emplace<SpriteBox>(50, 30);
    SpriteBox& third = panel.emplace<SpriteBox>(40, 20);
    // 40 + 10 + 50 fills the width of 100 exactly, so the third box wraps. Its top is 5 + 30 + 10
    // = 45, counting the taller box of the first row, and the panel ends at 45 + 20 = 65. Centred,
    // the third box starts at (100 - 40) / 2 = 30.
    EXPECT_EQ(panel.height(), 65);
    EXPECT_EQ(second.position(), (Point{50, 5}));
    EXPECT_EQ(third.position(), (Point{30, 45}));

    // Leaving the second box out puts the other two in one row of 20 + 10 + 40 = 70. That row
    // starts at 15, so the third box lands at 15 + 20 + 10 = 45. The step lets the panel lay
    // itself out again before the position is read.
    second.setIncludeInLayout(false);
    first.setContentWidth(20);
    host.step();
    EXPECT_EQ(third.position(), (Point{45, 5}));
}

TEST_F(Controls, BothButtonsCountOnlyAPressThatEndsOverThem) {
    auto& toolkit = stage.emplace<controls::Button>();
    toolkit.setDefaultSkin(make<SolidRect>(10, 10, 0xFF0000u));
    toolkit.setDownSkin(make<SolidRect>(10, 10, 0x00FF00u));
    toolkit.setSize(100, 50);
    auto& framework = stage.emplace<display::Button>(Texture::fromBitmap({100, 50, {0, 0, 255, 255}}), "go");
    framework.setY(100);
    events.watch(toolkit, {Event::TRIGGERED});
    events.watch(framework, {Event::TRIGGERED});

    host.step();
    EXPECT_THAT(tests::colorAt(engine.screenshot(), 50, 25), tests::IsColor(0xFF0000));
    // The buttons stand at y 0 and y 100, and each gets the same three gestures. The first strays
    // 30 below the button and comes back before lifting, the second lifts 50 to its right, the
    // third starts outside and lifts inside. Just the first counts, which makes one event for each
    // button.
    for (const double top : {0, 100}) {
        host.press(50, top + 25);
        host.step();
        // The sampled pixel always belongs to the upper button: it shows the down skin while that
        // button is pressed and the default skin while the lower one is.
        EXPECT_THAT(tests::colorAt(engine.screenshot(), 50, 25), tests::IsColor(top ? 0xFF0000 : 0x00FF00));
        host.moveTo(50, top + 80);
        host.moveTo(50, top + 30);
        host.lift(50, top + 30);
        host.press(50, top + 25);
        host.moveTo(150, top + 25);
        host.lift(150, top + 25);
        host.press(150, top + 25);
        host.moveTo(50, top + 25);
        host.lift(50, top + 25);
    }
    EXPECT_THAT(events.take(), ElementsAre("triggered", "triggered"));

    // Shrunk about its middle while it is down, and faded, and deaf, while it is not enabled.
    host.press(50, 125);
    EXPECT_TRUE(framework.isDown());
    // Shrinking to 0.9 about the middle turns 100 by 50 into 90 by 45 and moves the corner in by
    // half the difference, to (5, 2.5). The sides are compared with a tolerance because they come
    // out of floating-point scaling.
    const Rect shrunk = framework.getChildAt(0).bounds();
    for (const auto& [side, expected] :
         {std::pair{shrunk.x, 5.0}, {shrunk.y, 2.5}, {shrunk.width, 90.0}, {shrunk.height, 45.0}})
        EXPECT_NEAR(side, expected, 1e-9);
    host.lift(50, 125);
    EXPECT_THAT(events.take(), ElementsAre("triggered"));
    toolkit.setIsEnabled(false);
    framework.setEnabled(false);
    host.tap(50, 25);
    host.tap(50, 125);
    EXPECT_THAT(events.take(), IsEmpty());
    EXPECT_EQ(framework.getChildAt(0).alpha(), display::Button::ALPHA_WHEN_DISABLED);
}

TEST_F(Controls, AListFollowsTheFingerGlidesAndSpringsBack) {
    const auto list = paneOf<VerticalLayout>(10);
    stage.insert(list);
    events.watch(*list, {ScrollPane::BEGIN_INTERACTION, ScrollPane::END_INTERACTION, ScrollPane::SCROLL_COMPLETE});
    EXPECT_EQ(list->maxVerticalScrollPosition(), 1800);

    host.press(100, 20);
    host.moveTo(100, 120);
    // Past the edge the content follows at about a third of the finger's speed: a pull of 100
    // above the first item gives about -33. After lifting, the list returns to exactly 0, and the
    // scroll is reported complete after the interaction has ended.
    EXPECT_NEAR(list->verticalScrollPosition(), -33, 1);
    host.lift(100, 120);
    host.play(1);
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    EXPECT_THAT(events.take(), ElementsAre("beginInteraction", "endInteraction", "scrollComplete"));

    host.drag(100, 190, 100, 10, 0.1);
    // While the list glides, a hit test finds the pane itself and not the item under the point, so
    // an item is not touched by accident.
    EXPECT_EQ(engine.hitTest({100, 100}), list.get());
    host.play(3);
    // The finger itself covered 180, so a position beyond 600 shows that the throw carried the
    // list on.
    EXPECT_GT(list->verticalScrollPosition(), 600);
    EXPECT_FALSE(list->isScrolling());

    list->setVerticalScrollPosition(1500);
    host.drag(100, 190, 100, 10, 0.05);
    // One long step right after a fast throw near the end: the overshoot past 1800 must stay below
    // a further 200 even then, before the list settles on its limit.
    host.step(1000);
    EXPECT_LT(list->verticalScrollPosition(), 2000);
    host.play(2);
    EXPECT_EQ(list->verticalScrollPosition(), 1800);

    // Nine items lower the limit to 1600. The list stood at 1800, so it has to move back, and item
    // 8, coloured 0x80, fills the view.
    list->cut(&list->getChildAt(9));
    host.step();
    EXPECT_THAT(tests::colorAt(engine.screenshot(), 100, 100), tests::IsColor(0x80));
}

TEST_F(Controls, AFingerThatRestsBeforeLiftingThrowsNothing) {
    const auto list = paneOf<VerticalLayout>(10);
    stage.insert(list);
    host.press(100, 190);
    host.step();
    host.moveTo(100, 90);
    // The half second of rest uses up the speed of the drag, so lifting leaves the list where the
    // finger put it, 100 further on.
    host.play(0.5);
    host.lift(100, 90);
    host.play(1);
    EXPECT_EQ(list->verticalScrollPosition(), 100);

    // Both notches arrive before any time passes and must add up: 28 each, from 100 to 156.
    for (int notch = 0; notch < 2; ++notch)
        host.window().wheel({100, 100, 1});
    host.play(1);
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 156);
}

TEST_F(Controls, APagerSnapsAndSharesDragsWithTheListInside) {
    const auto pager = paneOf<HorizontalLayout>(2), list = paneOf<VerticalLayout>(5);
    pager->setSnapToPages(true);
    // At this moment the pager has pages 0 and 1 alone. The request for page 2 has to wait for the
    // layout that follows the insertion of the list, and then leads to 2 * 200 = 400.
    pager->scrollToPageIndex(2, -1);
    pager->insert(list);
    stage.insert(pager);
    host.step();
    EXPECT_EQ(pager->horizontalScrollPosition(), 400);

    // The drag goes 100 up and 30 sideways. The list inside takes it because it runs mainly along
    // the list's axis, and the pager must not move at all.
    host.drag(100, 150, 130, 50, 1);
    host.play(2);
    EXPECT_GT(list->verticalScrollPosition(), 80);
    EXPECT_EQ(pager->horizontalScrollPosition(), 400);

    const struct {
        double distance, seconds;
        int page;
    } swipes[] = {{60, 2, 2}, {60, 0.1, 1}, {150, 3, 0}, {150, 0.1, 0}};
    // Each swipe starts on the page the one before it reached, beginning with page 2. A slow 60 is
    // less than half a page and falls back, a quick 60 turns one page to 1, a slow 150 passes the
    // half and reaches 0, and a quick swipe at page 0 has nowhere further to go.
    for (const auto& [distance, seconds, page] : swipes) {
        host.drag(20, 100, 20 + distance, 110, seconds);
        host.play(1);
        EXPECT_EQ(pager->horizontalPageIndex(), page);
        EXPECT_EQ(pager->horizontalScrollPosition(), 200 * page);
    }

    pager->setHorizontalScrollPolicy(ScrollPane::Policy::Off);
    host.drag(180, 100, 20, 100, 0.1);
    EXPECT_EQ(pager->horizontalScrollPosition(), 0);
}

TEST_F(Controls, AnAnimatedScrollCompletesEvenOffTheStageAndKeepsItsPageOnResize) {
    const auto pager = paneOf<HorizontalLayout>(5);
    pager->setSnapToPages(true);
    stage.insert(pager);
    events.watch(*pager, {ScrollPane::SCROLL_COMPLETE});
    pager->scrollToPageIndex(3, -1, 1);
    host.play(0.5);
    EXPECT_NEAR(pager->horizontalProgress(), 0.5, 1e-6);
    EXPECT_THAT(events.take(), IsEmpty());
    // Cut from the stage half way, the scroll still runs its second half and reports its end, so
    // code waiting for that event is not left hanging.
    pager->cutFromParent();
    host.play(0.5);
    EXPECT_THAT(events.take(), ElementsAre("scrollComplete"));
    EXPECT_EQ(pager->horizontalProgress(), 0);

    // Page 3 is kept rather than the position: it moves from 3 * 200 = 600 to 3 * 100 = 300. The
    // pager is off the stage by now, so the test calls validate() itself.
    pager->setWidth(100);
    pager->validate();
    EXPECT_EQ(pager->horizontalScrollPosition(), 300);
}

TEST_F(Controls, TheNavigatorFadesBetweenScreensThatFillTheStage) {
    ScreenNavigator& navigator = stage.emplace<ScreenNavigator>();
    events.watch(navigator, {ScreenNavigator::TRANSITION_START, ScreenNavigator::TRANSITION_COMPLETE});
    navigator.addScreen("red", make<SolidRect>(1, 1, 0xFF0000));
    navigator.addScreen("blue", make<SolidRect>(1, 1, 0x0000FF));
    navigator.addScreen("green", make<SolidRect>(1, 1, 0x00FF00));
    EXPECT_THROW(navigator.showScreen("white"), IllegalOperationError);

    // On its own it switches at once.
    navigator.showScreen("green");
    EXPECT_THAT(events.take(), ElementsAre("transitionStart", "transitionComplete"));
    // The screens were made 1 by 1, so a green pixel this far out shows that the navigator has
    // stretched the active one.
    EXPECT_THAT(tests::colorAt(engine.screenshot(), 190, 190), tests::IsColor(0x00FF00));

    const auto fades = make<controls::ScreenFadeTransitionManager>(navigator);
    navigator.showScreen("red");
    DisplayObject& red = *navigator.activeScreen();
    navigator.showScreen("blue");
    // Asking for the screen already being shown changes nothing. The events are red's start, red's
    // completion forced by the switch to blue, and blue's start, with no fourth.
    navigator.showScreen("blue");
    EXPECT_THAT(events.take(), ElementsAre("transitionStart", "transitionComplete", "transitionStart"));
    EXPECT_EQ(red.alpha(), 1) << "a fade cut short ends where it would have";
    EXPECT_EQ(red.filter(), nullptr);
    host.step(125);
    // Half the time gives more than half the fade: easing out by the cube reaches 1 - 0.5 * 0.5 *
    // 0.5 = 0.875, so blue is 0.875 * 255, or 0xDF, and red keeps the remaining 0x20.
    EXPECT_THAT(tests::colorAt(engine.screenshot(), 190, 190), tests::IsColor(0x2000DF));
    host.step(125);
    EXPECT_THAT(events.take(), ElementsAre("transitionComplete"));
    EXPECT_EQ(navigator.numChildren(), 1);
    EXPECT_EQ(navigator.activeScreen()->filter(), nullptr);
    host.window().resize({300, 100});
    EXPECT_EQ(navigator.activeScreen()->bounds(), (Rect{0, 0, 300, 100}));
}

TEST_F(Controls, AnEntryIsTypedIntoWithinItsLimit) {
    loadDefaultFont();
    TextEntry& entry = stage.emplace<TextEntry>();
    entry.setMaxChars(8);
    // Typed before the tap gives the entry focus, so these letters must not turn up in its text.
    host.type("lost");
    host.tap(10, 10);
    host.type("Чайка");
    // The caret goes before the last letter and Backspace takes the one to its left. At the start
    // of the text Backspace has nothing to remove, while Delete takes the first letter, which
    // leaves three.
    host.pressKey(key::LEFT);
    host.pressKey(key::BACKSPACE);
    host.pressKey(key::HOME);
    host.pressKey(key::BACKSPACE);
    host.pressKey(key::DELETE);
    EXPECT_EQ(entry.text(), "айа");

    // The line break becomes a single space. Three of the 8 places are taken, and an emoji counts
    // as two: a, space, b and one emoji use up the remaining five. The second is dropped whole,
    // and the text after the caret stays.
    host.window().setClipboardText("a\r\nb😀😀");
    host.pressKey('V', {.ctrl = true});
    EXPECT_EQ(entry.text(), "a b😀айа");

    entry.setText("ab");
    // The tap near the left edge puts the caret before the a. In multiline mode Enter breaks the
    // line there, and Up returns to the new empty first line, where the x goes.
    host.tap(1, 30);
    entry.setMultiline(true);
    host.pressKey(key::ENTER);
    host.pressKey(key::UP);
    host.type("x");
    EXPECT_EQ(entry.text(), "x\nab");
}

TEST_F(Controls, FocusKeepsKeysFromTheStageAndEndsInEveryWay) {
    TextEntry& entry = stage.emplace<TextEntry>();
    events.watch(entry, {TextEntry::FOCUS_IN, TextEntry::FOCUS_OUT, TextEntry::ENTER});
    events.watch(engine.nativeStage(), {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP});

    entry.setFocus();
    host.pressKey('1', {}, U'1');
    host.pressKey(key::ENTER);
    // Back ends the focus and is itself swallowed: the stage hears neither it nor the keys before
    // it. Just the next Back, pressed without focus, reaches the stage.
    host.pressKey(key::BACK);
    EXPECT_THAT(events.take(), ElementsAre("focusIn", "enter", "focusOut"));
    host.pressKey(key::BACK);
    EXPECT_THAT(events.take(), ElementsAre("keyDown", "keyUp"));

    // Focus ends by a tap elsewhere and by removal from the stage. Both must report focusOut once,
    // and the window must stop taking text input.
    entry.setFocus();
    host.tap(100, 150);
    entry.setFocus();
    entry.cutFromParent();
    EXPECT_THAT(events.take(), ElementsAre("focusIn", "focusOut", "focusIn", "focusOut"));
    EXPECT_FALSE(host.window().takesTextInput());
}

}
}
