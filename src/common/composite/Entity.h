#pragma once

#include "common/composite/ComponentCollection.h"

namespace common::composite {

class ComponentController;
class IBehaviourController;

/// A component that owns an ordered list of others. Disposing of it disposes of them, from the last to the first.
class Entity : public Component {
public:
    static void describe(Describe<Entity>& type);

    using Component::addComponent;
    using Component::getComponent;

    /// None where a subclass keeps its list to itself.
    virtual IComponentCollection* components() { return &collection_; }
    Entity* entity() const override { return const_cast<Entity*>(this); }
    void setParent(Entity* value);
    IBehaviourController& behaviour();

    Ref<Component> addComponent(const Value& component) override;
    bool removeComponents(const Class& type) override;
    bool removeComponent(Component& component) override { return collection_.remove(component); }
    Component* getComponent(const Class& type) const override { return collection_.getByType(type); }
    Component* getComponentByName(std::string_view name) const override { return collection_.getByName(name); }
    Components getComponents(const Class* type = nullptr, bool includeInactive = false,
                             Components result = {}) const override;
    /// A child that does not match is skipped along with its subtree. An entity comes after its descendants.
    Components getComponentsInChildren(const Class* type = nullptr, bool recursive = true, bool includeInactive = false,
                                       Components result = {}) const override;
    void broadcastEvent(events::Event& event) override;

private:
    friend class Component;
    friend class ComponentCollection;

    void disposeContent() override;
    void getChildEventListeners(std::string_view type, Components& listeners);
    void getComponentsByContext(ComponentContext& context) override;

    ComponentCollection collection_{*this};
    Ref<ComponentController> controller_;
};

}
