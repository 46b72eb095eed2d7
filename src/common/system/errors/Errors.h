#pragma once

#include "base/Errors.h"
#include "common/system/reflection/Describe.h"

namespace common::system {
class Type;
}

namespace common::system::errors {

/// The instance side of the class of an error kind, for `getType()`.
const Type& typeOf(const Class& kind);

/// What an error kind of the core answers, as every typed object does: the type of its own class.
template <class Kind>
struct TypedError {
    const Type& getType() const { return typeOf(classOf<Kind>()); }
};

/// Not an `ArgumentError`: a handler for those does not catch it.
struct IllegalArgumentError : Error, TypedError<IllegalArgumentError> {
    static void describe(Describe<IllegalArgumentError>&) {}
    using Error::Error;
};

struct AbstractClassError : Error, TypedError<AbstractClassError> {
    static void describe(Describe<AbstractClassError>&) {}
    using Error::Error;
};

struct AbstractMethodError : Error, TypedError<AbstractMethodError> {
    static void describe(Describe<AbstractMethodError>&) {}
    explicit AbstractMethodError(const std::string& message = "Method needs to be implemented in subclass", int id = 0)
        : Error(message, id) {}
};

}
