#pragma once

#include "common/context/IContext.h"

namespace mvc {

/// A link that is called once every link of its context exists, in install order.
class IConfigurable : public virtual Object {
public:
    virtual void config(common::context::IContext& context) = 0;
};

/// A link that is called once every link of its context is configured.
class IExecutable : public virtual Object {
public:
    virtual void execute(common::context::IContext& context) = 0;
};

}
