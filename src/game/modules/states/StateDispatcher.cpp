/*
 * Keeps the current and the previous state and tells listeners of each change. setCurrent() is
 * where the two move on; it sends three events through dispatcher_, the same bus to which the
 * listener operations go, so whoever registers here hears them. The states travel as a positional
 * list, which each event's initializeEvent() unpacks into its fields.
 */
#include "game/modules/states/StateDispatcher.h"

#include "common/system/Assert.h"

namespace game::modules {

void State::describe(Describe<State>& type) {
    type.base<TypeObject>();
}

auto StateEvent::initializeEvent(Arguments states) -> Event& {
    // The order matches the lists in setCurrent(): a state swapped there lands in the wrong field
    // without an error.
    previous = states[0].as<State>();
    current = states[1].as<State>();
    next = states[2].as<State>();
    return *this;
}

auto ChangeStateEvent::initializeEvent(Arguments states) -> Event& {
    previous = states[0].as<State>();
    current = states[1].as<State>();
    return *this;
}

void IStateListener::describe(Describe<IStateListener>& type) {
    type.base<IEventListener>();
}

void IStateDispatcher::describe(Describe<IStateDispatcher>& type) {
    type.base<IStateListener>();
}

void StateDispatcher::describe(Describe<StateDispatcher>& type) {
    type.base<TypeObject, IStateDispatcher>();
}

void StateDispatcher::addEventListener(std::string_view type, const EventListener& listener) {
    dispatcher_->addEventListener(type, listener);
}

void StateDispatcher::removeEventListener(std::string_view type, const EventListener& listener) {
    dispatcher_->removeEventListener(type, listener);
}

void StateDispatcher::removeEventListeners(std::optional<std::string_view> type) {
    dispatcher_->removeEventListeners(type);
}

bool StateDispatcher::hasEventListener(std::string_view type, const EventListener& listener) const {
    return dispatcher_->hasEventListener(type, listener);
}

void StateDispatcher::setCurrent(Ref<State> state) {
    // Setting the same state again sends no event. The test stands before the assertion, so a null
    // passes quietly while no state is set.
    if (state == current_) return;
    common::system::Assert::notNull(state);
    dispatcher_->dispatchEventAs<StateEvent>(StateEvent::EXIT, false, {}, {previous_, current_, state});
    // Moved between the two events. Going from A to B with P before A, "exit" carries (P, A, B),
    // "enter" (A, A, B) and "change" (A, B). During "enter" current() still returns A.
    previous_ = current_;
    dispatcher_->dispatchEventAs<StateEvent>(StateEvent::ENTER, false, {}, {previous_, current_, state});
    current_ = state;
    dispatcher_->dispatchEventAs<ChangeStateEvent>(ChangeStateEvent::CHANGE, false, {}, {previous_, current_});
}

bool StateDispatcher::any(std::initializer_list<Ref<State>> states) const {
    // False for an empty list.
    return std::find(states.begin(), states.end(), current_) != states.end();
}

void StateExtension::extend(IContext& context) {
    context.install(classOf<StateDispatcher>(), link<StateDispatcher, IStateListener>("stateListener"),
                    link<StateDispatcher, IStateDispatcher>("stateDispatcher"));
}

}
