#pragma once

#include "common/system/reflection/Reflection.h"

namespace common::system {

/// The one reflection of one side of a class, made on first request and kept in the cache.
class Type : public reflection::Reflection {
public:
    static void describe(Describe<Type>& type);

    /// The instance side.
    static const Type& of(const Class& type) { return side(type, true); }

    /// The statics side for a class reference, the instance side for any other value, none for no value.
    static const Type* getType(const Value& value);

    const Type& instanceType() const { return side(type(), true); }
    const Type& getInstanceType() const { return instanceType(); }
    const Type& factoryType() const { return instanceType(); }
    const Type& getFactoryType() const { return instanceType(); }
    const Type& classType() const { return side(type(), false); }
    const Type& getClassType() const { return classType(); }

    using Reflection::Reflection;
    using TypeObject::getType;

private:
    static const Type& side(const Class& type, bool instanceSide);
};

}
