#pragma once

#include "common/system/Type.h"
#include "common/system/utils/Definitions.h"

namespace common::system {

/// The general conversion to a built-in simple class, which `cast` and the converters of decoded data make; none for
/// any other class.
std::optional<Value> toPrimitive(const Value& value, const Class& toType);

/// The front door of the type registry. Where a value's class is wanted, a class reference stands for itself.
struct ClassType : TypeObject {
    static void describe(Describe<ClassType>& type);

    static constexpr std::string_view VECTOR = Class::VECTOR;

    static const Type& getClassType(const Value& value) { return getInstanceType(value).classType(); }
    /// Raises a `TypeError` for no value.
    static const Type& getInstanceType(const Value& value);
    static bool isSubclassOf(const Value& subclass, const Class& superclass);
    static const Type* getType(const Value& value) { return Type::getType(value); }
    using TypeObject::getType;

    static const Class* getDefinition(std::string_view name) { return Class::named(name); }
    static const Class* getClassByName(std::string_view className) { return Class::named(className); }
    static const Type* getTypeByClassName(std::string_view className) { return getType(Class::named(className)); }
    static const Type* getClassTypeByClassName(std::string_view className) { return getTypeByClassName(className); }
    static const Type* getInstanceTypeByClassName(std::string_view className);

    static bool isPrivateClass(const Value& object);
    static bool isInterface(const Class& type) { return type.isInterface(); }

    /// None for no value.
    static const Class* getAsClass(const Value& value);
    /// A class reference is of the class `Class`; a number is an `int`, a `uint` or a `Number`, whichever holds it.
    static const Class* getClass(const Value& value);

    template <class... Args>
    static Value newInstance(const Class& type, const Args&... args) {
        return newInstanceWith(type, {Value(args)...});
    }
    static Value newInstanceWith(const Class& type, Arguments args) { return Type::of(type).newInstance(args); }

    static std::string getQualifiedClassName(const Value& value);
    static std::string getQualifiedSuperclassName(const Value& value);
    /// Raises a `ReferenceError` for a name that is not registered.
    static const Class& getDefinitionByName(std::string_view name);

    static bool isVector(const Value& value) { return getQualifiedClassName(value).starts_with(VECTOR); }
    static bool isPrimitive(const Value& value) { return value.toBool() && Type::of(*getClass(value)).isPrimitive(); }

    /// Converts a value for a member of that class, reading texts as the data tables write them: only "true" is true,
    /// "null" is no value, and a comma may stand for the decimal point.
    static Value cast(const Value& value, const Class* toType);
};

}
