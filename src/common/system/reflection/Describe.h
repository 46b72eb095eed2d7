#pragma once

#include "base/Listener.h"
#include "common/system/reflection/ClassBuilder.h"
#include "common/system/reflection/ValueTraits.h"

namespace common::system::reflection::detail {

using runtime::MemberPointer;

template <class C, class M>
Value readField(const MemberPointer& field, Object& target, Arguments) {
    return TraitsOf<M>::toValue(cast<C>(target).*field.get<M C::*>());
}

template <class C, class M>
Value writeField(const MemberPointer& field, Object& target, Arguments value) {
    cast<C>(target).*field.get<M C::*>() = TraitsOf<M>::fromValue(value[0]);
    return {};
}

template <class Method, class C, class R, class... P>
struct MethodAccess {
    static const Class* result() {
        if constexpr (std::is_void_v<R>)
            return nullptr;
        else
            return TraitsOf<R>::type();
    }
    static const Class* firstParameter() { return std::array{TraitsOf<P>::type()...}.front(); }

    static void addTo(ClassBuilder& builder, const char* name, Method method) {
        builder.addMethod(name, result(), {TraitsOf<P>::type()...}, {&invoke, method});
    }

    static Value invoke(const MemberPointer& method, Object& target, Arguments arguments) {
        return call(method.get<Method>(), cast<C>(target), arguments, std::index_sequence_for<P...>());
    }

    template <std::size_t... I>
    static Value call(Method method, C& target, [[maybe_unused]] Arguments arguments, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            (target.*method)(TraitsOf<P>::fromValue(arguments[I])...);
            return {};
        } else {
            return TraitsOf<R>::toValue((target.*method)(TraitsOf<P>::fromValue(arguments[I])...));
        }
    }
};

template <class C, class R, class... P>
MethodAccess<R (C::*)(P...), C, R, P...> accessOf(R (C::*)(P...));
template <class C, class R, class... P>
MethodAccess<R (C::*)(P...) const, C, R, P...> accessOf(R (C::*)(P...) const);

template <class Method>
using AccessOf = decltype(accessOf(Method()));

/// Builds a `T` from any leading run of the parameters `P` that its constructor takes.
template <class T, class... P>
struct Construction {
    template <std::size_t I>
    using Parameter = std::tuple_element_t<I, std::tuple<P...>>;

    template <std::size_t... I>
    static constexpr bool takes(std::index_sequence<I...>) {
        return std::is_constructible_v<T, Parameter<I>...>;
    }

    template <std::size_t Count = sizeof...(P)>
    static constexpr std::size_t required() {
        if constexpr (Count > 0)
            if constexpr (takes(std::make_index_sequence<Count - 1>())) return required<Count - 1>();
        return Count;
    }

    template <std::size_t Count = sizeof...(P)>
    static Ref<Object> create(Arguments arguments) {
        if constexpr (Count > required())
            if (arguments.size() < Count) return create<Count - 1>(arguments);
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return make<T>(TraitsOf<Parameter<I>>::fromValue(arguments[I])...);
        }
        (std::make_index_sequence<Count>());
    }
};

template <class T>
bool announce() {
    const Class& type = classOf<T>();
    // Only objects are made through the registry; an error kind is described only to be named.
    if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<Object, T>)
        type.setDefaultFactory([](Arguments) -> Ref<Object> { return make<T>(); });
    return true;
}

}

/// How a class tells the type registry about itself: one call a member, bases first. Define it in the .cpp file.
///
///     void DeckManager::describe(Describe<DeckManager>& type) {
///         type.base<EventDispatcher>().inject("request", &DeckManager::request_);
///     }
///
/// Every class that is injected, installed, pooled or built from data needs one of its own; an interface needs one
/// only to name the interfaces that it extends. A constructor without parameters is found by itself.
template <class T>
class Describe {
public:
    explicit Describe(common::system::reflection::ClassBuilder& builder) : builder_(builder) {}

    /// The direct base class and the interfaces, whose members this class then has too.
    template <class... Bases>
    Describe& base() {
        static_assert((std::is_base_of_v<Bases, T> && ...));
        (builder_.addBase(classOf<Bases>()), ...);
        return chain();
    }

    /// The constructor's parameter types, as declared. Those that have a default value count as optional.
    template <class... Parameters>
    Describe& constructor() {
        using Construction = common::system::reflection::detail::Construction<T, Parameters...>;
        builder_.setConstructor(&Construction::template create<>, {Traits<Parameters>::type()...},
                                Construction::required());
        return chain();
    }

    template <class C, class M>
    Describe& field(const char* name, M C::*member) {
        using namespace common::system::reflection::detail;
        runtime::Accessor write;
        if constexpr (!std::is_const_v<M>) write = {&writeField<C, M>, member};
        builder_.addVariable(name, Traits<M>::type(), {&readField<C, M>, member}, write);
        return chain();
    }

    /// A field that the injector fills, from the mapping of its class and, when given, of that `id`.
    template <class C, class M>
    Describe& inject(const char* name, M C::*member, const char* id = nullptr) {
        return field(name, member).tag(common::system::reflection::ClassBuilder::INJECT, "name", id);
    }

    template <class Getter>
    Describe& property(const char* name, Getter getter) {
        builder_.addProperty(name, Access<Getter>::result(), {&Access<Getter>::invoke, getter}, {});
        return chain();
    }

    template <class Getter, class Setter>
    Describe& property(const char* name, Getter getter, Setter setter) {
        builder_.addProperty(name, Access<Getter>::result(), {&Access<Getter>::invoke, getter},
                             {&Access<Setter>::invoke, setter});
        return chain();
    }

    /// A property that can only be written.
    template <class Setter>
    Describe& setter(const char* name, Setter setter) {
        builder_.addProperty(name, Access<Setter>::firstParameter(), {}, {&Access<Setter>::invoke, setter});
        return chain();
    }

    template <class Method>
    Describe& method(const char* name, Method method) {
        Access<Method>::addTo(builder_, name, method);
        return chain();
    }

    /// A static constant, such as a value of an enumeration.
    template <class V>
    Describe& constant(const char* name, const V& value) {
        builder_.addConstant(name, Traits<V>::type(), Traits<V>::toValue(value));
        return chain();
    }

    /// Tags the member described last; before the first member, the class.
    Describe& tag(const char* name, const char* key = nullptr, const char* value = nullptr) {
        builder_.addTag(name, key, value);
        return chain();
    }

    Describe& dynamic() {
        builder_.setDynamic();
        return chain();
    }

private:
    template <class V>
    using Traits = common::system::reflection::TraitsOf<V>;
    template <class Method>
    using Access = common::system::reflection::detail::AccessOf<Method>;

    /// Naming `announced_` is what registers the class at start-up, from the file that describes it.
    Describe& chain() {
        static_cast<void>(&announced_);
        return *this;
    }

    static inline const bool announced_ = common::system::reflection::detail::announce<T>();

    common::system::reflection::ClassBuilder& builder_;
};
