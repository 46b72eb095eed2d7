#pragma once

#include "common/system/TypeObject.h"

namespace common::system::utils {

/// Converts between decoded data and typed records.
struct ObjectUtils {
    /// Registered so that the table of conversions can be named after it.
    static void describe(Describe<ObjectUtils>&) {}

    static constexpr unsigned FIELD_FLAG = 1;
    static constexpr unsigned METHOD_FLAG = 2;
    static constexpr unsigned PROPERTY_READ_FLAG = 4;
    static constexpr unsigned PROPERTY_WRITE_FLAG = 8;
    static constexpr unsigned CONSTANT_FLAG = 16;
    static constexpr unsigned DYNAMIC_FLAG = 32;
    static constexpr unsigned PROXY_FLAG = 64;
    static constexpr unsigned ALL_FLAG = 63;

    /// Builds a value of that class from decoded data. Every writable member of a record is assigned: a missing key
    /// resets it to its type's empty value (NaN for a real), and so does data of the wrong shape.
    static Value toType(const Value& value, const Class* type);

    /// The same, for any type that a member can have: `toType<Ref<UserInfo>>(data)`, `toType<std::vector<int>>(data)`.
    template <class T>
    static T toType(const Value& value) {
        return reflection::TraitsOf<T>::fromValue(toType(value, reflection::TraitsOf<T>::type()));
    }

    static void registerType(const Class& type);

    /// The decoded-data form of a typed value.
    static Value toObject(const Value& value);

    static Value clone(const Value& value, const Class* type = nullptr);

    /// An indented dump for the log.
    static std::string toString(const Value& value, int maxInspectIndent = 20);

    /// None for no value.
    static std::optional<std::vector<std::string>> getNamesOfMembers(const Value& value, unsigned flags = ALL_FLAG);

    static bool isVector(const Value& value);
    static bool isPrimitive(const Value& value);
};

/// What `value[name]` gives: the entry of a map, the element of a list, the readable member of an object or what a
/// `Proxy` holds under the name; absent when there is none.
Value readMember(const Value& value, const std::string& name);

}
