#pragma once

#include "base/Ref.h"

#include <array>
#include <cstring>
#include <tuple>

inline namespace base {

namespace detail {

/// Hands an argument to a parameter. A parameter that asks for a subclass gets a checked cast.
template <class Parameter, class Argument>
decltype(auto) pass(Argument& argument) {
    if constexpr (std::is_convertible_v<Argument&, Parameter>)
        return (argument);
    else
        return base::cast<std::remove_reference_t<Parameter>>(argument);
}

template <class... Parameters>
struct Shape {
    template <class Target, class Method, class Arguments>
    static void call(Target& target, Method method, Arguments arguments) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (target.*method)(pass<Parameters>(std::get<I>(arguments))...);
        }
        (std::index_sequence_for<Parameters...>());
    }
};

template <class Method>
struct MethodTraits;
template <class C, class R, class... P, bool NoExcept>
struct MethodTraits<R (C::*)(P...) noexcept(NoExcept)> : Shape<P...> {
    using Class = C;
};
template <class C, class R, class... P, bool NoExcept>
struct MethodTraits<R (C::*)(P...) const noexcept(NoExcept)> : Shape<P...> {
    using Class = C;
};

template <class Function>
struct Closure final : Object {
    explicit Closure(Function wrapped) : function(std::move(wrapped)) {}
    Function function;
};

/// All of a listener that does not depend on its arguments.
class ListenerBase {
public:
    /// False for an empty listener, and once its object is gone.
    explicit operator bool() const { return bool(owner_); }
    bool belongsTo(const Object* owner) const { return owner_ == owner; }

    bool operator==(const ListenerBase& other) const {
        return target_ == other.target_ && method_ == other.method_ && owner_ == other.owner_;
    }

protected:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    Weak<const Object> owner_;
    Ref<Object> closure_;
    void* target_ = nullptr;
    MethodBytes method_{};
};

}

/// A callback that does not keep its object alive and does nothing once the object is gone.
///
///     {this, &Shop::onChange}          equal to every listener made from the same object and method
///     {this, [this, id] { buy(id); }}  equal to its own copies only: keep one as the token to remove it by
///
/// The handler may leave out trailing arguments, and may ask for a subclass of an argument passed by reference.
template <class... Args>
class Listener : public detail::ListenerBase {
public:
    Listener() = default;
    Listener(std::nullptr_t) {}

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Listener(Owner* owner, Method method) {
        owner_ = static_cast<const Object*>(owner);
        bind(*owner, method);
    }

    template <class Function>
    requires std::is_class_v<Function> Listener(const Object* owner, Function function) {
        auto closure = make<detail::Closure<Function>>(std::move(function));
        owner_ = owner;
        closure_ = closure;
        bind(closure->function, &Function::operator());
    }

    /// The handler may drop its own object, and this very listener, while it runs.
    void operator()(Args... args) const {
        const Ref<const Object> owner = owner_.lock();
        if (!owner) return;
        const Ref<Object> closure = closure_;
        thunk_(target_, method_, args...);
    }

private:
    template <class Method>
    void bind(typename detail::MethodTraits<Method>::Class& target, Method method) {
        using Traits = detail::MethodTraits<Method>;
        static_assert(sizeof method <= sizeof method_);
        target_ = &target;
        std::memcpy(method_.data(), &method, sizeof method);
        thunk_ = [](void* self, const MethodBytes& bytes, Args&... args) {
            Method stored;
            std::memcpy(&stored, bytes.data(), sizeof stored);
            Traits::call(*static_cast<typename Traits::Class*>(self), stored, std::tie(args...));
        };
    }

    void (*thunk_)(void*, const MethodBytes&, Args&...) = nullptr;
};

}
