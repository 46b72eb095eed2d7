/*
 * Checks how a TouchController turns presses, moves and lifts into events, repeats, sounds,
 * cursors and scaling. Most tests attach a controller to one button, send it a stroke through the
 * host and compare the names of the events, joined in order into one string, so a missing, extra
 * or misplaced event shows up at once. The host's clock moves only when a test steps or plays it,
 * which makes the delay tests exact. Options last as long as their controller does, so strokes
 * within a test build on each other.
 */
#include "game/view/touch/TouchController.h"
#include "stage/controls/ItemLayouts.h"
#include "stage/controls/ScrollPane.h"
#include "stage/display/SolidRect.h"
#include "stage/sound/Sound.h"
#include "support/StageTest.h"

namespace tests {
namespace {

using namespace game;
using Touched = TouchControllerEvent;

class Touching : public StageTest {
protected:
    // The button covers 10 to 210 across and 20 to 120 down, so the usual press at (50, 50) lands
    // on it and y 120 is the edge that the strokes below cross.
    Touching() : StageTest({.size = {600, 600}}) { button.setPosition(10, 20); }

    // Listens to each kind of event with the same method, so the string keeps the order between
    // the kinds as well.
    TouchController& control(const TouchProperties& properties) {
        TouchController& controller = TouchController::attach(button, false, properties);
        for (const std::string_view type :
             {Touched::SWIPE, Touched::UP_WITHOUT_DRAG, Touched::UP, Touched::CLICK, Touched::CLICK_WITHOUT_DRAG})
            controller.addEventListener(type, {this, &Touching::note});
        return controller;
    }

    void note(Touched& event) {
        // A repeat is an event of an ordinary type with a flag set, so it is written as "repeat"
        // to tell it from the event sent on release.
        heard += (heard.empty() ? "" : " ") + (event.autoRepeat() ? "repeat" : event.type());
        if (event.type() == Touched::SWIPE) heard += formatString("({0},{1})", event.swipeX(), event.swipeY());
    }

    /// What is heard of a press that goes through those points, and ends at the last.
    std::string stroke(std::vector<Point> way, double holdSeconds = 0) {
        host.press(50, 50);
        if (holdSeconds > 0) host.play(holdSeconds);
        // Puts the starting point in front, so that an empty way still has a last point to lift
        // at.
        way.insert(way.begin(), {50, 50});
        for (const Point point : way)
            host.moveTo(point.x, point.y);
        host.lift(way.back().x, way.back().y);
        // Hands over what was heard and empties it, so each stroke is judged by itself.
        return std::exchange(heard, {});
    }

    static constexpr const char* TAP = "upWithoutDrag up click clickWithoutDrag";

    SolidRect& button = stage.emplace<SolidRect>(200, 100, 0);
    std::string heard;
};

TEST_F(Touching, TellsTapsFromDragsSwipesAndFingersThatLeave) {
    control({.thresholdY = 10, .gestureSwipe = true, .gestureSwipeOffsetX = 100, .gestureSwipeOffsetY = 100});
    EXPECT_EQ(stroke({{74, 74}}), TAP);
    // 25 units from the start make this a drag, where 24 on both axes were still a tap. The button
    // is not left, so the click comes all the same.
    EXPECT_EQ(stroke({{75, 50}}), "up click");
    EXPECT_EQ(stroke({{200, 60}}), "swipe(1,0) up click");
    // The margin of 10 below the edge at 120 makes 130 still count as on the button, and 131 does
    // not. Coming back saves the tap in the first case only, and the way of 80 there and back is
    // no drag because the finger ends where it began.
    EXPECT_EQ(stroke({{50, 130}, {50, 50}}), TAP);
    EXPECT_EQ(stroke({{50, 131}, {50, 50}}), "upWithoutDrag up");
}

TEST_F(Touching, DropsAClickThatComesTooSoonAndADroppedDragStaysADrag) {
    control({.clickDelay = 2});
    EXPECT_EQ(stroke({}), "upWithoutDrag up") << "the clock starts at 0";
    // At 2.5 s the click is accepted and starts the count. The one at 4 s is 1.5 s later and is
    // dropped, and the one at 4.5 s is dropped too, since more than 2 s must pass. Dropped clicks
    // do not restart the count.
    host.step(2500);
    EXPECT_EQ(stroke({}), TAP);
    host.step(1500);
    EXPECT_EQ(stroke({}), "upWithoutDrag up");
    host.step(500);
    EXPECT_EQ(stroke({}), "upWithoutDrag up") << "exactly 2 s after the accepted one";
    EXPECT_EQ(stroke({{90, 50}}), "up");
    host.step(2500);
    // The drag before it came too early to click, and the mark it left is cleared only by a click
    // that is accepted, which this one is.
    EXPECT_EQ(stroke({}), "up click") << "still counted as a drag";
    host.step(2500);
    EXPECT_EQ(stroke({}), TAP);
}

TEST_F(Touching, RepeatsWhileHeld) {
    control({.autoRepeat = true, .autoRepeatDelay = 0.2});
    // Held for 0.5 s with a delay of 0.2, the press repeats at 0.2 and 0.4, and the release is
    // still a full tap.
    EXPECT_EQ(stroke({}, 0.5), std::string("repeat repeat ") + TAP);
    // Lifting away from the button costs the click but not the two events for the release.
    EXPECT_EQ(stroke({{500, 500}}, 0.3), "repeat upWithoutDrag up");
    host.play(1);
    EXPECT_EQ(heard, "");
}

TEST_F(Touching, ARunningRepeatTakesANewDelayAndEndsWhenRepeatsAreTurnedOff) {
    TouchController& controller = control({.autoRepeat = true, .autoRepeatDelay = 0.2});
    host.press(50, 50);
    host.play(0.15);
    // Set at 0.15 s, the new delay counts from there to 0.45. Nothing is heard by 0.4, although
    // the old delay would have ended at 0.2, and one repeat by 0.5.
    controller.setAutoRepeatDelay(0.3);
    host.play(0.25);
    EXPECT_EQ(heard, "") << "the count starts afresh";
    host.play(0.1);
    EXPECT_EQ(std::exchange(heard, {}), "repeat");
    controller.setAutoRepeat(false);
    host.play(1);
    EXPECT_EQ(heard, "");
    host.lift(50, 50);
    // Turning repeats off leaves the press itself open, so its release counts as usual.
    EXPECT_EQ(heard, TAP);
}

TEST_F(Touching, SoundsEveryClickThatItsConditionAllowsAndReadsTheDefaultsOnce) {
    bool allowed = true;
    TouchController::defaultClickSound = make<stage::sound::Sound>("tap", "tap sound");
    TouchController::defaultClickSoundСondition = [&] { return allowed; };
    TouchController& controller = control({.clickDelay = 2});
    // The controller took the defaults when it was made, so clearing them does not silence it. It
    // also keeps them from reaching controllers made later.
    TouchController::defaultClickSound = nullptr;
    TouchController::defaultClickSoundСondition = {};
    // Lets a little time run before counting, so that a sound just asked for has started.
    const auto sounds = [&] {
        host.play(0.1);
        return host.audio().voices.size();
    };
    host.step(2500);
    EXPECT_EQ(stroke({}), TAP);
    EXPECT_EQ(sounds(), 1u);
    EXPECT_EQ(host.audio().voices.back()->bytes, "tap sound");
    // Comes well within 2 s of the accepted click, so the click is dropped, but its sound is not.
    EXPECT_EQ(stroke({}), "upWithoutDrag up");
    EXPECT_EQ(sounds(), 2u) << "a dropped click still sounds";
    allowed = false;
    stroke({});
    EXPECT_EQ(sounds(), 2u) << "the condition says no";
    allowed = true;
    controller.setUseSoundClick(false);
    stroke({});
    EXPECT_EQ(sounds(), 2u);

    const auto later = make<TouchController>(button);
    EXPECT_EQ(later->sound(), nullptr);
    EXPECT_FALSE(later->soundСondition());
    later->dispose();
}

class TouchingOnADesktop : public StageTest {
protected:
    TouchingOnADesktop() : StageTest({.size = {600, 600}, .profile = host::Profile::Desktop}) {}

    host::Cursor cursorAt(double x, double y) {
        host.moveTo(x, y);
        return host.window().cursor();
    }
};

TEST_F(TouchingOnADesktop, TheHandShowsOverAnEnabledObjectThatWantsIt) {
    SolidRect& button = stage.emplace<SolidRect>(200, 100, 0);
    TouchController& controller = TouchController::attach(button, false, {.useHandCursor = true});
    EXPECT_EQ(cursorAt(50, 50), host::Cursor::Hand);
    EXPECT_EQ(cursorAt(400, 400), host::Cursor::Default);
    controller.setEnabled(false);
    // Goes to a new point, as the cursor is read after a move that takes the new state into
    // account.
    EXPECT_EQ(cursorAt(60, 50), host::Cursor::Default);
}

TEST_F(Touching, ShrinksAboutItsCentreAndSpringsBackToItsRest) {
    struct Case {
        TouchProperties properties;
        // At 0.9 the shape loses 20 of its 200 and 10 of its 100. Half of that moves it from (10,
        // 20) to (20, 25), which keeps the centre in place. Without the offset it shrinks towards
        // its corner and does not move.
        Point pressed, afterMove;
    };
    // With tweens the rest is taken at the first press only; without, at every press.
    for (const Case& row : {Case{{.useScale = true}, {20, 25}, {10, 20}},
                            Case{{.useScale = true, .useScaleOffet = false}, {10, 20}, {0, 20}},
                            Case{{.useScale = true, .useTween = false}, {20, 25}, {0, 20}}}) {
        SolidRect& shape = stage.emplace<SolidRect>(200, 100, 0);
        shape.setPosition(10, 20);
        TouchController::attach(shape, false, row.properties);
        host.press(50, 50);
        host.play(0.1);
        EXPECT_NEAR(shape.x(), row.pressed.x, 1e-9);
        EXPECT_NEAR(shape.y(), row.pressed.y, 1e-9);
        EXPECT_DOUBLE_EQ(shape.scale(), 0.9);
        host.lift(50, 50);
        host.play(0.5);
        EXPECT_EQ(shape.bounds(), (Rect{10, 20, 200, 100}));

        // Moves the shape between two presses. A rest kept from the first press brings it back to
        // x 10, while a rest taken anew, or a controller that leaves the position alone, lets it
        // stay at 0.
        shape.setX(0);
        stroke({}, 0.1);
        host.play(0.5);
        EXPECT_EQ(shape.position(), row.afterMove);
        EXPECT_EQ(shape.scale(), 1);
        shape.cutFromParent();
    }
}

TEST_F(Touching, DisablingLeavesAPressOpenUntilTheNextEnd) {
    TouchController& controller = control({.useScale = true, .autoRepeat = true, .autoRepeatDelay = 0.2});
    host.press(50, 50);
    host.play(0.1);
    // Disabling in the middle of a press freezes it: the shape stays small and repeats stop, and
    // the release after enabling still finishes the press.
    controller.setEnabled(false);
    host.play(0.5);
    EXPECT_DOUBLE_EQ(button.scale(), 0.9);
    EXPECT_EQ(heard, "") << "no repeats while disabled";
    controller.setEnabled(true);
    host.lift(50, 50);
    host.play(0.5);
    EXPECT_EQ(std::exchange(heard, {}), TAP);
    EXPECT_EQ(button.scale(), 1);

    // A press held across disabling ends where it began: the finger that comes after enabling is no new press.
    host.press(50, 50);
    controller.setEnabled(false);
    // This lift is not noticed, so the press stays open. The second finger then ends it at x 150,
    // which is 100 from where it began, and so it counts as a drag.
    host.lift(50, 50);
    controller.setEnabled(true);
    host.press(150, 50, 1);
    host.lift(150, 50, 1);
    host.play(0.5);
    EXPECT_EQ(std::exchange(heard, {}), "up click");

    host.press(50, 50);
    // Off the stage there is nothing left under the finger, so the release is told but no click
    // follows.
    button.cutFromParent();
    host.lift(50, 50);
    EXPECT_EQ(heard, "upWithoutDrag up");
}

TEST_F(Touching, CorrectsOptionsThatMakeNoSense) {
    TouchController& controller = control({.clickDelay = -1,
                                           .thresholdX = NaN,
                                           .thresholdY = NaN,
                                           .autoRepeatDelay = 0.02,
                                           .exclude = std::vector<Weak<DisplayObject>>{&button}});
    EXPECT_EQ(controller.clickDelay(), 0);
    // The sum is enough for both, because a NaN in either would make it NaN, which equals nothing.
    EXPECT_EQ(controller.thresholdX() + controller.thresholdY(), 0);
    // A delay of 0.02 is refused and replaced by 0.1, while 0.021 is accepted further down.
    EXPECT_EQ(controller.autoRepeatDelay(), 0.1);
    EXPECT_EQ(stroke({}), "") << "the object itself is excluded";

    controller.setClickDelay(NaN);
    controller.setAutoRepeatDelay(0.021);
    controller.setExclude({});
    EXPECT_EQ(controller.clickDelay(), 0) << "NaN keeps the former delay";
    EXPECT_EQ(controller.autoRepeatDelay(), 0.021);
    // Moves the clock on, because a click has to come later than the last one even with a delay of
    // 0.
    host.step(10);
    EXPECT_EQ(stroke({}), TAP);

    // Drops the listeners but keeps the target, so a listener added afterwards hears the next
    // stroke.
    controller.reset();
    EXPECT_FALSE(controller.hasEventListener(Touched::CLICK));
    controller.addEventListener(Touched::CLICK, {this, [this](Touched& event) { note(event); }});
    host.step(10);
    EXPECT_EQ(stroke({}), "click") << "it still follows the object";

    const auto kept = make<TouchController>(button);
    kept->addEventListener(Touched::UP, {this, [this](Touched& event) { note(event); }});
    kept->dispose();
    // Disposing twice must be harmless.
    kept->dispose();
    EXPECT_EQ(kept->target(), nullptr);
    EXPECT_FALSE(kept->hasEventListener(Touched::UP));
    controller.dispose();
    EXPECT_EQ(stroke({}), "");
}

TEST_F(Touching, SwipesReachTheirBoxOnEitherAxis) {
    button.setPosition(0, 0);
    button.setWidth(600);
    button.setHeight(600);
    TouchController& controller = control({.gestureSwipe = true});
    // From 50, a move of 300 to 350 reaches the edge of the box on either axis, and 299 on both
    // axes at once reaches none.
    EXPECT_EQ(stroke({{350, 50}}), "swipe(1,0) up click");
    EXPECT_EQ(stroke({{50, 350}}), "swipe(0,1) up click");
    EXPECT_EQ(stroke({{349, 349}}), "up click");
    // The direction of the swipe before must not linger: a stroke without a swipe leaves NaN on
    // both axes.
    EXPECT_TRUE(std::isnan(controller.gestureSwipeDirection().x) && std::isnan(controller.gestureSwipeDirection().y));
    EXPECT_EQ(stroke({{30, 380}}), "swipe(0,1) up click") << "within 20 of the start across";
}

TEST_F(Touching, ADragThatAListScrollsIsNoClickAndTheNextTapIsATap) {
    ScrollPane& list = stage.emplace<ScrollPane>();
    list.setLayout(make<stage::controls::VerticalLayout>());
    list.setSize(200, 200);
    list.setPosition(300, 0);
    SolidRect& row = list.emplace<SolidRect>(200, 300, 0);
    // The two rows are 600 high in a list of 200, which leaves it room to scroll with the finger.
    list.emplace<SolidRect>(200, 300, 0);
    TouchController& controller = TouchController::attach(row);
    for (const std::string_view type : {Touched::UP_WITHOUT_DRAG, Touched::UP, Touched::CLICK})
        controller.addEventListener(type, {this, [this](Touched& event) { note(event); }});
    host.press(350, 150);
    for (double y = 140; y >= 50; y -= 10)
        host.moveTo(350, y);
    host.lift(350, 50);
    EXPECT_GT(list.verticalScrollPosition(), 50);
    EXPECT_EQ(std::exchange(heard, {}), "up") << "a scroll";
    // Lets the list come to rest, so that the next press does not land on rows still in motion.
    host.play(2);
    host.press(350, 100);
    host.lift(350, 100);
    EXPECT_EQ(heard, "upWithoutDrag up click");
}

TEST_F(Touching, AScrollIsAClickOnlyForWhatDidNotMoveWithIt) {
    auto& pane = stage.emplace<stage::ScrollPane>();
    pane.setSize(300, 300);
    auto& row = pane.emplace<SolidRect>(300, 1000, 0);
    std::string onRow, onStage;
    // The parameter hides the fixture's string of the same name, so each controller writes into
    // its own.
    const auto listen = [&](TouchController& controller, std::string& heard) {
        controller.addEventListener(Touched::CLICK, {this, [&heard] { heard += "click "; }});
    };
    listen(TouchController::attach(row), onRow);
    TouchController onTheStage(stage, false, {.clickDelay = 0});
    listen(onTheStage, onStage);

    // Takes the clock off 0, where a click would come too soon even without a delay.
    host.step(100);
    host.drag(100, 250, 100, 50, 0.3);
    host.play(3);
    host.tap(100, 100);
    EXPECT_EQ(onRow, "click ") << "the scroll carried the row along under the finger";
    // The stage stayed where it was during the scroll, so both the drag and the tap are clicks for
    // it.
    EXPECT_EQ(onStage, "click click ");
}

}
}
