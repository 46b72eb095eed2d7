#pragma once

#include "game/Prelude.h"

namespace common::system::reflection {
class Member;
}

namespace game::locations {

/// One attribute of a description, to be set on every object that is made from it.
class PropertyValue : public Object {
public:
    using Member = common::system::reflection::Member;

    PropertyValue(const Member& member, Value value) : member_(member), value_(std::move(value)) {}

    const std::string& name() const;
    const Value& value() const { return value_; }
    virtual void apply(Object& target) const;

protected:
    const Member& member_;
    Value value_;
};

/// An attribute that names a method. Its value is the list of arguments.
class FunctionValue : public PropertyValue {
public:
    using PropertyValue::PropertyValue;

    void apply(Object& target) const override;
};

using PropertyValues = std::vector<Ref<PropertyValue>>;

struct MemberParser {
    /// Converts the text for the member of that name. A name that the class lacks is an `ArgumentError`.
    static PropertyValue& add(PropertyValues& toList, const Class& type, std::string_view memberName,
                              std::string_view value);
};

}
