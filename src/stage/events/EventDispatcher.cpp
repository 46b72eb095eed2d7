/*
 * Keeps listeners in slots, one for each pair of type and priority, and delivers events to them. A
 * dispatch first settles its path, either this object alone or the whole bubbling chain, and then
 * `dispatchAlong` visits each dispatcher and takes its slots from the highest priority down. The
 * slots are not sorted, so each step searches for the next lower priority.
 */
#include "stage/events/EventDispatcher.h"

#include "stage/Describing.h"

#include <algorithm>

namespace stage::events {

void EventDispatcher::describe(Describe<EventDispatcher>& type) {
    type.base<>();
}

EventDispatcher* Event::target() const {
    return target_;
}

void EventDispatcher::addEventListener(std::string_view type, EventListener listener, int priority) {
    // Looks through every priority of the type first, so adding a listener again cannot move it to
    // another priority.
    for (const Slot& slot : slots_)
        if (slot.type == type && slot.listeners.contains(listener)) return;
    Slot* slot = exactly(type, priority);
    if (!slot) slot = &slots_.emplace_back(Slot{std::string(type), priority, {}});
    slot->listeners.add(std::move(listener));
}

void EventDispatcher::removeEventListener(std::string_view type, const EventListener& listener) {
    // The slot stays even when its last listener goes, which is why `hasEventListener` also checks
    // for empty ones.
    for (Slot& slot : slots_)
        if (slot.type == type) slot.listeners.remove(listener);
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    std::erase_if(slots_, [type](const Slot& slot) { return type.empty() || slot.type == type; });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::any_of(slots_.begin(), slots_.end(),
                       [type](const Slot& slot) { return slot.type == type && !slot.listeners.empty(); });
}

void EventDispatcher::dispatchEvent(Event& event) {
    // The path is complete before the first listener runs, so a change of parents during delivery
    // does not alter the route. Its references keep the dispatchers alive until the end.
    if (event.bubbles() && bubbleParent()) return dispatchAlong(bubblePath(), event);
    const Ref<EventDispatcher> path[] = {this};
    dispatchAlong(path, event);
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles, Value data) {
    // A bubbling event is made even if nobody listens here, as an ancestor may.
    if (!bubbles && !find(type)) return;
    Event event(type, bubbles, std::move(data));
    dispatchEvent(event);
}

void EventDispatcher::dispatchAlong(std::span<const Ref<EventDispatcher>> path, Event& event) {
    if (path.empty()) return;
    // A listener may pass the event on to another dispatcher; afterwards it carries on here as it was.
    EventDispatcher* const outerTarget = std::exchange(event.target_, path.front().get());
    EventDispatcher* const outerCurrent = event.currentTarget_;
    // Only an outermost dispatch clears the flags, so an event that was stopped can be sent again.
    // A stop during a nested dispatch still holds for the outer one.
    if (!outerCurrent) event.stopped_ = event.stoppedAtOnce_ = false;

    for (const Ref<EventDispatcher>& dispatcher : path) {
        event.currentTarget_ = dispatcher.get();
        for (const Slot* slot = dispatcher->find(event.type()); slot && !event.stoppedAtOnce_;) {
            // Copied before any listener runs, because the slot may have moved by the time the
            // next one is sought. With priorities 10, 5 and 0, the search below 10 finds 5.
            const int priority = slot->priority;
            slot->listeners.emitUntil([&] { return event.stoppedAtOnce_; }, event);
            // A listener may have added or removed others, and moved the slots.
            slot = dispatcher->find(event.type(), priority);
        }
        // Checked after all slots of this dispatcher, so `stopPropagation` spares its remaining
        // listeners and cuts off only the later dispatchers.
        if (event.stopped_) break;
    }
    event.target_ = outerTarget;
    event.currentTarget_ = outerCurrent;
}

std::vector<Ref<EventDispatcher>> EventDispatcher::bubblePath() {
    std::vector<Ref<EventDispatcher>> path;
    for (EventDispatcher* step = this; step; step = step->bubbleParent())
        path.emplace_back(step);
    return path;
}

const EventDispatcher::Slot* EventDispatcher::find(std::string_view type, std::optional<int> below) const {
    const Slot* found = nullptr;
    for (const Slot& slot : slots_) {
        if (slot.type == type && (!below || slot.priority < *below) && (!found || slot.priority > found->priority))
            found = &slot;
    }
    return found;
}

EventDispatcher::Slot* EventDispatcher::exactly(std::string_view type, int priority) {
    for (Slot& slot : slots_) {
        if (slot.type == type && slot.priority == priority) return &slot;
    }
    return nullptr;
}

}
