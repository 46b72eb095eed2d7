/*
 * Drives tweens and delayed calls by hand through a Juggler and checks values and callbacks at
 * exact times. The callbacks append marks to one string, so a single comparison covers both their
 * number and their order.
 */
#include "stage/animation/Tween.h"
#include "stage/display/SolidRect.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

namespace stage {
namespace {

class Animation : public testing::Test, public virtual Object {
protected:
    Listener<> note(const char* mark) {
        return {this, [this, mark] { notes += mark; }};
    }

    Juggler clock;
    Ref<SolidRect> rect = make<SolidRect>();
    std::string notes;
};

TEST_F(Animation, ATweenReadsItsStartAfterItsDelayAndEndsExactly) {
    clock.tween(*rect, 1, easing::easeIn)
        .xTo(110)
        .animate("alpha", 0)
        .delay(0.5)
        .onStart(note("s"))
        .onComplete(note("c"));
    clock.advanceTime(0.25);
    rect->setX(30);
    clock.advanceTime(0.75);
    // The delay leaves 0.5 of the one second, and easeIn cubes that to 0.125. From the 30 set
    // during the delay, x has moved 80 * 0.125 = 10.
    EXPECT_DOUBLE_EQ(rect->x(), 40);
    EXPECT_DOUBLE_EQ(rect->alpha(), 0.875);
    for (int frame = 0; frame < 30; ++frame)
        clock.advanceTime(1.0 / 60);
    EXPECT_EQ(rect->x(), 110);
    EXPECT_EQ(notes, "sc");
    EXPECT_FALSE(clock.containsTweens(*rect));
}

TEST_F(Animation, RepeatsReverseAndHandOverToTheFollowUp) {
    const auto next = make<Tween>(*rect, 1);
    next->yTo(10);
    clock.tween(*rect, 1).xTo(100).repeat(4, true).onRepeat(note("r")).then(next);
    clock.advanceTime(1.25);
    EXPECT_DOUBLE_EQ(rect->x(), 75);
    clock.advanceTime(10);
    // Four runs have three turns between them. The even number of runs brings x back to 0, and the
    // time left over is not passed on to the follow-up, so y is still 0.
    EXPECT_EQ(notes, "rrr");
    EXPECT_EQ(rect->position(), (Point{0, 0}));
    clock.advanceTime(0.5);
    EXPECT_EQ(rect->y(), 5);
}

TEST_F(Animation, ATweenMayBeRestartedFromItsOwnCallbacks) {
    const auto tween = make<Tween>(*rect, 1);
    const auto back = [&] {
        // The drive callback resets the tween in mid-update. The xTo(-1) behind it must then be
        // dropped, which is why x ends at 10.
        tween->reset(*rect, 1)
            .drive(0, 1, {this, [&] { tween->reset(1).onComplete(note("done")); }})
            .xTo(-1)
            .start(clock);
    };
    tween->xTo(10).onComplete({this, back}).start(clock);
    for (int second = 0; second < 3; ++second)
        clock.advanceTime(1);
    EXPECT_EQ(rect->x(), 10);
    EXPECT_EQ(notes, "done");
    EXPECT_FALSE(tween->isRunning());
}

TEST_F(Animation, APassBearsRemovalAdditionErrorsAndLostTargets) {
    const tests::ExpectedError expected("broken");
    Weak<Tween> victim;
    // Captured by reference, because it is assigned only after the first call has been set up.
    clock.delayCall(0, {this, [&] {
                            victim->stop();
                            rect.reset();
                            clock.delayCall(0, note("late"));
                            throw Error("broken");
                        }});
    victim = clock.delayCall(0, note("victim"));
    const Weak<Tween> endless = clock.tween(*rect, 1).xTo(1).repeat(Tween::FOREVER);
    clock.delayCall(0, note("last "));

    clock.advanceTime(0.1);
    EXPECT_EQ(notes, "last ");
    EXPECT_FALSE(endless);
    clock.advanceTime(0.1);
    // A call added during a pass waits for the next one.
    EXPECT_EQ(notes, "last late");
}

}
}
