#pragma once

#include "base/Object.h"

#include <cstddef>
#include <type_traits>
#include <utility>

inline namespace base {

template <class T>
class Weak;

/// An owning reference. It can be declared, copied, followed and dropped where `T` is only forward-declared.
/// Following an empty one raises a `TypeError`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : Ref(pointer, pointer) {}
    Ref(const Ref& other) : Ref(other.pointer_, other.object_) {}
    Ref(Ref&& other) noexcept { swap(other); }

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.pointer_, other.object_) {}

    ~Ref() {
        if (object_) object_->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return pointer_; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!pointer_) failEmptyReference();
        return pointer_;
    }
    explicit operator bool() const { return pointer_ != nullptr; }

    void reset() { *this = nullptr; }

    /// The same object as a `U`; empty when it is not one.
    template <class U>
    Ref<U> as() const {
        return base::as<U>(object_);
    }

    /// The identity of the object, the same through whichever of its interfaces it is held.
    Object* object() const { return const_cast<Object*>(object_); }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return object_ == other.object_;
    }
    bool operator==(const T* other) const { return pointer_ == other; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    Ref(T* pointer, const Object* object) : pointer_(pointer), object_(object) {
        if (object_) object_->retain();
    }

    void swap(Ref& other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
    }

    T* pointer_ = nullptr;
    const Object* object_ = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> made = new T(std::forward<Args>(args)...);
    made.object()->release();
    return made;
}

/// A reference that does not own, and reads as empty once its object is gone. Following it then raises a `TypeError`.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : Weak(pointer, cellOf(pointer)) {}
    Weak(T& object) : Weak(&object) {}
    Weak(const Weak& other) : Weak(other.pointer_, other.cell_) {}
    Weak(Weak&& other) noexcept { swap(other); }

    template <class U>
    requires(std::is_same_v<U, T> || std::is_convertible_v<U*, T*>) Weak(const Ref<U>& other)
        : Weak(other.get(), cellOf(other.object())) {}

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Weak(const Weak<U>& other)
        : Weak(other.get(), other.cell_) {}

    ~Weak() { WeakCell::release(cell_); }

    Weak& operator=(Weak other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object() ? pointer_ : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!object()) failEmptyReference();
        return pointer_;
    }
    explicit operator bool() const { return object() != nullptr; }

    void reset() {
        WeakCell::release(std::exchange(cell_, nullptr));
        pointer_ = nullptr;
    }

    /// Keeps the object alive for a while; empty when it is gone.
    Ref<T> lock() const { return Ref<T>(get(), object()); }

    Object* object() const { return cell_ ? cell_->object : nullptr; }

    template <class U>
    bool operator==(const Weak<U>& other) const {
        return object() == other.object();
    }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return object() == other.object();
    }
    bool operator==(const T* other) const { return get() == other; }

private:
    template <class>
    friend class Weak;

    Weak(T* pointer, WeakCell* cell) : pointer_(pointer), cell_(WeakCell::retain(cell)) {}

    static WeakCell* cellOf(const Object* object) { return object ? object->weakCell() : nullptr; }

    void swap(Weak& other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(cell_, other.cell_);
    }

    T* pointer_ = nullptr;
    WeakCell* cell_ = nullptr;
};

}
