#pragma once

#include "game/view/kit/Elements.h"

namespace game::view {

struct StarEvent : EventOf<StarEvent> {
    using EventOf::EventOf;
    static constexpr std::string_view CHANGE = "starsEvent.change";

    int stars() const { return data().toInt(); }
};

/// Flies the crowns of a battle from the start button to the crown chest. Dispatches a `StarEvent` as each one lands.
class StarCrownMediator : public EventDispatcher {
public:
    StarCrownMediator(Elements container, Juggler& clock);

    /// In place of any that are flying. A battle brings 1 to 3; for another count nothing flies.
    void startAnimate(int count);
    void stopAnimation();

private:
    struct Flight;

    void fly(const Flight& flight);
    Tween& addTween(DisplayObject& star, double seconds, double (*easing)(double));

    Elements ui_;
    Weak<Juggler> clock_;
    std::vector<Ref<Tween>> tweens_;
};

}
