#include "common/composite/Entity.h"

#include "common/composite/ComponentBehaviour.h"
#include "common/composite/ComponentContext.h"

namespace common::composite {

namespace {

bool matches(const Component& component, const Class* type, bool includeInactive) {
    return (includeInactive || component.enabled()) && (!type || Class::of(component).isA(*type));
}

Entity* asEntity(Component& component) {
    return component.entity() == &component ? component.entity() : nullptr;
}

}

void Entity::describe(Describe<Entity>& type) {
    type.base<Component>();
}

void Entity::setParent(Entity* value) {
    if (value == this)
        refuse(*this, ", An parent cannot be added as a child to itself or one of its children (or children's "
                      "children, etc.)");
    if (value == parent()) return;
    if (value)
        value->addComponent(this);
    else
        parent()->removeComponent(*this);
}

IBehaviourController& Entity::behaviour() {
    if (!controller_) controller_ = make<ComponentController>(*this);
    return *controller_;
}

Ref<Component> Entity::addComponent(const Value& component) {
    if (component.isNone()) refuse(*this, ", component can not be null");
    const Ref<Class> type = component.as<Class>();
    const Ref<Component> child = type ? instantiate(*type) : component.as<Component>();
    if (!child) refuse(*this, ", component must extend the " + classOf<Component>().qualifiedName());
    collection_.refuseCycle(*child);
    if (Entity* former = child->parent()) former->removeComponent(*child);
    collection_.add(*child);
    return child;
}

bool Entity::removeComponents(const Class& type) {
    const Components matching = getComponents(&type);
    for (const Ref<Component>& component : matching)
        if (component->parent() == this) component->dispose();
    return !matching.empty();
}

Components Entity::getComponents(const Class* type, bool includeInactive, Components result) const {
    return Entity::getComponentsInChildren(type, false, includeInactive, std::move(result));
}

Components Entity::getComponentsInChildren(const Class* type, bool recursive, bool includeInactive,
                                           Components result) const {
    for (const Ref<Component>& child : collection_.children_) {
        if (!matches(*child, type, includeInactive)) continue;
        if (recursive && asEntity(*child))
            result = child->getComponentsInChildren(type, true, includeInactive, std::move(result));
        result.push_back(child);
    }
    return result;
}

void Entity::broadcastEvent(events::Event& event) {
    if (event.bubbles()) throw ArgumentError("Broadcast of bubbling events is prohibited");
    const Ref<ComponentContext> scratch = ComponentContext::getInstance();
    getChildEventListeners(event.type(), scratch->componentsCollection);
    // The stop flags stay set, so after an immediate stop each later component runs its first listener only.
    for (const Ref<Component>& listener : scratch->componentsCollection)
        listener->dispatchEvent(event);
    ComponentContext::putInstance(*scratch);
}

void Entity::getChildEventListeners(std::string_view type, Components& listeners) {
    if (hasEventListener(type)) listeners.push_back(this);
    for (const Ref<Component>& child : collection_.children_) {
        if (Entity* subtree = asEntity(*child))
            subtree->getChildEventListeners(type, listeners);
        else if (child->hasEventListener(type))
            listeners.push_back(child);
    }
}

void Entity::getComponentsByContext(ComponentContext& context) {
    if (!enabled() && !context.includeInactive) return;
    for (const Ref<Component>& child : collection_.children_) {
        if (!matches(*child, context.type, true)) continue;
        if (Entity* subtree = asEntity(*child))
            subtree->getComponentsByContext(context);
        else
            context.componentsCollection.push_back(child);
    }
    context.componentsCollection.push_back(this);
}

void Entity::disposeContent() {
    if (controller_) controller_->dispose();
    collection_.dispose();
}

}
