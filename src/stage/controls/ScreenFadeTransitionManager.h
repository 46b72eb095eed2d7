#pragma once

#include "stage/animation/Easing.h"
#include "stage/controls/ScreenNavigator.h"

namespace stage::controls {

/// Cross-fades a navigator's screens: the screen that arrives fades in over the one that is left. It serves every
/// switch that is not given a transition of its own.
class ScreenFadeTransitionManager : public Object {
public:
    static constexpr double DEFAULT_DURATION = 0.25;

    static void describe(Describe<ScreenFadeTransitionManager>& type);

    explicit ScreenFadeTransitionManager(ScreenNavigator& navigator);

    double duration = DEFAULT_DURATION;
    animation::Easing ease = easing::easeOut;

private:
    void fade(DisplayObject& to, Listener<> done);
    /// When the switch ends, also when another cuts it short.
    void settle();

    Weak<ScreenNavigator> navigator_;
    Weak<DisplayObject> fading_;
    Ref<Tween> tween_;
};

}
