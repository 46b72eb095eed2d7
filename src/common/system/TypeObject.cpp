/*
 * Gives objects their type and a default text, both from the class that they were made as.
 */
#include "common/system/TypeObject.h"

#include "common/system/Type.h"

namespace common::system {

void TypeObject::describe(Describe<TypeObject>& type) {
    type.base<ITypeObject>().dynamic();
}

const Type& TypeObject::getType() const {
    return Type::of(Class::of(*this));
}

std::string TypeObject::toString() const {
    // Empty stands for not made yet; a made text has at least its brackets.
    if (!text_.empty()) return text_;
    const Class& type = Class::of(*this);
    return text_ = "[" + std::string(type.name()) + " (" + type.qualifiedName() + ")]";
}

void disposeIfAble(const Object* object) {
    if (const Ref<IDisposable> disposable = as<IDisposable>(object)) disposable->dispose();
}

}
