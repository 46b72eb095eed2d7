/*
 * Runs a list of animated objects through time, holding each object once. A tween's `clock_`
 * points back to the clock that holds it, so `add` and `remove` change both sides together.
 * Removal empties a slot instead of erasing it, because objects may add or remove others while
 * `advanceTime` walks the list.
 */
#include "stage/animation/Juggler.h"

#include "base/Log.h"
#include "stage/Describing.h"
#include "stage/animation/Tween.h"

#include <algorithm>

namespace stage::animation {
namespace {

bool isTweenOf(const Ref<IAnimatable>& object, const Object& target) {
    const Tween* tween = as<Tween>(object.object());
    return tween && tween->target() == &target;
}

}

void Juggler::describe(Describe<Juggler>& type) {
    type.base<IAnimatable>();
}

void Juggler::add(const Ref<IAnimatable>& object) {
    if (!object || contains(object)) return;
    if (Tween* tween = as<Tween>(object.object())) {
        // Takes the tween off its former clock first, so that two clocks do not advance it.
        tween->stop();
        tween->clock_ = this;
    }
    objects_.push_back(object);
}

void Juggler::remove(const Ref<IAnimatable>& object) {
    // A null argument could match an emptied slot, hence the separate check for null.
    const auto found = std::find(objects_.begin(), objects_.end(), object);
    if (!object || found == objects_.end()) return;
    if (Tween* tween = as<Tween>(object.object())) tween->clock_.reset();
    found->reset();
}

bool Juggler::contains(const Ref<IAnimatable>& object) const {
    return object && std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

void Juggler::purge() {
    for (const Ref<IAnimatable>& object : std::vector(objects_))
        remove(object);
}

Tween& Juggler::tween(Object& target, double seconds, Easing easing) {
    return make<Tween>(target, seconds, easing)->start(*this);
}

Tween& Juggler::delayCall(double seconds, Listener<> call) {
    return make<Tween>()->reset(seconds).onComplete(std::move(call)).start(*this);
}

void Juggler::removeTweens(const Object& target) {
    for (size_t i = 0; i < objects_.size(); ++i)
        if (isTweenOf(objects_[i], target)) remove(Ref(objects_[i]));
}

bool Juggler::containsTweens(const Object& target) const {
    return std::any_of(objects_.begin(), objects_.end(), [&](const auto& object) { return isTweenOf(object, target); });
}

void Juggler::advanceTime(double seconds) {
    // Keeps this clock alive if an object drops the last reference to it during the pass.
    const Ref<Juggler> self = this;
    elapsedTime_ += seconds;
    ++passes_;
    // The count is taken once, so objects added meanwhile wait for the next pass. Indexes stay
    // valid when the vector grows.
    for (size_t i = 0, count = objects_.size(); i < count; ++i) {
        if (const Ref<IAnimatable> object = objects_[i]) guarded([&] { object->advanceTime(seconds); });
    }
    // A nested pass must not close gaps, since that would shift the indexes of the pass around it.
    if (--passes_ == 0) std::erase_if(objects_, [](const Ref<IAnimatable>& object) { return !object; });
}

}
