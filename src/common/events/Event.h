#pragma once

#include "common/system/TypeObject.h"

namespace common::events {

class EventDispatcher;

/// An event of the game's own bus. A pooled one is valid only while its dispatch runs: keep its data, never itself.
///
/// A subclass can be made from its key alone (`using Event::Event;`) and describes itself with its base.
class Event : public TypeObject, public IDisposable {
public:
    static void describe(Describe<Event>& type);

    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view REMOVED = "removed";
    static constexpr std::string_view TRIGGERED = "triggered";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view IO_ERROR = "ioError";
    static constexpr std::string_view PARSE_ERROR = "parseError";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view CANCEL = "cancel";
    static constexpr std::string_view OPEN = "open";
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view SELECT = "select";

    explicit Event(std::string_view type = {}, bool bubbles = false, Value data = {})
        : type_(type), bubbles_(bubbles), data_(std::move(data)) {}

    static Ref<Event> fromPool(std::string_view type, bool bubbles = false, const Value& data = {});
    static void toPool(Event& event);
    static Ref<Event> fromPoolAs(const Class& eventClass, std::string_view type, bool bubbles, const Value& data = {},
                                 Arguments args = {});
    static void toPoolAs(Event& event);

    /// The other listeners of the current dispatcher still run; then the event climbs no further.
    void stopPropagation() { stopsPropagation_ = true; }
    void stopImmediatePropagation() { stopsPropagation_ = stopsImmediatePropagation_ = true; }
    bool stopsPropagation() const { return stopsPropagation_; }
    bool stopsImmediatePropagation() const { return stopsImmediatePropagation_; }

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    const Value& data() const { return data_; }
    /// Where the dispatch began.
    EventDispatcher* target() const { return target_.get(); }
    /// Whose listeners are running.
    EventDispatcher* currentTarget() const { return currentTarget_.get(); }
    bool disposed() const { return disposed_; }
    bool inPool() const { return inPool_; }

    // For the bus.
    void setTarget(EventDispatcher* target);
    void setCurrentTarget(EventDispatcher* target);
    void setData(Value data) { data_ = std::move(data); }
    /// Type, bubbling and data anew; no target and no stop. Then `initializeEvent` reads the arguments.
    Event& reinitializeEvent(std::string_view type, bool bubbles, const Value& data, Arguments args);
    Event& reset(std::string_view type, bool bubbles = false, const Value& data = {});

    void dispose() override;
    std::string toString() const override;

protected:
    /// Fills a subclass's own fields each time the event is taken from its pool.
    virtual Event& initializeEvent(Arguments) { return *this; }

private:
    friend class EventDispatcher;

    std::string type_;
    bool bubbles_;
    Value data_;
    Weak<EventDispatcher> target_, currentTarget_;
    bool stopsPropagation_ = false, stopsImmediatePropagation_ = false;
    bool disposed_ = false, inPool_ = false;
};

}
