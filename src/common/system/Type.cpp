#include "common/system/Type.h"

#include "common/system/Cache.h"
#include "common/system/ClassType.h"

namespace common::system {

void Type::describe(Describe<Type>& type) {
    type.base<Reflection>();
}

const Type* Type::getType(const Value& value) {
    if (value.isNone()) return nullptr;
    return &side(ClassType::getAsClass(value), !value.as<Class>());
}

const Type& Type::side(const Class& type, bool instanceSide) {
    Cache& cache = Cache::cache();
    if (!cache.getTypeCache(type, instanceSide)) cache.setTypeCache(type, instanceSide, make<Type>(type, instanceSide));
    return *cache.getTypeCache(type, instanceSide);
}

}
