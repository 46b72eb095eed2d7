/*
 * Gives one face to what is known about one side of a class, statics or instance. Each instance
 * holds a single reflection and passes nearly every question on to it, so the answers are those of
 * that side. Types are reached through of, getType or classType, which lead to side and the cache,
 * and through instanceType, which uses the same cache. Several methods are second names for
 * another and add no behaviour.
 */
#pragma once

#include "common/system/reflection/Reflection.h"

namespace common::system {

/// One side of one class, made on first request and kept in the cache. It answers through its reflection.
class Type : public TypeObject {
public:
    static void describe(Describe<Type>& type);

    /// The instance side.
    static const Type& of(const Class& type) { return side(type, true); }

    /// The statics side for a class reference, the instance side for any other value, none for no value.
    static const Type* getType(const Value& value);
    using TypeObject::getType;

    // Needs a reflection that is not null, since the methods use it without a check. Does not
    // enter the type in the cache; side and instanceType do that.
    explicit Type(Ref<const reflection::Reflection> reflection) : reflection_(std::move(reflection)) {}

    // Also the key under which classType and instanceType look in the cache, whichever side this
    // type is.
    const Class& type() const { return reflection_->type(); }
    const Class& constructorClass() const { return reflection_->constructorClass(); }
    const std::string& qualifiedClassName() const { return reflection_->qualifiedClassName(); }
    const std::string& fullName() const { return reflection_->fullName(); }
    std::string_view name() const { return reflection_->name(); }
    std::string_view packageName() const { return reflection_->packageName(); }

    /// Made over this side's instance-side reflection when the cache has none yet.
    const Type& instanceType() const;
    // The three names from here on give the same cached object as instanceType.
    const Type& getInstanceType() const { return instanceType(); }
    const Type& factoryType() const { return instanceType(); }
    const Type& getFactoryType() const { return instanceType(); }
    // The way from an instance side to the static constants: scan in Enum.cpp calls it before
    // constants(). On a statics side it looks up the entry for that same side.
    const Type& classType() const { return side(type(), false); }
    const Type& getClassType() const { return classType(); }

    // ClassType::getQualifiedSuperclassName takes the first entry as the superclass, so the
    // nearest base has to come first.
    std::vector<const Class*> extendsClasses() const { return reflection_->extendsClasses(); }
    std::vector<const Class*> interfaces() const { return reflection_->interfaces(); }
    bool isExtendedClass(const Class* type) const { return reflection_->isExtendedClass(type); }
    bool isImplementedInterface(const Class* type) const { return reflection_->isImplementedInterface(type); }
    bool isExtended(const Class* type) const { return reflection_->isExtended(type); }
    bool isSubclassOf(const Class* type) const { return reflection_->isSubclassOf(type); }
    bool isInstanceOf(const Class* type) const { return reflection_->isInstanceOf(type); }

    bool isNull() const { return reflection_->isNull(); }
    bool isUndefined() const { return reflection_->isUndefined(); }
    // ClassType::isPrimitive asks this of the instance side of a value's class, after ruling out
    // values that convert to false.
    bool isPrimitive() const { return reflection_->isPrimitive(); }
    bool isArray() const { return reflection_->isArray(); }
    bool isDictionary() const { return reflection_->isDictionary(); }
    bool isDate() const { return reflection_->isDate(); }
    bool isXML() const { return reflection_->isXML(); }
    bool isXMLList() const { return reflection_->isXMLList(); }
    bool isFunction() const { return reflection_->isFunction(); }
    bool isVector() const { return reflection_->isVector(); }
    bool isDynamic() const { return reflection_->isDynamic(); }
    bool isEnumeration() const { return reflection_->isEnumeration(); }
    bool isProxy() const { return reflection_->isProxy(); }
    bool isStatic() const { return reflection_->isStatic(); }
    bool isClass() const { return reflection_->isClass(); }
    bool isFactory() const { return reflection_->isFactory(); }
    bool isFinal() const { return reflection_->isFinal(); }
    bool isInterface() const { return reflection_->isInterface(); }
    const Class* vectorElementType() const { return reflection_->vectorElementType(); }

    const runtime::TypeDescription& describeType() const { return reflection_->describeType(); }
    static const runtime::RuntimeTypeInfo& domain() { return reflection::Reflection::domain(); }
    // Objects made by ClassType::newInstanceWith, and through it by Factory, come from this call
    // on the instance side.
    Value newInstance(Arguments arguments = {}) const { return reflection_->newInstance(arguments); }

    // Returns the list by value, with pointers that give no ownership of the constants.
    std::vector<const reflection::Constant*> constants() const { return reflection_->constants(); }
    std::vector<const reflection::Constant*> getConstants() const { return constants(); }
    std::vector<const reflection::Field*> fields() const { return reflection_->fields(); }
    std::vector<const reflection::Field*> getFields() const { return fields(); }
    const reflection::Field* getField(std::string_view name) const { return reflection_->getField(name); }
    std::vector<const reflection::Property*> properties() const { return reflection_->properties(); }
    // Passes the access on unchecked, a null one included, so its meaning is up to the reflection.
    std::vector<const reflection::Property*> getProperties(const reflection::Access* access) const {
        return reflection_->getProperties(access);
    }
    const reflection::Property* getProperty(std::string_view name) const { return reflection_->getProperty(name); }
    std::vector<const reflection::Method*> methods() const { return reflection_->methods(); }
    std::vector<const reflection::Method*> getMethods() const { return methods(); }
    const reflection::Method* getMethod(std::string_view name) const { return reflection_->getMethod(name); }
    std::vector<const reflection::Member*> members() const { return reflection_->members(); }
    std::vector<const reflection::Member*> getMembers(const reflection::MemberType* memberType) const {
        return reflection_->getMembers(memberType);
    }
    const reflection::Member* getMember(std::string_view name) const { return reflection_->getMember(name); }
    std::vector<reflection::MetaData> metaData() const { return reflection_->metaData(); }
    std::vector<reflection::MetaData> getMetaData(std::string_view name) const {
        return reflection_->getMetaData(name);
    }
    const reflection::Constructor& constructorInfo() const { return reflection_->constructorInfo(); }
    std::vector<reflection::Parameter> parameters() const { return reflection_->parameters(); }
    std::vector<reflection::Parameter> getParameters() const { return parameters(); }

private:
    // Looks up or makes the type for one side: of passes true and classType false, so a class has
    // up to two cache entries.
    static const Type& side(const Class& type, bool instanceSide);

    // Shared ownership keeps the reflection alive as long as the type, and with it whatever it
    // owns that the methods return by reference. Being const, it ties the type to one side for
    // life.
    const Ref<const reflection::Reflection> reflection_;
};

}
