/*
 * Finds the class behind a value and converts values to a wanted class. getClass reads the class
 * from the kind of value, getAsClass then swaps a class reference for the class it names, and the
 * type and name lookups build on that. cast applies its rules for texts and numbers first, then
 * toPrimitive, and last a plain class check.
 */
#include "common/system/ClassType.h"

namespace common::system {

using Kind = Class::BuiltIn;

void ClassType::describe(Describe<ClassType>& type) {
    type.base<TypeObject>();
}

bool ClassType::isSubclassOf(const Value& subclass, const Class& superclass) {
    return getInstanceType(subclass).isSubclassOf(&superclass);
}

const Type& ClassType::getInstanceType(const Value& value) {
    const Class* type = getAsClass(value);
    if (!type) throw TypeError("no value has no class");
    return Type::of(*type);
}

const Type* ClassType::getInstanceTypeByClassName(std::string_view className) {
    const Class* type = Class::named(className);
    return type ? &Type::of(*type) : nullptr;
}

bool ClassType::isPrivateClass(const Value& object) {
    if (object.isNone()) return false;
    const Class& type = *getAsClass(object);
    const std::string_view package = type.packageName();
    // An empty package alone is not enough: the name must also contain "::", so a plain name such
    // as "Foo" gives false.
    return type.qualifiedName().find("::") != std::string::npos &&
           (package.empty() || package.find(Class::PRIVATE_MARKER) != std::string_view::npos);
}

const Class* ClassType::getAsClass(const Value& value) {
    const Class* type = getClass(value);
    // The downcast rests on the check before it: an object whose class is `Class` is itself a
    // class reference.
    return type && type->is(Kind::Class) ? static_cast<const Class*>(value.object()) : type;
}

const Class* ClassType::getClass(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Absent:
    case Value::Kind::Null: return nullptr;
    case Value::Kind::Boolean: return &Class::builtIn(Kind::Boolean);
    case Value::Kind::Text: return &Class::builtIn(Kind::String);
    case Value::Kind::Map: return value.mapClass() ? as<Class>(value.mapClass()) : &Class::builtIn(Kind::Object);
    case Value::Kind::Array: return value.listClass() ? as<Class>(value.listClass()) : &Class::builtIn(Kind::Array);
    case Value::Kind::Object: return &Class::of(*value.object());
    case Value::Kind::Number: break;
    }
    const double number = value.toNumber();
    // The narrowest class wins: 5 gives int, 3000000000 is beyond int and gives uint, 2.5 survives
    // neither conversion and gives Number.
    return &Class::builtIn(number == toInt(number) ? Kind::Int : number == toUint(number) ? Kind::Uint : Kind::Number);
}

std::string ClassType::getQualifiedClassName(const Value& value) {
    return value.isNone() ? "null" : getAsClass(value)->qualifiedName();
}

std::string ClassType::getQualifiedSuperclassName(const Value& value) {
    const auto bases = getInstanceType(value).extendsClasses();
    return bases.empty() ? "" : bases.front()->qualifiedName();
}

const Class& ClassType::getDefinitionByName(std::string_view name) {
    const Class* type = Class::named(name);
    if (!type) throw ReferenceError("no class is registered as " + std::string(name));
    return *type;
}

// An empty optional means that the class is not a simple one, while an optional holding null is a
// finished conversion, as for no value to String.
std::optional<Value> toPrimitive(const Value& value, const Class& toType) {
    if (toType.is(Kind::Int)) return Value(value.toInt());
    if (toType.is(Kind::String)) return value.isNone() ? Value(nullptr) : Value(value.toString());
    if (toType.is(Kind::Number)) return Value(value.toNumber());
    if (toType.is(Kind::Boolean)) return Value(value.toBool());
    if (toType.is(Kind::Uint)) return Value(value.toUint());
    if (toType.is(Kind::Object)) return value;
    return std::nullopt;
}

Value ClassType::cast(const Value& value, const Class* toType) {
    if (!toType) return value;
    if (value.isText()) {
        // Tested before "null", so the text "null" turns into false for a Boolean and into no
        // value for every other class.
        if (toType->is(Kind::Boolean)) return value.text() == "true";
        if (value.text() == "null") return nullptr;
        if (toType->is(Kind::Number)) {
            std::string text(value.text());
            // Only the first comma is replaced: "1,5" is parsed as "1.5".
            if (const auto comma = text.find(','); comma != std::string::npos) text[comma] = '.';
            return parseFloat(text);
        }
    } else if (toType->is(Kind::Number) && !value.isNone()) {
        // No value is left out here and reaches toPrimitive, which converts it with toNumber.
        return Value(value.toString()).toNumber();
    }
    if (std::optional<Value> converted = toPrimitive(value, *toType)) return *converted;
    // No value passes for any class that toPrimitive does not handle.
    if (!value.isNone() && !getClass(value)->isA(*toType))
        throw TypeError("cannot convert " + getQualifiedClassName(value) + " to " + toType->qualifiedName());
    return value;
}

}
