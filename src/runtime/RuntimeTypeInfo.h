/*
 * Declares the queries for type descriptions and the bit flags that choose what they contain.
 */
#pragma once

#include "runtime/TypeDescription.h"

namespace runtime {

/// Hands out the descriptions that classes registered.
struct RuntimeTypeInfo {
    static constexpr bool AVAILABLE = true;

    // Each `FLAG_` constant up to `FLAG_HIDE_OBJECT` is a single bit, so they combine with `|`.
    static constexpr unsigned FLAG_HIDE_NAMESPACED_METHODS = 1;
    static constexpr unsigned FLAG_INCLUDE_BASES = 2;
    static constexpr unsigned FLAG_INCLUDE_INTERFACES = 4;
    static constexpr unsigned FLAG_INCLUDE_VARIABLES = 8;
    static constexpr unsigned FLAG_INCLUDE_ACCESSORS = 16;
    static constexpr unsigned FLAG_INCLUDE_METHODS = 32;
    static constexpr unsigned FLAG_INCLUDE_METADATA = 64;
    static constexpr unsigned FLAG_INCLUDE_CONSTRUCTOR = 128;
    static constexpr unsigned FLAG_INCLUDE_TRAITS = 256;
    static constexpr unsigned FLAG_INSTANCE_SIDE = 512;
    static constexpr unsigned FLAG_HIDE_OBJECT = 1024;
    // The sum of the bits from 2 to 1024: it lacks only `FLAG_HIDE_NAMESPACED_METHODS`.
    static constexpr unsigned INSTANCE_FLAGS = 2046;
    // 1024 + 256 + 64 + 32 + 16 + 8 + 4, so without bases, constructor and instance side.
    static constexpr unsigned CLASS_FLAGS = 1404;
    // 2046 - 512 = 1534. Members declared by `Object` are hidden, methods in a namespace are kept.
    static constexpr unsigned FLAG_STANDARD_FLAGS = INSTANCE_FLAGS & ~FLAG_INSTANCE_SIDE;

    /// The statics side of a class reference, the instance side of any other value.
    static TypeDescription describeType(const Value& target);
    static TypeDescription describeInstance(const Class& type);
    static TypeDescription describeClass(const Class& type);
    static TypeDescription describeTypeWithFlags(const Value& target, unsigned flags);
};

}
