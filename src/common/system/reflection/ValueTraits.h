#pragma once

#include "common/system/reflection/ClassOf.h"

namespace common::system::reflection {

/// How a C++ type crosses the registry: its declared class, and its way into and out of a `Value`.
/// Specialise it to let members of a further type be described.
template <class T>
struct ValueTraits;

template <class T>
using TraitsOf = ValueTraits<std::remove_cvref_t<T>>;

/// The part that is the same for all types that `Value` takes as they are.
template <class T, Class::BuiltIn Kind>
struct BuiltInTraits {
    static const Class* type() { return &Class::builtIn(Kind); }
    static Value toValue(const T& value) { return value; }
};

template <>
struct ValueTraits<bool> : BuiltInTraits<bool, Class::BuiltIn::Boolean> {
    static bool fromValue(const Value& value) { return value.toBool(); }
};

template <>
struct ValueTraits<int> : BuiltInTraits<int, Class::BuiltIn::Int> {
    static int fromValue(const Value& value) { return value.toInt(); }
};

template <>
struct ValueTraits<std::uint32_t> : BuiltInTraits<std::uint32_t, Class::BuiltIn::Uint> {
    static std::uint32_t fromValue(const Value& value) { return value.toUint(); }
};

template <>
struct ValueTraits<double> : BuiltInTraits<double, Class::BuiltIn::Number> {
    static double fromValue(const Value& value) { return value.toNumber(); }
};

/// No text reads as the empty one; use `std::optional` where the two differ. The same goes for lists.
template <>
struct ValueTraits<std::string> : BuiltInTraits<std::string, Class::BuiltIn::String> {
    static std::string fromValue(const Value& value) { return value.isNone() ? std::string() : value.toString(); }
};

/// For parameters, results and constants; it cannot be stored in a field.
template <>
struct ValueTraits<std::string_view> : BuiltInTraits<std::string_view, Class::BuiltIn::String> {
    static std::string fromValue(const Value& value) { return ValueTraits<std::string>::fromValue(value); }
};

/// An untyped member.
template <>
struct ValueTraits<Value> {
    static const Class* type() { return nullptr; }
    static Value toValue(const Value& value) { return value; }
    static const Value& fromValue(const Value& value) { return value; }
};

template <>
struct ValueTraits<Value::Array> {
    static const Class* type() { return &Class::builtIn(Class::BuiltIn::Array); }
    static Value toValue(const Value::Array& elements) { return Value::array(elements); }
    static const Value::Array& fromValue(const Value& value) { return value.elements(); }
};

template <>
struct ValueTraits<Value::Map> {
    static const Class* type() { return &Class::builtIn(Class::BuiltIn::Map); }
    static Value toValue(const Value::Map& entries) { return Value::map(entries, type()); }
    static const Value::Map& fromValue(const Value& value) { return value.entries(); }
};

template <class T>
struct ValueTraits<std::vector<T>> {
    static const Class* type() {
        static const Class& list = Class::vectorOf(*TraitsOf<T>::type());
        return &list;
    }
    static Value toValue(const std::vector<T>& list) {
        Value result = Value::array({}, type());
        for (const T& element : list)
            result.push(TraitsOf<T>::toValue(element));
        return result;
    }
    static std::vector<T> fromValue(const Value& value) {
        std::vector<T> list;
        list.reserve(value.elements().size());
        for (const Value& element : value.elements())
            list.push_back(TraitsOf<T>::fromValue(element));
        return list;
    }
};

template <class T>
struct ValueTraits<std::optional<T>> {
    static const Class* type() { return TraitsOf<T>::type(); }
    static Value toValue(const std::optional<T>& value) { return value ? TraitsOf<T>::toValue(*value) : nullptr; }
    static std::optional<T> fromValue(const Value& value) {
        return value.isNone() ? std::nullopt : std::optional<T>(TraitsOf<T>::fromValue(value));
    }
};

/// The object that a value holds; a `TypeError` for a value of any other kind.
Object& objectIn(const Value& value);

/// An object by reference, which must be there.
template <class T>
requires std::is_base_of_v<Object, T>
struct ValueTraits<T> {
    static const Class* type() { return &classOf<T>(); }
    static Value toValue(const T& object) { return object; }
    static T& fromValue(const Value& value) { return cast<T>(objectIn(value)); }
};

template <class T>
struct ValueTraits<T*> {
    static const Class* type() { return &classOf<std::remove_const_t<T>>(); }
    static Value toValue(const Value& object) { return object; }
    static T* fromValue(const Value& value) { return value.isNone() ? nullptr : &cast<T>(objectIn(value)); }
};

template <class T>
struct ValueTraits<Ref<T>> : ValueTraits<T*> {};
template <class T>
struct ValueTraits<Weak<T>> : ValueTraits<T*> {};

}
