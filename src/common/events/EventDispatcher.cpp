/*
 * Delivers an event to this dispatcher's listeners or, if it bubbles, to those of each dispatcher
 * along the parent chain. Plain events look up their listener list once and leave early if there
 * is none. Both kinds meet in `dispatchTo`, which manages the target, and in `invokeEvent`, which
 * runs one dispatcher's listeners and reports whether to stop.
 */
#include "common/events/EventDispatcher.h"

#include "base/ScopeExit.h"

namespace common::events {

void EventDispatcher::describe(Describe<EventDispatcher>& type) {
    type.base<TypeObject, IEventDispatcher, IDisposable>();
}

// The pointer leads into `table_`, so adding or erasing a key can invalidate it.
const EventDispatcher::Listeners* EventDispatcher::listenersOf(std::string_view type) const {
    for (const auto& [key, listeners] : table_)
        if (key == type) return &listeners;
    return nullptr;
}

void EventDispatcher::addEventListener(std::string_view type, const EventListener& listener) {
    if (!listenersOf(type)) table_.emplace_back(type, Listeners());
    // Looked up afresh, because a new entry may have moved the table.
    const_cast<Listeners*>(listenersOf(type))->add(listener);
}

void EventDispatcher::removeEventListener(std::string_view type, const EventListener& listener) {
    // The key stays even when its list becomes empty, which is why other methods also test
    // `empty()`.
    if (const Listeners* listeners = listenersOf(type)) const_cast<Listeners*>(listeners)->remove(listener);
}

void EventDispatcher::removeEventListeners(std::optional<std::string_view> type) {
    std::erase_if(table_, [&](const auto& entry) { return !type || entry.first == *type; });
}

bool EventDispatcher::hasEventListener(std::string_view type, const EventListener& listener) const {
    const Listeners* listeners = listenersOf(type);
    return listeners && (listener ? listeners->contains(listener) : !listeners->empty());
}

void EventDispatcher::dispatchEvent(Event& event) {
    // A bubbling event cannot be dropped here, since a parent may listen though this dispatcher
    // does not; its lists are looked up along the chain.
    const Listeners* own = event.bubbles() ? nullptr : listenersOf(event.type());
    if (!event.bubbles() && !own) return;
    dispatchTo(event, own);
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles, const Value& data) {
    const Listeners* own = bubbles ? nullptr : listenersOf(type);
    if (!bubbles && (!own || own->empty())) return;
    // Taking the event runs no listener, so the list is still where it was found.
    withPooledEvent(type, bubbles, data, [&](Event& event) { dispatchTo(event, own); });
}

void EventDispatcher::dispatchTo(Event& event, const Listeners* own) {
    // A listener may release the last outside reference to this dispatcher.
    const Ref<EventDispatcher> keepAlive = this;
    // Supports forwarding: if a listener of A dispatches the same event on B, the target is B
    // during the inner call and A again afterwards. With no outer target, this dispatcher remains
    // the target.
    Weak<EventDispatcher> outerTarget = std::exchange(event.target_, this);
    if (event.bubbles())
        bubbleEvent(event);
    else
        invokeEvent(event, own);
    if (outerTarget) event.target_ = std::move(outerTarget);
}

bool EventDispatcher::invokeEvent(Event& event, const Listeners* listeners) {
    if (!listeners || listeners->empty()) return false;
    event.currentTarget_ = this;
    return listeners->emitUntil([&] { return event.stopsImmediatePropagation_; }, event, event.data_) ||
           event.stopsPropagation_;
}

void EventDispatcher::bubbleEvent(Event& event) {
    // The chains of all dispatches under way, the innermost last. Each is fixed before its first listener runs.
    static std::vector<Ref<EventDispatcher>> chains;
    // Marks where this dispatch's part starts. If an outer chain fills 0 to 2 and a listener
    // starts a chain of two, `begin` is 3, entries 3 and 4 run, and the list is cut back to three.
    const std::size_t begin = chains.size();
    // Also runs when a listener throws or stops the event.
    const ScopeExit dropChain([&] {
        // One at a time: the last reference to a dispatcher may go here, and its destructor may dispatch.
        while (chains.size() > begin) {
            const Ref<EventDispatcher> last = std::move(chains.back());
            chains.pop_back();
        }
    });
    for (EventDispatcher* link = this; link; link = link->bubbleParent())
        chains.emplace_back(link);
    // Uses indexes because a nested dispatch may reallocate the list, and a fixed `end` that keeps
    // to this chain.
    for (std::size_t i = begin, end = chains.size(); i < end; ++i)
        if (chains[i]->invokeEvent(event)) return;
}

}
