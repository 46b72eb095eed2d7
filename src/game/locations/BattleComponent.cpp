/*
 * Keeps a record of what a component takes from outside itself, namely listeners, a clock and
 * displays put into layers, so that one `dispose` can undo it all. `deinitialize` runs first,
 * while these are still in place, and the base class is disposed of last.
 */
#include "game/locations/BattleComponent.h"

#include "stage/animation/Juggler.h"
#include "stage/display/Container.h"

namespace game::locations {

void BattleComponent::describe(Describe<BattleComponent>& type) {
    type.base<Component>();
}

void BattleComponent::startUp() {
    // Set before the call, so that an `initialize` that throws halfway is still followed by
    // `deinitialize` on disposal.
    started_ = true;
    initialize();
}

void BattleComponent::dispose() {
    const Ref<BattleComponent> keepAlive = this;
    // The flag is cleared before the call, so a nested or second `dispose` skips it.
    if (std::exchange(started_, false)) guarded([this] { deinitialize(); });
    for (const auto& [source, key, listener] : subscriptions_)
        if (source) source->removeEventListener(key, listener);
    subscriptions_.clear();
    for (const Ref<DisplayObject>& display : displays_)
        display->cutFromParent();
    displays_.clear();
    leaveClock();
    Component::dispose();
}

void BattleComponent::listen(IEventListener& source, std::string_view key, const EventListener& listener) {
    source.addEventListener(key, listener);
    subscriptions_.push_back({source, key, listener});
}

void BattleComponent::join(Juggler& clock) {
    if (clock_) return;
    clock_ = clock;
    clock.add(&cast<IAnimatable>(*this));
}

void BattleComponent::leaveClock() {
    if (clock_) clock_->remove(as<IAnimatable>(this));
    clock_.reset();
}

void BattleComponent::show(const Ref<DisplayObject>& display, Container& layer) {
    layer.insert(display);
    // A display shown twice is inserted again but listed once.
    if (std::count(displays_.begin(), displays_.end(), display) == 0) displays_.push_back(display);
}

}
