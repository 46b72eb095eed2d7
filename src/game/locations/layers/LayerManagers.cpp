/*
 * Holds small managers that work on the battle's clock: one sorts the board's objects anew on each
 * tick, one puts the screen's animation on the clock while it is active, and one shakes the
 * layers.
 */
#include "game/locations/layers/LayerManagers.h"

#include "game/application/Environment.h"
#include "game/locations/IBaseBattleScreenMediator.h"
#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/support/SortHelper.h"
#include "host/Host.h"
#include "stage/display/Container.h"

namespace game::locations {

void LocationSortManager::describe(Describe<LocationSortManager>& type) {
    type.base<LocationManager, IAnimatable>().inject("layers", &LocationSortManager::layers_);
}

void LocationSortManager::advanceTime(double) {
    layers_->objects().sortChildren(&SortHelper::before);
}

void LocationJugglerManager::describe(Describe<LocationJugglerManager>& type) {
    type.base<LocationManager>().inject("screen", &LocationJugglerManager::screen_);
}

void LocationJugglerManager::initialize() {
    juggler().add(&screen_->animation());
}

void LocationJugglerManager::deinitialize() {
    juggler().remove(&screen_->animation());
}

void LocationShakeManager::describe(Describe<LocationShakeManager>& type) {
    type.base<LocationManager, IAnimatable>().inject("layers", &LocationShakeManager::layers_);
}

void LocationShakeManager::shake(double time, double power) {
    // A new shake never shortens a running one, but its power takes over: with 0.3 left, a call
    // with 0.2 leaves 0.3.
    remainingTime_ = std::max(remainingTime_, time);
    power_ = power;
}

void LocationShakeManager::initialize() {
    remainingTime_ = power_ = 0;
    join(juggler());
}

void LocationShakeManager::advanceTime(double time) {
    remainingTime_ -= time;
    if (remainingTime_ <= 0) return settle();

    Container& layers = layers_->container();
    // Jolts add up from the current position, so the place to return to is recorded before the
    // first. A random value of 0.75 at power 8 moves an axis by 2.
    if (!rest_) rest_ = layers.position();
    const auto jolt = [this] { return (currentHost().random() - 0.5) * power_; };
    layers.setPosition(layers.position() + Point{jolt(), jolt()});
}

void LocationShakeManager::settle() {
    // Emptying `rest_` makes idle ticks do nothing and lets the next shake record its own.
    if (rest_) layers_->container().setPosition(*std::exchange(rest_, {}));
}

}
