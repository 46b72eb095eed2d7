/*
 * Implements a tagged union whose kind_ decides which member is alive. Kinds below Text keep their
 * content in number_, Text owns a string, and the kinds above it hold one count on an object.
 * Lists and maps are such objects too, bodies shared between copies; set and push copy a body that
 * has other holders before they change it. Construction, take and drop must keep kind_ and the
 * live member in step, since the destructor relies on kind_ alone. Reads that find nothing return
 * references to the shared empty constants.
 */
#include "base/Value.h"

#include "base/Numbers.h"

#include <cmath>
#include <functional>

inline namespace base {

namespace {

struct ArrayBody final : Object {
    ArrayBody(Value::Array values, const Object* type) : elements(std::move(values)), listClass(type) {}
    Value::Array elements;
    Ref<const Object> listClass;
};

struct MapBody final : Object {
    MapBody(Value::Map values, const Object* type) : entries(std::move(values)), mapClass(type) {}
    Value::Map entries;
    Ref<const Object> mapClass;
};

const Value ABSENT;
const Value::Array NO_ELEMENTS;
const Value::Map NO_ENTRIES;

}

Value::Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
Value::Value(std::string_view text) : kind_(Kind::Text), text_(text) {}
Value::Value(const char* text) : Value(std::string_view(text)) {}

// A null object leaves number_ alive at 0 and the kind Null, so the destructor has nothing to
// release.
Value::Value(Kind kind, const Object* object) : kind_(object ? kind : Kind::Null) {
    if (!object) return;
    object_ = const_cast<Object*>(object);
    object->retain();
}

Value Value::array(Array elements, const Object* listClass) {
    // The temporary from make lives until the end of the full expression, so the new value takes
    // its count before that one is dropped. The body ends up with one holder and does not count as
    // shared.
    return {Kind::Array, make<ArrayBody>(std::move(elements), listClass).get()};
}

Value Value::map(Map entries, const Object* mapClass) {
    return {Kind::Map, make<MapBody>(std::move(entries), mapClass).get()};
}

Value::Value(const Value& other) : kind_(other.kind_) {
    if (kind_ < Kind::Text) {
        number_ = other.number_;
    } else if (isText()) {
        // The string's life has to be started by placement new, because assigning to it would
        // treat the bytes of number_ as a string.
        new (&text_) std::string(other.text_);
    } else {
        object_ = other.object_;
        object_->retain();
    }
}

Value::Value(Value&& other) noexcept {
    take(other);
}

Value& Value::operator=(Value other) noexcept {
    // The old content goes last: its destructor may look at this value.
    const Value old(std::move(*this));
    // The move above left this value absent, which is the empty state that take needs. As other is
    // a separate copy, assigning a value to itself works too.
    take(other);
    return *this;
}

/// Moves the content of `other` into this value, which must hold nothing, and leaves `other` absent.
void Value::take(Value& other) noexcept {
    // For an object the count changes hands with the pointer, so there is no retain or release;
    // the absent kind keeps the other value's destructor from dropping it.
    kind_ = std::exchange(other.kind_, Kind::Absent);
    if (kind_ < Kind::Text) {
        number_ = other.number_;
    } else if (isText()) {
        new (&text_) std::string(std::move(other.text_));
        // Ending the moved-from string's life is what leaves the other value's storage free.
        other.text_.~basic_string(); // NOLINT(clang-analyzer-cplusplus.Move)
    } else {
        object_ = other.object_;
    }
    // Equality compares number_ for absent values, so it must be 0 here and not leftover bytes of
    // a pointer or string.
    other.number_ = 0;
}

// Must be called only for Text and the kinds above it; for a lower kind the else branch would
// follow a number as a pointer.
void Value::drop() noexcept {
    if (isText())
        text_.~basic_string();
    else
        object_->release();
}

bool Value::toBool() const {
    if (kind_ < Kind::Text) return number_ != 0 && !std::isnan(number_);
    // Objects, lists and maps are true even when they are empty.
    return !isText() || !text_.empty();
}

double Value::toNumber() const {
    if (isAbsent()) return NaN;
    // Null and booleans answer from number_ as well, giving 0 or 1. A list goes through its text,
    // so one holding just 5 reads as the text "5".
    return kind_ < Kind::Text ? number_ : base::toNumber(toString());
}

int Value::toInt() const {
    return base::toInt(toNumber());
}

std::uint32_t Value::toUint() const {
    return base::toUint(toNumber());
}

std::string Value::toString() const {
    switch (kind_) {
    case Kind::Absent: return "undefined";
    case Kind::Null: return "null";
    case Kind::Boolean: return toBool() ? "true" : "false";
    case Kind::Number: return toText(number_);
    case Kind::Text: return text_;
    case Kind::Object: return object_->toString();
    case Kind::Map: return "[object Object]";
    case Kind::Array: break;
    }
    std::string joined;
    for (const Value& element : elements()) {
        // Comparing addresses finds the first element, which gets no comma. Absent and null
        // elements leave their place blank: 1, null, 2 gives "1,,2".
        if (&element != elements().data()) joined += ',';
        if (!element.isNone()) joined += element.toString();
    }
    return joined;
}

std::optional<std::string> Value::toOptionalString() const {
    return isNone() ? std::nullopt : std::optional(toString());
}

const Value::Array& Value::elements() const {
    return isArray() ? static_cast<ArrayBody*>(object_)->elements : NO_ELEMENTS;
}

const Value::Map& Value::entries() const {
    return isMap() ? static_cast<MapBody*>(object_)->entries : NO_ENTRIES;
}

Object* Value::listClass() const {
    return isArray() ? static_cast<ArrayBody*>(object_)->listClass.object() : nullptr;
}

Object* Value::mapClass() const {
    return isMap() ? static_cast<MapBody*>(object_)->mapClass.object() : nullptr;
}

const Value* Value::find(std::string_view key) const {
    for (const Entry& entry : entries())
        if (entry.first == key) return &entry.second;
    return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    const Value* found = find(key);
    return found ? *found : ABSENT;
}

const Value& Value::operator[](std::size_t index) const {
    return Arguments(elements())[index];
}

Value& Value::set(std::string_view key, Value value) {
    // After this line the body belongs to this value alone, which is what makes the const_cast and
    // the writes below invisible to other copies. A value of another kind starts from NO_ENTRIES
    // and loses its old content.
    if (!isMap() || object_->isShared()) *this = map(entries(), mapClass());
    if (const Value* held = find(key))
        *const_cast<Value*>(held) = std::move(value);
    else
        static_cast<MapBody*>(object_)->entries.emplace_back(key, std::move(value));
    return *this;
}

Value& Value::push(Value element) {
    if (!isArray() || object_->isShared()) *this = array(elements(), listClass());
    static_cast<ArrayBody*>(object_)->elements.push_back(std::move(element));
    return *this;
}

bool Value::erase(std::string_view key) {
    if (!has(key)) return false;
    // Works on a copy and then swaps in a new body, so other holders of the old one keep the
    // entry.
    Map kept = entries();
    std::erase_if(kept, [&](const Entry& entry) { return entry.first == key; });
    *this = map(std::move(kept), mapClass());
    return true;
}

bool Value::operator==(const Value& other) const {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
    case Kind::Text: return text_ == other.text_;
    case Kind::Object: return object_ == other.object_;
    case Kind::Array: return elements() == other.elements();
    // Entries are compared in order, so maps with the same keys set in a different order are not
    // equal.
    case Kind::Map: return entries() == other.entries();
    default: return number_ == other.number_;
    }
}

std::size_t Value::Hash::operator()(const Value& value) const {
    if (value.isObject()) return std::hash<const void*>()(value.object_);
    if (value.isText()) return std::hash<std::string>()(value.text_);
    // Lists and maps hash by size alone: equal ones have equal sizes, as a hash requires, but
    // different ones of the same size collide.
    return value.kind_ < Kind::Text ? std::hash<double>()(value.number_) : value.size();
}

const Value& Arguments::operator[](std::size_t index) const {
    return index < size() ? data()[index] : ABSENT;
}

}
