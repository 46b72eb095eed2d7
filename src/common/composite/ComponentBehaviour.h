#pragma once

#include "common/composite/Component.h"

namespace common::composite {

class ComponentController;

/// An object that is attached to an entity without being one of its components.
class ComponentBehaviour : public events::EventDispatcher {
public:
    static void describe(Describe<ComponentBehaviour>& type);

    ComponentController* controller() const { return controller_.get(); }
    Entity* entity() const;

protected:
    virtual void attach() {}
    /// Does not run when the entity is disposed of.
    virtual void detach() {}

private:
    friend class ComponentController;

    Weak<ComponentController> controller_;
};

class IBehaviourController : public virtual Object {
public:
    virtual Ref<ComponentBehaviour> add(Ref<ComponentBehaviour> behaviour) = 0;
    virtual Ref<ComponentBehaviour> remove(Ref<ComponentBehaviour> behaviour) = 0;
};

class ComponentControllerCollection : public TypeObject, public IDisposable {
public:
    static void describe(Describe<ComponentControllerCollection>& type);

    void add(ComponentBehaviour& behaviour) { list_.push_back(&behaviour); }
    bool remove(const ComponentBehaviour& behaviour) { return std::erase(list_, &behaviour) > 0; }
    bool contains(const ComponentBehaviour& behaviour) const;
    const std::vector<Ref<ComponentBehaviour>>& list() const { return list_; }
    void dispose() override;

private:
    std::vector<Ref<ComponentBehaviour>> list_;
};

/// Owns the behaviours of one entity.
class ComponentController : public TypeObject, public IBehaviourController, public IDisposable {
public:
    static void describe(Describe<ComponentController>& type);

    explicit ComponentController(Entity& entity);

    Entity* entity() const { return entity_.get(); }
    Ref<ComponentBehaviour> add(Ref<ComponentBehaviour> behaviour) override;
    Ref<ComponentBehaviour> remove(Ref<ComponentBehaviour> behaviour) override;
    void dispose() override { behaviours_.dispose(); }

private:
    Weak<Entity> entity_;
    ComponentControllerCollection behaviours_;
};

}
