#pragma once

#include "common/system/reflection/Member.h"

namespace runtime {
struct RuntimeTypeInfo;
}

namespace common::system::reflection {

/// The member records and flags of one side of a class. Every list that it gives is the caller's own.
class Reflection : public TypeObject {
public:
    static void describe(Describe<Reflection>& type);

    Reflection(const Class& type, bool instanceSide);

    const Class& type() const { return class_; }
    const Class& constructorClass() const { return class_; }
    const runtime::TypeDescription& describeType() const { return description_; }
    const runtime::Traits& traits() const { return description_.traits; }
    /// The registry that the description came from; there is one.
    static const runtime::RuntimeTypeInfo& domain();
    /// The statics side of the class, and its instance side: this reflection itself when it is of that side, else
    /// one made on the first request.
    const Reflection& classReflection() const;
    const Reflection& factoryReflection() const;
    const std::string& qualifiedClassName() const { return class_.qualifiedName(); }
    const std::string& fullName() const { return description_.name; }
    std::string_view name() const { return class_.name(); }
    std::string_view packageName() const { return class_.packageName(); }

    /// Every reflection is made from a class, so none is of an empty value.
    bool hasInstance() const { return true; }
    bool isNull() const { return false; }
    bool isUndefined() const { return false; }
    bool isPrimitive() const;
    bool isArray() const { return class_.is(Class::BuiltIn::Array); }
    bool isDictionary() const { return class_.is(Class::BuiltIn::Map); }
    bool isDate() const { return class_.is(Class::BuiltIn::Date); }
    bool isXML() const { return class_.is(Class::BuiltIn::XML); }
    bool isXMLList() const { return class_.is(Class::BuiltIn::XMLList); }
    bool isFunction() const { return class_.is(Class::BuiltIn::Function); }
    bool isVector() const { return vectorElementType() != nullptr; }
    bool isDynamic() const { return isArray() || isDictionary() || description_.isDynamic; }
    bool isEnumeration() const { return isDynamic() || isVector(); }
    /// The instance side of a `Proxy`: its objects answer access by name themselves.
    bool isProxy() const;
    bool isStatic() const { return description_.isStatic; }
    bool isClass() const { return isStatic(); }
    bool isFactory() const { return !isStatic(); }
    bool isFinal() const { return description_.isFinal; }
    bool isInterface() const { return class_.isInterface(); }
    const Class* vectorElementType() const { return class_.elementClass(); }

    std::vector<const Class*> extendsClasses() const { return description_.traits.bases; }
    std::vector<const Class*> interfaces() const { return description_.traits.interfaces; }
    bool isExtendedClass(const Class* type) const;
    bool isImplementedInterface(const Class* type) const;
    bool isSubclassOf(const Class* type) const { return isExtendedClass(type) || isImplementedInterface(type); }
    bool isExtended(const Class* type) const { return isSubclassOf(type); }
    bool isInstanceOf(const Class* type) const { return type == &class_ || isSubclassOf(type); }

    std::vector<const Constant*> constants() const;
    std::vector<const Constant*> getConstants() const { return constants(); }
    std::vector<const Field*> fields() const;
    std::vector<const Field*> getFields() const { return fields(); }
    std::vector<const Property*> properties() const { return getProperties(nullptr); }
    std::vector<const Property*> getProperties(const Access* access) const;
    std::vector<const Method*> methods() const;
    std::vector<const Method*> getMethods() const { return methods(); }
    /// The constants, then the fields, the properties and the methods.
    std::vector<const Member*> members() const { return members_; }
    std::vector<const Member*> getMembers(const MemberType* memberType) const;

    const Field* getField(std::string_view name) const;
    const Property* getProperty(std::string_view name) const;
    const Method* getMethod(std::string_view name) const;
    const Member* getMember(std::string_view name) const;

    std::vector<MetaData> metaData() const { return getMetaData({}); }
    std::vector<MetaData> getMetaData(std::string_view name) const;

    const Constructor& constructorInfo() const { return constructor_; }
    /// Those of a function; no class of the client describes a function, so always none.
    std::vector<Parameter> parameters() const { return {}; }
    std::vector<Parameter> getParameters() const { return parameters(); }

    /// Arguments beyond the constructor's parameters are dropped; too few are an `ArgumentError`.
    Value newInstance(Arguments arguments = {}) const;

    std::string toString() const override { return class_.toString(); }

private:
    const Class& class_;
    const runtime::TypeDescription description_;
    const Constructor constructor_;
    std::vector<Constant> constants_;
    std::vector<Field> fields_;
    std::vector<Property> properties_;
    std::vector<Method> methods_;
    std::vector<const Member*> members_;
    mutable Ref<const Reflection> otherSide_;
};

}
