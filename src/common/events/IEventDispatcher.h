#pragma once

#include "base/Listener.h"
#include "common/events/Event.h"

namespace common::events {

/// `{this, &Shop::onChange}`, where the method takes nothing, the event (as its own class, if it likes), or the event
/// and its data.
using EventListener = Listener<Event&, const Value&>;

class IEventListener : public virtual Object {
public:
    /// A listener that is already there is not added again.
    virtual void addEventListener(std::string_view type, const EventListener& listener) = 0;
    virtual void removeEventListener(std::string_view type, const EventListener& listener) = 0;
    /// Those of one key, or with none all of them.
    virtual void removeEventListeners(std::optional<std::string_view> type = {}) = 0;
};

/// A dispatch is a plain nested call. It catches nothing: an error in a listener reaches whoever dispatched.
class IDispatcher : public virtual Object {
public:
    virtual void dispatchEvent(Event& event) = 0;
    /// With no listener given, whether there is any for the key.
    virtual bool hasEventListener(std::string_view type, const EventListener& listener = {}) const = 0;

    /// Dispatches a pooled plain event; costs next to nothing when nobody listens.
    virtual void dispatchEventWith(std::string_view type, bool bubbles = false, const Value& data = {});

    /// The same with a pooled event of that class, whose `initializeEvent` gets the arguments.
    void dispatchEventAs(const Class& eventClass, std::string_view type, bool bubbles = false, const Value& data = {},
                         Arguments args = {});

    template <class EventClass>
    void dispatchEventAs(std::string_view type, bool bubbles = false, const Value& data = {}, Arguments args = {}) {
        dispatchEventAs(classOf<EventClass>(), type, bubbles, data, args);
    }

protected:
    /// Hands a plain event from the pool to `dispatch`, and then gives it back to the pool disposed.
    template <class Dispatch>
    static void withPooledEvent(std::string_view type, bool bubbles, const Value& data, Dispatch dispatch) {
        const Ref<Event> event = Event::fromPool(type, bubbles, data);
        dispatch(*event);
        if (!event->disposed()) event->dispose();
        Event::toPool(*event);
    }
};

class IEventDispatcher : public virtual IEventListener, public virtual IDispatcher {
public:
    static void describe(Describe<IEventDispatcher>& type);
};

}
