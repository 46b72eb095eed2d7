/*
 * Wraps the virtual `dispatchEvent` in taking an event from its pool and giving it back, and
 * leaves the pool untouched when a non-bubbling event has no listener.
 */
#include "common/events/IEventDispatcher.h"

namespace common::events {

void IDispatcher::dispatchEventWith(std::string_view type, bool bubbles, const Value& data) {
    if (!bubbles && !hasEventListener(type)) return;
    withPooledEvent(type, bubbles, data, [this](Event& event) { dispatchEvent(event); });
}

void IDispatcher::dispatchEventAs(const Class& eventClass, std::string_view type, bool bubbles, const Value& data,
                                  Arguments args) {
    if (!bubbles && !hasEventListener(type)) return;
    const Ref<Event> event = Event::fromPoolAs(eventClass, type, bubbles, data, args);
    dispatchEvent(*event);
    // A listener may have disposed of it already. If one throws, the event skips the pool and is
    // simply released.
    if (!event->disposed()) event->dispose();
    Event::toPoolAs(*event);
}

void IEventDispatcher::describe(Describe<IEventDispatcher>& type) {
    type.base<IEventListener, IDispatcher>();
}

}
