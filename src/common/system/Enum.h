#pragma once

#include "common/system/TypeObject.h"

namespace common::system {

/// The base of classes whose static constants are their own instances. Instances compare by identity.
/// A subclass lists its constants in `describe`, which is how `getEnum` finds them.
class Enum : public TypeObject, public IEquatable, public IComparable {
public:
    static void describe(Describe<Enum>& type);

    const Value& value() const { return value_; }

    /// Takes a plain value, not an instance.
    bool equals(const Value& value) const override { return value_ == value; }
    int compareTo(const Value& value) const override;
    std::string toString() const override { return value_.toString(); }
    bool operator==(const Enum& other) const { return this == &other; }

    static const Enum* getEnum(const Class& enumClass, const Value& value);
    /// Sorted by value.
    static const std::vector<const Enum*>& getEnums(const Class& enumClass);

    template <class T>
    static const T* getEnum(const Value& value) {
        return as<T>(getEnum(classOf<T>(), value));
    }

protected:
    explicit Enum(Value value) : value_(std::move(value)) {}

private:
    Value value_;
};

class NameEnum : public Enum {
public:
    static void describe(Describe<NameEnum>& type);

    const std::string& name() const { return name_; }
    std::string toString() const override { return "[name:" + name_ + " (" + value().toString() + ")]"; }

protected:
    NameEnum(std::string name, Value value) : Enum(std::move(value)), name_(std::move(name)) {}

private:
    std::string name_;
};

}
