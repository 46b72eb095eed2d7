/*
 * Makes the type for each side of a class on demand and leaves it in the Cache, which is looked up
 * again to give the reference returned.
 */
#include "common/system/Type.h"

#include "common/system/Cache.h"
#include "common/system/ClassType.h"

namespace common::system {

void Type::describe(Describe<Type>& type) {
    type.base<TypeObject>();
}

const Type* Type::getType(const Value& value) {
    if (value.isNone()) return nullptr;
    return &side(*ClassType::getAsClass(value), !value.as<Class>());
}

const Type& Type::side(const Class& type, bool instanceSide) {
    Cache& cache = Cache::cache();
    if (!cache.getTypeCache(type, instanceSide))
        cache.setTypeCache(type, instanceSide, make<Type>(make<reflection::Reflection>(type, instanceSide)));
    return *cache.getTypeCache(type, instanceSide);
}

const Type& Type::instanceType() const {
    Cache& cache = Cache::cache();
    // Shares the cache entry with side(type(), true); whichever runs first decides which
    // reflection the type wraps.
    if (!cache.getTypeCache(type(), true))
        cache.setTypeCache(type(), true, make<Type>(&reflection_->factoryReflection()));
    return *cache.getTypeCache(type(), true);
}

}
