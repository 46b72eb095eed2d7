/*
 * Empties the queues of extensions, links and processors, in each case mapping a whole batch
 * before making or injecting its objects, so that items can depend on later ones. Extensions are
 * then taken one by one, because extending the context may queue more. Links and processors are
 * swapped out of their queues in one go, so whatever is queued meanwhile waits for the next
 * `initialize`.
 */
#include "common/context/Managers.h"

#include <algorithm>

namespace common::context {

using injection::IInjector;

namespace {

Ref<Object> objectOf(IInjector& injector, const Value& item) {
    const Ref<Class> type = item.as<Class>();
    return type ? injector.getObject(*type) : item.object();
}

/// Maps all the items, then makes the classes' singletons and injects the objects.
void prepare(IInjector& injector, const Value::Array items) {
    // `items` is a copy, so a constructor that queues something during these loops does not
    // disturb them.
    for (const Value& item : items)
        mapItem(injector, item);
    for (const Value& item : items) {
        const Ref<Object> object = objectOf(injector, item);
        if (!item.as<Class>()) injector.inject(*object);
    }
}

// Compares by identity, not by class: two objects of one class are both added.
template <class T>
bool addOnce(std::vector<Ref<T>>& list, T& object) {
    if (std::find(list.begin(), list.end(), &object) != list.end()) return false;
    list.push_back(&object);
    return true;
}

// The list is emptied before the first disposal, so code that re-enters from a `dispose` finds
// nothing left to dispose of again.
template <class T>
void disposeAll(std::vector<Ref<T>>& list) {
    for (const Ref<T>& object : std::exchange(list, {}))
        system::disposeIfAble(object.object());
}

template <class Test>
Ref<Link> firstOf(const Links& links, Test test) {
    const auto found = std::find_if(links.begin(), links.end(), test);
    return found == links.end() ? nullptr : *found;
}

}

void mapItem(IInjector& injector, const Value& item) {
    if (const Ref<Class> type = item.as<Class>())
        injector.map(*type).asSingleton();
    else
        injector.map(Class::of(system::reflection::objectIn(item))).toValue(item.object());
}

void ExtensionManager::describe(Describe<ExtensionManager>& type) {
    type.base<TypeObject, IDisposable>();
}

void ExtensionManager::initialize() {
    IInjector& injector = context_->injector();
    prepare(injector, queue_);
    // With A and B queued, where A queues class C: A is removed and extended, the queue is B, C,
    // then B runs, and C resolves to nothing, so the restart maps and makes C.
    while (hasQueued()) {
        const Ref<Object> extension = objectOf(injector, Value(queue_.front()));
        // A class that an earlier extension has queued is not mapped yet.
        if (!extension) return initialize();
        // Removed before it is extended, so that a nested `initialize` does not meet it again.
        queue_.erase(queue_.begin());
        install(cast<IExtension>(*extension));
    }
}

// The object is listed before `extend` runs, so an extension that installs itself again does not
// recurse.
void ExtensionManager::install(IExtension& extension) {
    if (addOnce(extensions_, extension)) extension.extend(*context_);
}

void ExtensionManager::dispose() {
    queue_.clear();
    disposeAll(extensions_);
}

void LinkManager::describe(Describe<LinkManager>& type) {
    type.base<TypeObject, IDisposable>();
}

// The result refers to the link itself, not to its place in the queue, so it outlasts growth of
// the queue and the move to `links_`.
Link& LinkManager::add(const Value& item) {
    const Ref<Link> link = item.as<Link>();
    return *queue_.emplace_back(link ? link : make<Link>(item));
}

Links LinkManager::initialize() {
    const Links links = std::exchange(queue_, {});
    for (const Ref<Link>& link : links)
        link->mapIn(context_->injector());
    for (const Ref<Link>& link : links) {
        // A link is listed after it is ready, so the find methods do not see the ones still
        // waiting in this loop.
        link->makeReady(context_->injector());
        install(*link);
    }
    return links;
}

Ref<Link> LinkManager::findBeanById(std::string_view name) const {
    return firstOf(links_, [&](const Ref<Link>& link) { return link->name() == name; });
}

Ref<Link> LinkManager::findBeanByType(const Class& type) const {
    return firstOf(links_, [&](const Ref<Link>& link) { return link->type() == &type; });
}

// Takes a link found in `links_`, or null, which passes through. The link is handed over
// undisposed; by then the parameter may hold the last reference to it.
Ref<Link> LinkManager::remove(Ref<Link> link) {
    if (link) links_.erase(std::find(links_.begin(), links_.end(), link));
    return link;
}

void LinkManager::dispose() {
    // Iterates over a copy, since disposing of an instance may remove links.
    for (const Ref<Link>& link : Links(links_))
        link->dispose();
}

void ProcessorManager::describe(Describe<ProcessorManager>& type) {
    type.base<TypeObject, IDisposable>();
}

void ProcessorManager::initialize() {
    const Value::Array items = std::exchange(queue_, {});
    prepare(context_->injector(), items);
    for (const Value& item : items)
        install(cast<IProcessor>(*objectOf(context_->injector(), item)));
}

// `initialize` leaves `inject` off because `prepare` has already injected the queued objects.
void ProcessorManager::install(IProcessor& processor, bool inject) {
    if (!addOnce(processors_, processor)) return;
    mapItem(context_->injector(), processor);
    if (inject) context_->injector().inject(processor);
}

void ProcessorManager::run(void (IProcessor::*step)(Link&), const Links& links) {
    // Works on a copy: a processor installed during a step joins from the next run on, without
    // invalidating this loop.
    for (const Ref<IProcessor>& processor : std::vector(processors_))
        for (const Ref<Link>& link : links)
            ((*processor).*step)(*link);
}

void ProcessorManager::injectProcessors() {
    for (const Ref<IProcessor>& processor : processors_)
        context_->injector().inject(*processor);
}

void ProcessorManager::dispose() {
    queue_.clear();
    disposeAll(processors_);
}

}
