/*
 * Animates up to three stars along fixed paths and reports each landing. The constructor hides the
 * stars, and startAnimate() picks the flights for a count and hands them to fly(). There three
 * strands of tweens run side by side for a star: sideways, upwards and its changing looks. All
 * tweens are kept in one list, so that a new start can stop whatever is still flying.
 */
#include "game/view/screens/main/ui/battle/StarCrownMediator.h"

#include "game/view/utils/TransitionsUtils.h"
#include "stage/animation/Tween.h"

#include <numbers>

namespace game::view {

struct StarCrownMediator::Flight {
    Elements::Path star;
    double delay;
    Point from, to;
};

namespace {

constexpr double FLIGHT_SECONDS = 1.2, START_SCALE = 0.2;
/// A star climbs the first part of its way slowly, and shoots up the rest.
constexpr double CLIMB_SECONDS = 0.96, CLIMB_SHARE = 0.65;

/// The looks that a star passes through on its way.
constexpr struct {
    // A row is the look to reach, starting from the row before. The times add up to 1.212 seconds,
    // so the final fade ends just after the landing at 1.2.
    double seconds, alpha, scaleX, scaleY, skewDegrees;
} LOOKS[] = {
    {0.168, 1, 0.5, 0.5, -4}, {0.336, 1, 0.75, 0.75, -0.8}, {0.168, 1, 0.75, 0.75, 0.5},
    {0.372, 1, 0.5, 0.45, 4}, {0.168, 0, 0.5, 0.21, 0},
};

}

StarCrownMediator::StarCrownMediator(Elements container, Juggler& clock) : ui_(std::move(container)), clock_(clock) {
    for (const Elements::Path star : {"star1", "star2", "star3"})
        ui_[star].setAlpha(0);
    // Registers the named easings that fly() looks up.
    TransitionsUtils::registerAll();
}

void StarCrownMediator::startAnimate(int count) {
    // Fewer crowns fly the last of these.
    static constexpr Flight FLIGHTS[] = {
        {"star1", 0.88, {751, 1305}, {863, 423}},
        {"star3", 0.95, {831, 1305}, {893, 423}},
        {"star2", 0.8, {801, 1305}, {883, 423}},
    };
    // Comes before the count is checked, so a count that flies nothing still ends the flights
    // under way.
    stopAnimation();
    if (count < 1 || count > std::ssize(FLIGHTS)) return;
    // Counts from the end of the table: 2 starts at index 1 and flies star3 and star2, while 1
    // flies star2 alone.
    for (int i = std::ssize(FLIGHTS) - count; i < std::ssize(FLIGHTS); ++i)
        fly(FLIGHTS[i]);
}

// The stars stay where they are.
void StarCrownMediator::stopAnimation() {
    for (const Ref<Tween>& tween : std::exchange(tweens_, {}))
        tween->stop();
}

// An interrupted star may be anywhere and in any look, so all that the tweens change is set back
// first.
void StarCrownMediator::fly(const Flight& flight) {
    DisplayObject& star = ui_[flight.star];
    star.setPosition(flight.from);
    star.setAlpha(0);
    star.setScale(START_SCALE);
    star.setSkewY(0);

    // The sideways tween spans the whole flight, so its completion marks the landing and sends one
    // event worth one star.
    addTween(star, FLIGHT_SECONDS, easing::named(TransitionsUtils::ANIMATION_STAR_X))
        .xTo(flight.to.x)
        .delay(flight.delay)
        .onComplete({this, [this] { dispatchEventAs<StarEvent>(StarEvent::CHANGE, false, 1); }})
        .start(*clock_);
    addTween(star, CLIMB_SECONDS, easing::named(TransitionsUtils::ANIMATION_STAR_Y))
        .yTo(std::lerp(flight.from.y, flight.to.y, CLIMB_SHARE))
        .delay(flight.delay)
        .then(&addTween(star, FLIGHT_SECONDS - CLIMB_SECONDS, easing::linear).yTo(flight.to.y))
        .start(*clock_);

    Tween* previous = nullptr;
    // Only the first look carries the delay and is started here; the others are chained and follow
    // on their own.
    for (const auto& look : LOOKS) {
        Tween& step = addTween(star, look.seconds, easing::linear);
        step.fadeTo(look.alpha).scaleXTo(look.scaleX).scaleYTo(look.scaleY);
        step.animate(&DisplayObject::skewY, &DisplayObject::setSkewY, look.skewDegrees * std::numbers::pi / 180);
        previous ? previous->then(&step) : step.delay(flight.delay).start(*clock_);
        previous = &step;
    }
}

// The list holds references to the tweens, so the returned one stays valid when the list grows.
Tween& StarCrownMediator::addTween(DisplayObject& star, double seconds, double (*easing)(double)) {
    return *tweens_.emplace_back(make<Tween>(star, seconds, easing));
}

}
