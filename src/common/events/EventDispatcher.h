#pragma once

#include "base/Signal.h"
#include "common/events/IEventDispatcher.h"

namespace common::events {

/// The game's own synchronous event bus, and the base of whatever announces its changes.
/// Listeners run in the order they were added. A turn calls exactly those that were there when it began.
class EventDispatcher : public TypeObject, public virtual IEventDispatcher, public virtual IDisposable {
public:
    static void describe(Describe<EventDispatcher>& type);

    void addEventListener(std::string_view type, const EventListener& listener) override;
    void removeEventListener(std::string_view type, const EventListener& listener) override;
    void removeEventListeners(std::optional<std::string_view> type = {}) override;
    void dispatchEvent(Event& event) override;

private:
    using Listeners = Signal<Event&, const Value&>;

    /// Runs this dispatcher's listeners of the event's type, and answers whether the dispatch is to stop.
    bool invokeEvent(Event& event) { return invokeEvent(event, listenersOf(event.type())); }
    /// Runs the listeners of this dispatcher and of each one above it, until one of them stops the event.
    void bubbleEvent(Event& event);

public:
    /// Looks the listeners up once, both to tell that somebody listens and to run them.
    void dispatchEventWith(std::string_view type, bool bubbles = false, const Value& data = {}) override;
    using IDispatcher::dispatchEventAs;
    bool hasEventListener(std::string_view type, const EventListener& listener = {}) const override;

    /// Drops every listener.
    void dispose() override { removeEventListeners(); }

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    const Listeners* listenersOf(std::string_view type) const;
    /// `own` holds the listeners of a plain event's type.
    void dispatchTo(Event& event, const Listeners* own);
    bool invokeEvent(Event& event, const Listeners* listeners);

    /// A dispatcher has a handful of keys, for which a scan beats a hash.
    std::vector<std::pair<std::string, Listeners>> table_;
};

}
