#pragma once

#include "base/Listener.h"
#include "stage/Fwd.h"
#include "stage/animation/Easing.h"

#include <vector>

namespace stage::animation {

class IAnimatable : public virtual Object {
public:
    virtual void advanceTime(double seconds) = 0;
};

/// An animation clock: it advances what was added to it, in that order, and keeps it alive. Clocks nest.
///
/// What is added during a pass begins with the next; what is removed during a pass is not advanced again.
class Juggler : public IAnimatable {
public:
    static void describe(Describe<Juggler>& type);

    /// Adding twice, or nothing, changes nothing. A tween leaves the clock it was on.
    void add(const Ref<IAnimatable>& object);
    void remove(const Ref<IAnimatable>& object);
    bool contains(const Ref<IAnimatable>& object) const;
    void purge();

    /// Starts a new tween: `clock.tween(*card, 0.3).fadeTo(0)`.
    Tween& tween(Object& target, double seconds, Easing easing = easing::linear);
    /// Keep the result in a `Weak` to call it off with `stop`.
    Tween& delayCall(double seconds, Listener<> call);

    void removeTweens(const Object& target);
    bool containsTweens(const Object& target) const;

    double elapsedTime() const { return elapsedTime_; }

    /// An error in one object is logged, and the others go on.
    void advanceTime(double seconds) override;

private:
    /// Removal leaves a gap, which the end of a pass closes.
    std::vector<Ref<IAnimatable>> objects_;
    double elapsedTime_ = 0;
    int passes_ = 0;
};

}
