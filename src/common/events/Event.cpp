/*
 * Recycles events through one pool for plain events and a further pool for each subclass. An event
 * is taken, reinitialized, dispatched, disposed of and put back, and must return by the
 * counterpart of the method that supplied it. `inPool_` guards the return and is cleared by
 * `reinitializeEvent`, as are the stop and disposed flags.
 */
#include "common/events/Event.h"

#include "common/events/EventDispatcher.h"
#include "common/system/Cache.h"
#include "common/system/ClassType.h"
#include "common/system/Pool.h"
#include "common/system/text/StringUtil.h"

namespace common::events {

using system::Cache;
using EventPool = system::Pool<Event>;

namespace {

// Out of line, so that the pools' every use, twice a dispatch, costs only the check that they are made.
[[gnu::noinline, gnu::cold]] Ref<EventPool> makePlainPool() {
    return Cache::cache().slotObject<EventPool>(classOf<Event>().qualifiedName() + "-pool");
}

[[gnu::noinline, gnu::cold]] Ref<Cache> makeClassPools() {
    return Cache::storageOf(classOf<Event>(), "-type-pool");
}

EventPool& plainPool() {
    static const Ref<EventPool> pool = makePlainPool();
    return *pool;
}

EventPool& poolOf(const Class& eventClass) {
    static const Ref<Cache> pools = makeClassPools();
    return pools->obtain<EventPool>(eventClass);
}

}

void Event::describe(Describe<Event>& type) {
    type.base<TypeObject, IDisposable>();
}

Ref<Event> Event::fromPool(std::string_view type, bool bubbles, const Value& data) {
    // The pool may have nothing to give. New or reused, the event passes through
    // `reinitializeEvent`, so both start in the same state.
    Ref<Event> event = plainPool().take();
    if (!event) event = make<Event>(type);
    event->reinitializeEvent(type, bubbles, data, {});
    return event;
}

void Event::toPool(Event& event) {
    // The old flag is tested while the new one is set: a second return does nothing, and the pool
    // cannot hand one event to two dispatches.
    if (std::exchange(event.inPool_, true)) return;
    // A listener may have disposed of the event in a dispatch that it forwarded, which then gave the target back.
    if (!event.data_.isAbsent()) event.data_ = Value();
    event.target_.reset();
    event.currentTarget_.reset();
    plainPool().put(&event);
}

Ref<Event> Event::fromPoolAs(const Class& eventClass, std::string_view type, bool bubbles, const Value& data,
                             Arguments args) {
    Ref<Event> event = poolOf(eventClass).take();
    // A new instance gets just the type; bubbling, data and arguments follow in
    // `reinitializeEvent`, exactly as for a reused one.
    if (!event) event = system::ClassType::newInstance(eventClass, type).as<Event>();
    event->reinitializeEvent(type, bubbles, data, args);
    return event;
}

// Finds the pool by the event's actual class. Unlike `toPool` it clears neither data nor targets,
// so dispose of the event first, or the pool keeps its data alive.
void Event::toPoolAs(Event& event) {
    if (!std::exchange(event.inPool_, true)) poolOf(Class::of(event)).put(&event);
}

void Event::setTarget(EventDispatcher* target) {
    target_ = target;
}

void Event::setCurrentTarget(EventDispatcher* target) {
    currentTarget_ = target;
}

Event& Event::reset(std::string_view type, bool bubbles, const Value& data) {
    if (type.empty())
        type_.clear();
    else
        type_.assign(type);
    bubbles_ = bubbles;
    // Skips the assignment when both values are absent.
    if (!data_.isAbsent() || !data.isAbsent()) data_ = data;
    target_.reset();
    currentTarget_.reset();
    return *this;
}

Event& Event::reinitializeEvent(std::string_view type, bool bubbles, const Value& data, Arguments args) {
    reset(type, bubbles, data);
    stopsPropagation_ = stopsImmediatePropagation_ = disposed_ = inPool_ = false;
    // Runs last, so an override can already read the new type and data.
    initializeEvent(args);
    return *this;
}

// `reset` leaves the flags alone, so `disposed_` stays set until the event is next reinitialized.
void Event::dispose() {
    disposed_ = true;
    reset({}, false, {});
}

std::string Event::toString() const {
    return formatString("[{0} type=\"{1}\" bubbles={2}]", Class::of(*this).name(), type_, bubbles_);
}

}
