#pragma once

#include "common/system/reflection/Describe.h"

namespace common::system {

/// An object that answers access by name itself, beyond the members that its class declares: a collection that
/// hands out its elements under their positions.
class Proxy : public virtual Object {
public:
    static void describe(Describe<Proxy>&) {}

    /// The names that it answers to, in order.
    virtual std::vector<std::string> nextNames() const = 0;
    /// What it holds under the name; absent for a name that it does not know.
    virtual Value getProperty(std::string_view name) const = 0;
};

}
