#pragma once

#include "base/Value.h"

#include <array>
#include <cstring>

namespace common::system {
class Class;
}
namespace common::system::reflection {
class Access;
}

namespace runtime {

using common::system::Class;

/// A tag on a class or a member: `{"Inject", {{"name", "left"}}}`.
struct TagDescription {
    std::string name;
    std::vector<std::pair<std::string, std::string>> value;
};

/// Here and below, an untyped parameter, member or result has no class.
struct ParameterDescription {
    const Class* type;
    bool optional = false;
};

/// A pointer to a member of any type, kept as bytes so that one record serves all members.
class MemberPointer {
public:
    MemberPointer() = default;

    template <class Pointer>
    requires std::is_member_pointer_v<Pointer> MemberPointer(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof bytes_);
        std::memcpy(bytes_.data(), &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer get() const {
        Pointer pointer;
        std::memcpy(&pointer, bytes_.data(), sizeof pointer);
        return pointer;
    }

private:
    std::array<unsigned char, 2 * sizeof(void*)> bytes_{};
};

/// One way to reach a member on an object: to read it, to write it (one argument) or to call it.
struct Accessor {
    Value (*function)(const MemberPointer&, Object& target, Arguments) = nullptr;
    MemberPointer member;

    explicit operator bool() const { return function != nullptr; }
    Value operator()(Object& target, Arguments arguments = {}) const { return function(member, target, arguments); }
};

struct MemberDescription {
    std::string name;
    /// Of a method, the result.
    const Class* type = nullptr;
    const common::system::reflection::Access* access = nullptr;
    const Class* declaredBy = nullptr;
    /// The member's namespace; none for a public member, which every member of the client is.
    std::optional<std::string> uri;
    std::vector<ParameterDescription> parameters;
    std::vector<TagDescription> metadata;

    Accessor read, write, invoke;
    /// The value of a static constant.
    Value constant;
};

struct Traits {
    /// The direct base first and `Object` last; none for `Object` and for interfaces.
    std::vector<const Class*> bases;
    std::vector<const Class*> interfaces;
    std::vector<ParameterDescription> constructor;
    /// Inherited members come first, each name once.
    std::vector<MemberDescription> variables, accessors, methods;
    std::vector<TagDescription> metadata;
};

/// One side of a class: what its objects have, or what the class itself has.
struct TypeDescription {
    std::string name;
    bool isDynamic = false;
    bool isFinal = false;
    bool isStatic = false;
    Traits traits;
};

}
