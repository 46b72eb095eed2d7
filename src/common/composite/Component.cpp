/*
 * Gives components their life cycle and lets them reach their siblings through the parent.
 * Queries, removals and broadcasts climb by way of parent_; without one they answer null, false or
 * the list they were given. Messages are different: deliver gathers the receivers into a context
 * and then calls the named method on each. Disposed components go to a pool kept for their class,
 * from which instantiate takes them again before it constructs new ones.
 */
#include "common/composite/Component.h"

#include "base/ScopeExit.h"
#include "common/composite/ComponentContext.h"
#include "common/composite/Entity.h"
#include "common/system/Cache.h"
#include "common/system/Pool.h"
#include "common/system/Type.h"
#include "common/system/errors/Errors.h"

namespace common::composite {

using events::Event;

namespace {

system::Pool<Component>& poolOf(const Class& type) {
    // The slot is looked up on the first call only; later calls reuse it and just pick the pool
    // for the type.
    static const auto pools =
        system::Cache::cache().slotObject<system::Cache>(classOf<Component>().qualifiedName() + "-pool");
    return pools->obtain<system::Pool<Component>>(type);
}

}

void Component::describe(Describe<Component>& type) {
    type.base<EventDispatcher>();
}

Ref<Component> Component::instantiate(const Class& componentType) {
    if (const Ref<Component> idle = poolOf(componentType).take()) {
        // The flag is up only around this call, as reinitialize throws whenever it is down.
        // Clearing disposed_ lets a later dispose run again; otherwise it would return at once.
        idle->reinitializeState_ = true;
        idle->disposed_ = false;
        idle->reinitialize();
        idle->reinitializeState_ = false;
        return idle;
    }
    // The conversion gives an empty reference when the constructed object is not a component, and
    // the error below names the class.
    if (Ref<Component> made = componentType.construct({}).as<Component>()) return made;
    throw system::errors::IllegalArgumentError(componentType.qualifiedName() + ", component must extend the " +
                                               classOf<Component>().qualifiedName());
}

void Component::reinitialize() {
    if (!reinitializeState_) throw IllegalOperationError("method is called internally by the framework");
}

void Component::sendMessage(std::string_view methodName, const Class* componentType, bool includeInactive,
                            Arguments arguments) {
    deliver(false, methodName, componentType, includeInactive, arguments);
}

void Component::broadcastMessage(std::string_view methodName, const Class* componentType, bool includeInactive,
                                 Arguments arguments) {
    deliver(true, methodName, componentType, includeInactive, arguments);
}

void Component::deliver(bool recursive, std::string_view methodName, const Class* type, bool includeInactive,
                        Arguments arguments) {
    // Only this component's own flag counts here; a disabled parent does not stop the message,
    // although active would answer false.
    if (!enabled_ && !includeInactive) return;
    const Ref<ComponentContext> context = ComponentContext::getInstance();
    context->args.assign(arguments.begin(), arguments.end());
    // A missing type, or one that does not derive from Component, widens the search to all
    // components.
    context->type = type && type->isA(classOf<Component>()) ? type : &classOf<Component>();
    context->recursive = recursive;
    context->includeInactive = includeInactive;
    getComponentsByContext(*context);
    // Receivers are gathered before the first call, and those without a method of that name are
    // skipped.
    for (const Ref<Component>& component : context->componentsCollection)
        if (const auto* method = component->getType().getMethod(methodName))
            method->invokeOn(*component, context->args);
    ComponentContext::putInstance(*context);
}

void Component::getComponentsByContext(ComponentContext& context) {
    if (parent_) parent_->getComponentsByContext(context);
}

Ref<Component> Component::addComponent(const Value& component) {
    return parent_ ? parent_->addComponent(component) : nullptr;
}

bool Component::removeComponents(const Class& type) {
    return parent_ && parent_->removeComponents(type);
}

bool Component::removeComponent(Component& component) {
    return parent_ && parent_->removeComponent(component);
}

void Component::broadcastEvent(Event& event) {
    if (parent_) parent_->broadcastEvent(event);
}

void Component::broadcastEventWith(std::string_view type, const Value& data) {
    const Ref<Event> event = Event::fromPool(type, false, data);
    broadcastEvent(*event);
    // The event goes back to the pool as soon as the broadcast returns, so its use must end with
    // the broadcast.
    Event::toPool(*event);
}

void Component::broadcastEventAs(const Class& eventClass, std::string_view type, const Value& data, Arguments args) {
    const Ref<Event> event = Event::fromPoolAs(eventClass, type, false, data, args);
    broadcastEvent(*event);
    Event::toPoolAs(*event);
}

Component* Component::getComponent(const Class& type) const {
    return parent_ ? parent_->getComponent(type) : nullptr;
}

Component* Component::getComponentByName(std::string_view name) const {
    return parent_ ? parent_->getComponentByName(name) : nullptr;
}

Components Component::getComponents(const Class* type, bool includeInactive, Components result) const {
    // The list is moved up the chain and back, so whatever the caller already had in it is kept.
    return parent_ ? parent_->getComponents(type, includeInactive, std::move(result)) : std::move(result);
}

Components Component::getComponentsInChildren(const Class* type, bool recursive, bool includeInactive,
                                              Components result) const {
    if (!parent_) return result;
    return parent_->getComponentsInChildren(type, recursive, includeInactive, std::move(result));
}

bool Component::active() const {
    // A component is active only if it and each parent above it are: an enabled one under a
    // disabled parent is not.
    return enabled_ && (!parent_ || parent_->active());
}

Component& Component::root() {
    return parent_ ? parent_->root() : *this;
}

events::EventDispatcher* Component::bubbleParent() const {
    return parent();
}

void Component::attachToParent() {
    // The event goes out before attach runs, so listeners see the component before its own attach
    // work is done.
    dispatchEventWith(Event::ADDED, true);
    attach();
}

void Component::detachFromParent() {
    // The two separate tests let a listener to REMOVED call this again. The inner call finds
    // Announcing, skips the event and detaches; the outer one then finds Detaching and does
    // nothing more. Event and detach thus happen once each.
    if (removal_ == Removal::None) {
        removal_ = Removal::Announcing;
        dispatchEventWith(Event::REMOVED, true);
    }
    if (removal_ == Removal::Announcing) {
        removal_ = Removal::Detaching;
        detach();
    }
}

void Component::dispose() {
    if (disposed_ || disposing_) return;
    // Removal from the parent may drop the last other reference, and the steps below still use
    // this object.
    const Ref<Component> keepAlive = this;
    // Stops a nested dispose, such as one started by the removal or by disposeContent, from
    // running the steps twice. The scope exit lowers the flag even after an exception, and before
    // keepAlive lets go, as locals are destroyed in reverse order.
    disposing_ = true;
    const ScopeExit done([this] { disposing_ = false; });
    if (parent_) parent_->removeComponent(*this);
    disposeContent();
    EventDispatcher::dispose();
    disposed_ = true;
    // Comes last, so that a component enters the pool only once it is detached, emptied and marked
    // as disposed.
    poolOf(Class::of(*this)).put(this);
}

}
