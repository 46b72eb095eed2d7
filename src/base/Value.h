#pragma once

#include "base/Ref.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline namespace base {

/// A value of any kind: decoded JSON, an event's data, whatever crosses the type registry.
///
/// Copies are cheap and independent: lists and maps are shared until one side changes them. Reading never fails:
/// a key or index that is not there gives an absent value, and the `to…` conversions take every kind.
class Value {
public:
    enum class Kind : std::uint8_t { Absent, Null, Boolean, Number, Text, Object, Array, Map };

    using Array = std::vector<Value>;
    using Entry = std::pair<std::string, Value>;
    /// Entries in the order their keys were first set.
    using Map = std::vector<Entry>;

    Value() noexcept {}
    Value(std::nullptr_t) : kind_(Kind::Null) {}
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);

    template <class T>
    requires std::is_arithmetic_v<T> Value(T number)
        : kind_(std::is_same_v<T, bool> ? Kind::Boolean : Kind::Number), number_(double(number)) {}

    /// An object is held by reference and kept alive; none gives null. Constness is not carried along.
    template <class T>
    requires std::is_base_of_v<Object, T> Value(T* object) : Value(Kind::Object, object) {}
    template <class T>
    requires std::is_base_of_v<Object, T> Value(const T& object) : Value(Kind::Object, &object) {}
    template <class T>
    Value(const Ref<T>& object) : Value(Kind::Object, object.object()) {}
    template <class T>
    Value(const Weak<T>& object) : Value(Kind::Object, object.object()) {}

    template <class T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value(nullptr)) {}

    /// `listClass` marks a typed list with its class in the type registry.
    static Value array(Array elements = {}, const Object* listClass = nullptr);
    /// The keys must differ. `mapClass` marks a map that is no decoded object with its class in the type registry.
    static Value map(Map entries = {}, const Object* mapClass = nullptr);

    template <class T>
    static Value arrayOf(const std::vector<T>& elements) {
        return array(Array(elements.begin(), elements.end()));
    }

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value() {
        if (kind_ >= Kind::Text) drop();
    }

    Kind kind() const { return kind_; }
    bool isAbsent() const { return kind_ == Kind::Absent; }
    bool isNull() const { return kind_ == Kind::Null; }
    /// Absent or null.
    bool isNone() const { return kind_ <= Kind::Null; }
    bool isBoolean() const { return kind_ == Kind::Boolean; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isObject() const { return kind_ == Kind::Object; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isMap() const { return kind_ == Kind::Map; }

    /// False for none, false, 0, NaN and the empty text.
    bool toBool() const;
    /// Absent gives NaN, null 0, a text what it spells.
    double toNumber() const;
    int toInt() const;
    std::uint32_t toUint() const;
    /// The text form; null gives "null" and absent "undefined".
    std::string toString() const;
    /// The text form, or no text for none.
    std::optional<std::string> toOptionalString() const;

    /// Each of these is empty unless the value is of that kind.
    std::string_view text() const { return isText() ? std::string_view(text_) : std::string_view(); }
    Object* object() const { return isObject() ? object_ : nullptr; }
    const Array& elements() const;
    const Map& entries() const;
    Object* listClass() const;
    Object* mapClass() const;

    template <class T>
    Ref<T> as() const {
        return base::as<T>(object());
    }

    /// The number of elements or entries.
    std::size_t size() const { return isArray() ? elements().size() : entries().size(); }
    bool has(std::string_view key) const { return find(key) != nullptr; }
    const Value& operator[](std::string_view key) const;
    const Value& operator[](std::size_t index) const;

    /// A value that is not yet a map becomes an empty one first; likewise `push` with a list.
    Value& set(std::string_view key, Value value);
    Value& push(Value element);
    bool erase(std::string_view key);

    /// Same kind and same content; objects compare by identity.
    bool operator==(const Value& other) const;

    struct Hash {
        std::size_t operator()(const Value& value) const;
    };

private:
    Value(Kind kind, const Object* object);

    const Value* find(std::string_view key) const;
    void take(Value& other) noexcept;
    void drop() noexcept;

    Kind kind_ = Kind::Absent;
    union {
        double number_ = 0;
        std::string text_;
        /// The object, or the shared body of a list or map.
        Object* object_;
    };
};

/// A list of arguments that lives as long as the call it is passed to: `f({1, "two"})`.
class Arguments : public std::span<const Value> {
public:
    Arguments() = default;
    Arguments(std::span<const Value> values) : span(values) {}
    Arguments(const Value::Array& values) : span(values) {}
    Arguments(std::initializer_list<Value> values) : span(values.begin(), values.size()) {}

    /// Absent beyond the end.
    const Value& operator[](std::size_t index) const;
};

}
