#pragma once

#include "runtime/TypeDescription.h"

namespace common::system {

namespace reflection {
class ClassBuilder;
}

/// A class reference: the identity of one registered class or interface. Get one with `classOf<T>()`.
/// References live for the whole run, and a class is asked to describe itself only when someone wants to know.
class Class final : public Object {
public:
    using Describer = void (*)(reflection::ClassBuilder&);
    using Factory = Ref<Object> (*)(Arguments);

    enum class BuiltIn { Int, Uint, Number, String, Boolean, Object, Array, Class, Function, Date, XML, XMLList, Map };

    static constexpr std::string_view VECTOR = "vec::Vector.";
    /// Stands in the package of a class that is private to one source file.
    static constexpr std::string_view PRIVATE_MARKER = "(anonymous namespace)";

    static const Class& builtIn(BuiltIn kind);
    static const Class& vectorOf(const Class& element);
    /// The class that the object was made as; a `ReferenceError` when that class has no `describe`.
    static const Class& of(const Object& object);
    static const Class* named(std::string_view qualifiedName);
    static std::vector<const Class*> all();

    /// Behind `classOf` and `Describe`.
    static const Class& declare(const std::type_info& type, Describer describer, bool isAbstract, bool isFinal);
    void setDefaultFactory(Factory factory) const { defaultFactory_ = factory; }

    /// As in "game.records::CardRecord".
    const std::string& qualifiedName() const { return qualifiedName_; }
    std::string_view name() const;
    std::string_view packageName() const;
    /// None for the built-in classes and typed lists.
    const std::type_info* cppType() const { return cppType_; }
    /// None unless this is a typed list.
    const Class* elementClass() const { return elementClass_; }

    /// An interface is an abstract class whose name is "I" and a capital.
    bool isInterface() const { return isInterface_; }
    bool is(BuiltIn kind) const { return this == &builtIn(kind); }
    /// Whether this is that class, derives from it or implements it.
    bool isA(const Class& other) const;

    const runtime::TypeDescription& instanceSide() const;
    const runtime::TypeDescription& staticsSide() const;

    /// Calls the constructor with exactly these arguments.
    Value construct(Arguments arguments) const;

    bool operator==(const Class& other) const { return this == &other; }
    /// "[class Name]".
    std::string toString() const override;

private:
    friend class reflection::ClassBuilder;

    explicit Class(std::string qualifiedName);
    void describe() const;

    std::string qualifiedName_;
    const std::type_info* cppType_ = nullptr;
    const Class* elementClass_ = nullptr;
    Describer describer_ = nullptr;
    bool isInterface_ = false;

    mutable bool described_ = false;
    mutable Factory factory_ = nullptr;
    mutable Factory defaultFactory_ = nullptr;
    mutable runtime::TypeDescription instanceSide_, staticsSide_;
};

}

using common::system::Class;
