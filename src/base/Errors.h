#pragma once

#include <stdexcept>
#include <string>

inline namespace base {

/// The general error, and the base of every kind that the client raises.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message = "", int id = 0) : runtime_error(message), id_(id) {}

    int id() const { return id_; }

private:
    int id_;
};

struct ArgumentError : Error {
    using Error::Error;
};

/// An index outside its collection.
struct RangeError : Error {
    using Error::Error;
};

/// An operation that the current state does not allow.
struct IllegalOperationError : Error {
    using Error::Error;
};

/// A name that stands for nothing, or a member used against its access.
struct ReferenceError : Error {
    using Error::Error;
};

/// A value of the wrong kind, or an empty reference that was followed.
struct TypeError : Error {
    using Error::Error;
};

/// Text that does not follow its format.
struct SyntaxError : Error {
    using Error::Error;
};

}
