#pragma once

#include "base/Signal.h"
#include "stage/events/Event.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace stage::events {

/// `{this, &View::onTouch}`, where the method takes nothing, an `Event&` or the event's own class.
using EventListener = Listener<Event&>;

/// The event source of the display tree; the game's bus is another thing. It never keeps a listener's object alive.
class EventDispatcher : public virtual Object {
public:
    static void describe(Describe<EventDispatcher>& type);

    /// Those of a higher priority hear an event first, and those of one priority in the order they came. Adding one
    /// that is there already changes nothing, whatever its priority.
    void addEventListener(std::string_view type, EventListener listener, int priority = 0);
    void removeEventListener(std::string_view type, const EventListener& listener);
    /// All of one type, or all.
    void removeEventListeners(std::string_view type = {});
    bool hasEventListener(std::string_view type) const;

    void dispatchEvent(Event& event);

    /// Makes an event only when there is someone to hear it.
    void dispatchEventWith(std::string_view type, bool bubbles = false, Value data = {});

    /// Delivers the event to each in turn until it is stopped. The first is its target. Listeners that one adds at a
    /// lower priority than its own hear the event too.
    static void dispatchAlong(std::span<const Ref<EventDispatcher>> path, Event& event);

    /// This and all that its events bubble up to.
    std::vector<Ref<EventDispatcher>> bubblePath();

protected:
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct Slot {
        std::string type;
        int priority;
        Signal<Event&> listeners;
    };

    /// The one of that type with the highest priority, or the highest below `below`.
    const Slot* find(std::string_view type, std::optional<int> below = {}) const;
    Slot* exactly(std::string_view type, int priority);

    std::vector<Slot> slots_;
};

}
