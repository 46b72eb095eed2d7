#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

/// What a class fills in to tell the type registry about itself; see common/system/reflection/Describe.h.
template <class T>
class Describe;

inline namespace base {

class Object;

/// What the weak references to one object share. It outlives the object for as long as any of them does.
struct WeakCell {
    Object* object;
    std::uint32_t holders;

    static WeakCell* retain(WeakCell* cell) {
        if (cell) ++cell->holders;
        return cell;
    }
    static void release(WeakCell* cell) {
        if (cell && --cell->holders == 0) destroy(cell);
    }

private:
    static void destroy(WeakCell* cell);
};

/// The root of everything with an identity. Derive from it with `public virtual`, so that interfaces can be mixed.
///
/// An object is born with one count, which `make` adopts: a constructor may hand out `this`, and an object on the
/// stack or inside another one works as well, provided that no `Ref` to it outlives it.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The text form: "[object Name]" unless overridden.
    virtual std::string toString() const;

    void retain() const { ++count_; }
    void release() const {
        if (--count_ == 0) destroy();
    }
    bool isShared() const { return count_ > 1; }
    WeakCell* weakCell() const { return cell_ ? cell_ : makeWeakCell(); }

private:
    void destroy() const;
    WeakCell* makeWeakCell() const;

    mutable std::uint32_t count_ = 1;
    mutable WeakCell* cell_ = nullptr;
};

/// The C++ name of a type, with its namespaces.
std::string nameOf(const std::type_info& type);

[[noreturn]] void failEmptyReference();
[[noreturn]] void failCast(const Object& object, const std::type_info& wanted);

/// The object as a `T`; null when it is none or something else.
template <class T>
T* as(const Object* object) {
    auto* mutableObject = const_cast<Object*>(object);
    if (object && &typeid(*object) == &typeid(T)) return static_cast<T*>(dynamic_cast<void*>(mutableObject));
    return dynamic_cast<T*>(mutableObject);
}

/// The object as a `T`; raises a `TypeError` when it is something else.
template <class T>
T& cast(const Object& object) {
    T* result = as<T>(&object);
    if (!result) failCast(object, typeid(T));
    return *result;
}

}
