/*
 * Chooses at compile time how a C++ type gets its class reference: a built-in one, or one that is
 * declared on the first call and kept in a static local for later calls.
 */
#pragma once

#include "common/system/Class.h"

namespace common::system {

// The cast accepts only a `describe` that takes `Describe<T>` itself, so one inherited from a base
// class does not count.
template <class T>
concept DescribesItself = requires {
    static_cast<void (*)(Describe<T>&)>(&T::describe);
};

/// The class reference of `T`.
template <class T>
const Class& classOf() {
    if constexpr (std::is_same_v<T, Object>) {
        return Class::builtIn(Class::BuiltIn::Object);
    } else if constexpr (std::is_same_v<T, Class>) {
        return Class::builtIn(Class::BuiltIn::Class);
    } else if constexpr (DescribesItself<T>) {
        static const Class& type = Class::declare(
            typeid(T),
            [](reflection::ClassBuilder& builder) {
                Describe<T> description(builder);
                T::describe(description);
            },
            std::is_abstract_v<T>, std::is_final_v<T>);
        return type;
    } else {
        // A concrete class without its own `describe` stops the build here, while an abstract one
        // is declared with no description.
        static_assert(std::is_abstract_v<T>, "this class needs a `static void describe(Describe<T>&)` of its own");
        static const Class& type = Class::declare(typeid(T), nullptr, true, false);
        return type;
    }
}

}

using common::system::classOf;
