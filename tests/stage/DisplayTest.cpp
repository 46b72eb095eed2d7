/*
 * Checks the display tree: transforms and bounds, child order, events and their priorities, hit
 * tests, touches, frame clips and the clock that belongs to the running engine. Most tests build a
 * small tree on the fixture's stage, act on it directly or through the host, and compare geometry
 * or a string in which each listener leaves its mark. Those strings grow in the order of the
 * calls, so they check order and number together.
 */
#include "stage/display/FrameClip.h"
#include "stage/display/SolidRect.h"
#include "stage/display/SpriteBox.h"
#include "stage/display/TextureBoxes.h"
#include "stage/input/Touch.h"
#include "support/StageTest.h"

#include <numbers>

namespace stage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Display : public tests::StageTest {
protected:
    static SolidRect& addRect(Container& parent, const std::string& name, const Rect& place) {
        SolidRect& rect = parent.emplace<SolidRect>(place.width, place.height);
        rect.setName(name);
        rect.setPosition(place.x, place.y);
        return rect;
    }

    // Joins the names in child order, so that one-letter names make the whole order readable as a
    // word.
    static std::string namesIn(const Container& container) {
        std::string names;
        for (const auto& child : container.children())
            names += child->name();
        return names;
    }

    /// Notes the phase of each touch over the object, and "-" for an event without one.
    void watchTouches(DisplayObject& object) {
        // The letter is picked by the number of the phase, so the string must follow the order of
        // that enumeration. The listener keeps a reference to the object and reads its name at
        // each event, so the object has to live as long as it can hear touches.
        object.addEventListener(TouchEvent::TOUCH,
                                {this, [this, &object](TouchEvent& event) {
                                     const Touch* touch = event.getTouch(object);
                                     touches += object.name() +
                                                (touch ? "HBMSE"[static_cast<int>(touch->phase())] : '-') + " ";
                                 }});
    }

    std::string touches;
};

TEST_F(Display, TransformsReachBoundsAndCoordinates) {
    Container& outer = stage.emplace<Container>();
    outer.setPosition(100, 50);
    outer.setScale(2);
    SolidRect& rect = addRect(outer, "", {10, 10, 40, 20});
    rect.alignPivot(Align::Right, Align::Center);
    rect.setScaleX(-1);
    // The pivot is at (40, 10) and x is mirrored about it, so local 0 to 40 becomes 50 to 10 in
    // the parent, and the top is 10 - 10 = 0. On the stage that is 100 + 2 * 10 = 120 and 50 + 2 *
    // 0 = 50, at twice the size.
    EXPECT_EQ(rect.bounds(), (Rect{10, 0, 40, 20}));
    EXPECT_EQ(rect.getBounds(&stage), (Rect{120, 50, 80, 40}));
    EXPECT_EQ(rect.globalToLocal(rect.localToGlobal({3, 4})), (Point{3, 4}));

    // Setting a width changes the size of the scale but keeps its sign, so the mirrored rectangle
    // stays mirrored. A quarter turn then swaps the sides: the width is the old height of 20, and
    // the outer height is 80 * 2 = 160.
    rect.setWidth(80);
    EXPECT_EQ(rect.scaleX(), -2);
    rect.setRotation(std::numbers::pi / 2);
    EXPECT_NEAR(rect.width(), 20, 1e-9);
    EXPECT_NEAR(outer.height(), 160, 1e-9);
}

TEST_F(Display, BoxesClaimTheirSizeOrMeasureIt) {
    // NaN leaves the width to be measured from the children, while the height of 70 is claimed.
    // The large child is left out of the measuring, so the box spans -10 to 20, doubled to -20 and
    // 60, with a height of 140. getChildrenBounds ignores the claim and gives the plain 30 by 30.
    SpriteBox& box = stage.emplace<SpriteBox>(NaN, 70);
    addRect(box, "", {-10, 0, 30, 30});
    addRect(box, "", {0, 0, 500, 500}).setIncludeInParentBounds(false);
    box.setScale(2);
    EXPECT_EQ(box.bounds(), (Rect{-20, 0, 60, 140}));
    EXPECT_EQ(box.getChildrenBounds(&box), (Rect{-10, 0, 30, 30}));

    NineSliceImage& panel = stage.emplace<NineSliceImage>();
    panel.setScale(0.5);
    // The image meets a new width by changing its local size and not its scale: 100 / 0.5 = 200.
    panel.setWidth(100);
    EXPECT_EQ(panel.scaleX(), 0.5);
    EXPECT_EQ(panel.localBounds().width, 200);
}

TEST_F(Display, ChildrenKeepTheirOrderAndRefuseNonsense) {
    Container& list = stage.emplace<Container>();
    for (const auto& [name, y] : {std::pair{"a", 2}, {"b", 1}, {"c", 2}, {"d", 1}})
        addRect(list, name, {0, 1.0 * y, 1, 1});
    // Equal keys keep the order they had: b before d, and a before c. Code that sorts by depth
    // relies on this to avoid flicker between equals.
    list.sortChildren([](const DisplayObject& a, const DisplayObject& b) { return a.y() < b.y(); });
    EXPECT_EQ(namesIn(list), "bdac");
    // Inserting a child that is already there moves it instead of adding it twice. From bdac, b
    // goes to the end for dacb, then c goes to the front for cdab. Inserting d into the stage
    // takes it out of this list.
    list.insert(list.children()[0]);
    list.insertAt(list.getChildByName("c"), 0);
    EXPECT_EQ(namesIn(list), "cdab");
    stage.insert(list.children()[1]);
    EXPECT_EQ(namesIn(list), "cab");

    // With three children, index 3 is one past the last to read and 4 is too far to insert at. The
    // stage is an ancestor of the list, so taking it in would close a loop in the tree.
    EXPECT_THROW(list.getChildAt(3), RangeError);
    EXPECT_THROW(list.insertAt(make<Container>(), 4), RangeError);
    EXPECT_THROW(list.insert(&stage), ArgumentError);
}

TEST_F(Display, StageEventsReachWholeSubtreesOnceEvenWhenListenersMoveThings) {
    const auto window = make<Container>();
    window->setName("window");
    SolidRect& button = addRect(*window, "button", {});
    for (DisplayObject* object : std::initializer_list<DisplayObject*>{window.get(), &button})
        events.watch(*object, {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE});

    stage.insert(window);
    EXPECT_THAT(events.take(), ElementsAre("window:addedToStage", "button:addedToStage"));
    // The listener cuts the window again while it is already being removed. The stage must still
    // be reachable at that point, and the nested call must neither repeat the events nor keep them
    // from the button.
    window->addEventListener(Event::REMOVED_FROM_STAGE, {this, [&] {
                                                             EXPECT_EQ(window->stage(), &stage);
                                                             window->cutFromParent();
                                                         }});
    window->cutFromParent();
    EXPECT_THAT(events.take(), ElementsAre("window:removedFromStage", "button:removedFromStage"));
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(Display, ListenersOfAHigherPriorityHearFirstAndMayKeepTheEventFromTheRest) {
    std::string heard;
    // Makes listeners that share one owner and differ in their function. Removing one later must
    // leave the others with that owner in place.
    const auto hear = [&](const char* name, bool stops = false) {
        return events::EventListener(this, [&heard, name, stops](Event& event) {
            heard += name;
            if (stops) event.stopImmediatePropagation();
        });
    };
    const events::EventListener early = hear("a"), ahead = hear("B", true);
    stage.addEventListener("hail", early);
    stage.addEventListener("hail", hear("b"));
    // Adding the same listener again must not make it heard twice, or the result would start with
    // two a's.
    stage.addEventListener("hail", early, 5);
    stage.addEventListener("hail", hear("c"), -1);
    stage.dispatchEventWith("hail");
    EXPECT_EQ(heard, "abc") << "a listener keeps the priority it came with";

    heard.clear();
    // B stands at 1, ahead of the listeners at 0 and -1, and stops the rest. Had the second adding
    // raised a to 5, the result would be aB.
    stage.addEventListener("hail", ahead, 1);
    stage.dispatchEventWith("hail");
    EXPECT_EQ(heard, "B");
    stage.removeEventListener("hail", ahead);
    stage.removeEventListener("hail", early);
    heard.clear();
    stage.dispatchEventWith("hail");
    EXPECT_EQ(heard, "bc");
    EXPECT_TRUE(stage.hasEventListener("hail"));
}

TEST_F(Display, HitTestsHonourTheTouchFlags) {
    SpriteBox& box = stage.emplace<SpriteBox>(100, 100);
    SolidRect& rect = addRect(box, "", {0, 0, 10, 10});
    rect.setAlpha(0);
    // A rectangle with no opacity can still be touched. The empty part of the box lets the point
    // through to the stage, until the box is told to answer for its whole content size.
    EXPECT_EQ(engine.hitTest({5, 5}), &rect);
    EXPECT_EQ(engine.hitTest({50, 50}), &stage);
    box.setHitTestByContentSize(true);
    // With its children deaf, the box takes the touch in their place. Once the box itself is not
    // touchable, the point falls through to the stage.
    box.setTouchableChildren(false);
    EXPECT_EQ(engine.hitTest({5, 5}), &box);
    EXPECT_EQ(engine.hitTest({50, 50}), &box);
    box.setTouchable(false);
    EXPECT_EQ(engine.hitTest({5, 5}), &stage);
    // The native stage's own child lies above the stage used by the tests, so it is hit first.
    SolidRect& cover = addRect(engine.nativeStage(), "", {0, 0, 10, 10});
    EXPECT_EQ(engine.hitTest({5, 5}), &cover);
}

TEST_F(Display, ATouchKeepsItsTargetAndPathToItsEnd) {
    stage.setName("stage");
    watchTouches(stage);
    SolidRect& card = addRect(stage, "card", {0, 0, 50, 50});
    watchTouches(card);
    watchTouches(addRect(stage, "other", {100, 0, 50, 50}));

    host.press(10, 10, 1);
    // The path from card to stage is fixed when the touch begins. The move still goes to both,
    // although the card has left the tree and the finger is now over the other rectangle.
    card.cutFromParent();
    host.moveTo(110, 10, 1);
    EXPECT_EQ(std::exchange(touches, ""), "cardB stageB cardM stageM ");
    // A second finger gets a target of its own, while lifting the first still ends at the card.
    // The ids 1 and 2 keep the two apart.
    host.press(110, 10, 2);
    host.lift(110, 10, 1);
    EXPECT_EQ(touches, "otherB stageB cardE stageE ");
}

TEST_F(Display, TheMouseHoversAndLeaves) {
    SolidRect& button = addRect(stage, "button", {0, 0, 50, 50});
    button.setUseHandCursor(true);
    watchTouches(button);
    host.moveTo(10, 10);
    EXPECT_EQ(host.window().cursor(), host::Cursor::Hand);
    host.moveTo(100, 100);
    EXPECT_EQ(host.window().cursor(), host::Cursor::Default);
    // Leaving is told by an event that holds no touch for the button, which is noted as a dash.
    EXPECT_EQ(touches, "buttonH button- ");
}

TEST_F(Display, ClipsLoopOrRestOnTheirLastFrame) {
    FrameClip clip(FrameClip::Frames(4, Texture::fromBitmap({1, 1})), 10);
    events.watch(clip, {Event::COMPLETE});
    // Four frames at 10 a second last 0.4, so 0.55 is one full round and 0.15 of the next, which
    // is frame 1. Passing the end reports completion once.
    clip.advanceTime(0.55);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_THAT(events.take(), ElementsAre("complete"));

    clip.setLoop(false);
    clip.advanceTime(1);
    // The clip already rests on its last frame, so this further second must not report completion
    // again.
    clip.advanceTime(1);
    EXPECT_EQ(clip.currentFrame(), 3);
    EXPECT_THAT(events.take(), ElementsAre("complete"));
    clip.setCurrentFrame(0);
    clip.advanceTime(0.2);
    EXPECT_EQ(clip.currentFrame(), 2);
    // Stopping goes back to frame 0, and time passed after that moves nothing.
    clip.stop();
    clip.advanceTime(1);
    EXPECT_EQ(clip.currentFrame(), 0);
    EXPECT_THAT(events.take(), IsEmpty());
}

TEST_F(Display, TwoEnginesTakeTurns) {
    tests::TestHost otherHost;
    Engine other(otherHost);
    host.step();
    // The main clock is that of the engine whose host was active last, by a step or by input, so
    // code that uses it works for the right engine when several exist.
    EXPECT_EQ(&mainClock(), &engine.juggler());
    otherHost.press(1, 1);
    EXPECT_EQ(&mainClock(), &other.juggler());
}

}
}
