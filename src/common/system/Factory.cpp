/*
 * Hands out returned objects again, keeping one pool of idle instances for each exact class.
 */
#include "common/system/Factory.h"

#include "common/system/ClassType.h"

namespace common::system {

void Factory::describe(Describe<Factory>& type) {
    type.base<TypeObject, IDisposable>();
}

Ref<Object> Factory::newInstance(const Class& type, Arguments arguments) const {
    return ClassType::newInstanceWith(type, arguments).object();
}

Ref<Object> Factory::getInstance(const Class& type, Arguments arguments) {
    // The lookup enters an empty pool for a class asked for the first time.
    Ref<Object> idle = idle_[&type].take();
    return idle ? idle : newInstance(type, arguments);
}

void Factory::returnInstance(const Value& instance) {
    if (instance.isObject() && !instance.as<Class>()) idle_[&Class::of(*instance.object())].put(instance.object());
}

}
