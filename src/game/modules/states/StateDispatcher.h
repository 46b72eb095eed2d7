/*
 * Declares named states, the events that carry them and the dispatcher that holds the current one.
 * The interface is split in two: IStateListener offers the listener operations, and
 * IStateDispatcher adds reading and setting the state. StateExtension installs StateDispatcher
 * under a link for each.
 */
#pragma once

#include "game/Prelude.h"

namespace game::modules {

class State : public TypeObject {
public:
    static void describe(Describe<State>& type);

    // The name is fixed here, as there is no setter.
    explicit State(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    std::string toString() const override { return TypeObject::toString() + ", name:" + name_; }

private:
    std::string name_;
};

struct StateEvent : EventOf<StateEvent> {
    using EventOf::EventOf;
    static constexpr std::string_view ENTER = "enter", EXIT = "exit";

    // Weak, so an event that is kept does not keep its states alive. In "exit" and "enter" alike,
    // next is the state that is about to become current.
    Weak<State> previous, current, next;

private:
    Event& initializeEvent(Arguments states) override;
};

struct ChangeStateEvent : EventOf<ChangeStateEvent> {
    using EventOf::EventOf;

    // Has no next: by the time of "change" the new state is already current.
    Weak<State> previous, current;

private:
    Event& initializeEvent(Arguments states) override;
};

class IStateListener : public virtual IEventListener {
public:
    static void describe(Describe<IStateListener>& type);
};

class IStateDispatcher : public IStateListener {
public:
    static void describe(Describe<IStateDispatcher>& type);

    // Null until the second change, since the first one moves an empty current into it.
    virtual State* previous() const = 0;
    virtual State* current() const = 0;
    /// Dispatches "exit", "enter" and, once the state is the current one, "change".
    virtual void setCurrent(Ref<State> state) = 0;
};

/// Announces its changes through a bus of its own, to which the listener operations go.
class StateDispatcher : public TypeObject, public IStateDispatcher {
public:
    static void describe(Describe<StateDispatcher>& type);

    void addEventListener(std::string_view type, const EventListener& listener) override;
    void removeEventListener(std::string_view type, const EventListener& listener) override;
    void removeEventListeners(std::optional<std::string_view> type = {}) override;
    bool hasEventListener(std::string_view type, const EventListener& listener = {}) const;

    State* previous() const override { return previous_.get(); }
    State* current() const override { return current_.get(); }
    void setCurrent(Ref<State> state) override;
    bool any(std::initializer_list<Ref<State>> states) const;

private:
    // Made with the object and const, so the listener operations find a bus from the start.
    const Ref<EventDispatcher> dispatcher_ = make<EventDispatcher>();
    Ref<State> previous_, current_;
};

struct StateExtension : ExtensionOf<StateExtension> {
    void extend(IContext& context) override;
};

}
