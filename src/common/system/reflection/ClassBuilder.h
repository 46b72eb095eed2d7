#pragma once

#include "common/system/Class.h"

namespace common::system::reflection {

/// Collects what one class says about itself. Classes speak to it through `Describe`.
class ClassBuilder {
public:
    using Accessor = runtime::Accessor;
    using Classes = std::initializer_list<const Class*>;

    /// The tag of a member that the injector fills.
    static constexpr const char* INJECT = "Inject";

    explicit ClassBuilder(const Class& type) : class_(type) {}

    void addBase(const Class& base);
    void setDynamic() { class_.instanceSide_.isDynamic = true; }
    void setConstructor(Class::Factory factory, Classes parameters, std::size_t required);

    /// Without `write` it is a constant of the object.
    void addVariable(const char* name, const Class* type, Accessor read, Accessor write);
    void addProperty(const char* name, const Class* type, Accessor read, Accessor write);
    void addMethod(const char* name, const Class* result, Classes parameters, Accessor invoke);
    void addConstant(const char* name, const Class* type, const Value& value);

    /// Tags the member added last; before the first member, the class. A `ReferenceError` when the tag injects a
    /// member that a base class injects already: the two would be two fields, and the base's would stay empty.
    void addTag(const char* name, const char* key = nullptr, const char* value = nullptr);

private:
    runtime::MemberDescription& add(std::vector<runtime::MemberDescription>& members, const char* name,
                                    const Class* type);

    const Class& class_;
    runtime::MemberDescription* last_ = nullptr;
    /// The base class that injects the member added last under the same name, if one does.
    const Class* injectedBy_ = nullptr;
};

}
