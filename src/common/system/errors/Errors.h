#pragma once

#include "base/Errors.h"

namespace common::system::errors {

/// Not an `ArgumentError`: a handler for those does not catch it.
struct IllegalArgumentError : Error {
    using Error::Error;
};

struct AbstractClassError : Error {
    using Error::Error;
};

struct AbstractMethodError : Error {
    explicit AbstractMethodError(const std::string& message = "Method needs to be implemented in subclass", int id = 0)
        : Error(message, id) {}
};

}
