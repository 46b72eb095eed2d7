#include "common/composite/ComponentBehaviour.h"

#include "common/composite/Entity.h"

#include <algorithm>

namespace common::composite {

void ComponentBehaviour::describe(Describe<ComponentBehaviour>& type) {
    type.base<EventDispatcher>();
}

Entity* ComponentBehaviour::entity() const {
    return controller_ ? controller_->entity() : nullptr;
}

void ComponentControllerCollection::describe(Describe<ComponentControllerCollection>& type) {
    type.base<TypeObject, IDisposable>();
}

bool ComponentControllerCollection::contains(const ComponentBehaviour& behaviour) const {
    return std::find(list_.begin(), list_.end(), &behaviour) != list_.end();
}

void ComponentControllerCollection::dispose() {
    for (const Ref<ComponentBehaviour>& behaviour : std::exchange(list_, {}))
        behaviour->dispose();
}

void ComponentController::describe(Describe<ComponentController>& type) {
    type.base<TypeObject, IBehaviourController, IDisposable>();
}

ComponentController::ComponentController(Entity& entity) : entity_(entity) {}

Ref<ComponentBehaviour> ComponentController::add(Ref<ComponentBehaviour> behaviour) {
    if (behaviour->controller_ == this) return behaviour;
    if (behaviour->controller_) behaviour->controller_->remove(behaviour);
    behaviours_.add(*behaviour);
    behaviour->controller_ = this;
    behaviour->attach();
    return behaviour;
}

Ref<ComponentBehaviour> ComponentController::remove(Ref<ComponentBehaviour> behaviour) {
    behaviours_.remove(*behaviour);
    behaviour->controller_.reset();
    behaviour->detach();
    return behaviour;
}

}
