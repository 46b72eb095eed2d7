#pragma once

#include "common/events/EventDispatcher.h"

namespace common::composite {

class Component;
class ComponentContext;
class Entity;

using Components = std::vector<Ref<Component>>;

/// A pooled part of an entity. Disposing of it returns it to its class's pool with every field as it was, so a subclass
/// resets itself in `dispose` or in `reinitialize`.
///
/// On a plain component the tree operations act on its entity, that is on its siblings, and do nothing without one.
class Component : public events::EventDispatcher {
public:
    static void describe(Describe<Component>& type);

    /// The instance of exactly that class that was disposed of last; else a new one.
    static Ref<Component> instantiate(const Class& componentType);

    template <class T>
    static Ref<T> instantiate() {
        return static_cast<T*>(instantiate(classOf<T>()).get());
    }

    /// Calls the described method of that name on the components of the entity, children first, through the whole
    /// subtree. The two differ only in the `recursive` flag of their context.
    virtual void sendMessage(std::string_view methodName, const Class* componentType = nullptr,
                             bool includeInactive = false, Arguments arguments = {});
    virtual void broadcastMessage(std::string_view methodName, const Class* componentType = nullptr,
                                  bool includeInactive = false, Arguments arguments = {});

    /// Takes a component or a class of component. One that is already there leaves and comes back at the end.
    virtual Ref<Component> addComponent(const Value& component);
    /// Disposes of the enabled components of that class.
    virtual bool removeComponents(const Class& type);
    /// Does not dispose of it.
    virtual bool removeComponent(Component& component);

    /// Dispatches the event on the entity and on everything below it, in pre-order. It must not be a bubbling one.
    virtual void broadcastEvent(events::Event& event);
    virtual void broadcastEventWith(std::string_view type, const Value& data = {});
    virtual void broadcastEventAs(const Class& eventClass, std::string_view type, const Value& data = {},
                                  Arguments args = {});

    virtual Component* getComponent(const Class& type) const;
    /// Both append to `result`; hand in a list that is kept, moved, to spare an allocation.
    virtual Components getComponents(const Class* type = nullptr, bool includeInactive = false,
                                     Components result = {}) const;
    virtual Component* getComponentByName(std::string_view name) const;
    virtual Components getComponentsInChildren(const Class* type = nullptr, bool recursive = true,
                                               bool includeInactive = false, Components result = {}) const;

    template <class T>
    Ref<T> addComponent() {
        return static_cast<T*>(addComponent(classOf<T>()).get());
    }

    template <class T>
    T* getComponent() const {
        return static_cast<T*>(getComponent(classOf<T>()));
    }

    virtual Entity* parent() const { return parent_.get(); }
    /// Of a plain component its parent; of an entity, itself.
    virtual Entity* entity() const { return parent(); }
    virtual const std::string& name() const { return name_; }
    virtual void setName(std::string_view name) { name_ = name; }
    virtual bool enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Enabled, along with all its ancestors.
    virtual bool active() const;
    virtual Component& root();
    /// True while it lies in its pool, from where anyone may take it again.
    bool disposed() const { return disposed_; }

    /// Leaves the entity, drops the listeners and goes to the pool. A second call does nothing.
    void dispose() override;

private:
    friend class ComponentCollection;
    friend class Entity;

    // The tree's own steps.
    virtual void getComponentsByContext(ComponentContext& context);
    virtual void attachToParent();
    virtual void detachFromParent();

protected:
    /// Runs when the component is taken from its pool.
    virtual void reinitialize();
    /// Run after the bubbling events "added" and "removed"; the component is in its entity during both.
    virtual void attach() {}
    virtual void detach() {}

    EventDispatcher* bubbleParent() const override;

private:
    /// How far a removal has come. A listener or hook that removes the component again goes on from there.
    enum class Removal { None, Announcing, Detaching };

    virtual void disposeContent() {}
    void deliver(bool recursive, std::string_view methodName, const Class* type, bool includeInactive,
                 Arguments arguments);

    Weak<Entity> parent_;
    std::string name_;
    Removal removal_ = Removal::None;
    bool enabled_ = true, disposing_ = false, disposed_ = false, reinitializeState_ = false;
};

}
