#pragma once

#include "base/Errors.h"
#include "base/Numbers.h"
#include "common/system/reflection/Describe.h"

namespace common::system {

class Type;

class ITypeObject : public virtual Object {
public:
    /// The instance side of the class that the object was made as.
    virtual const Type& getType() const = 0;
};

class IDisposable : public virtual Object {
public:
    /// Releases what the object holds. Pooled objects serve again afterwards.
    virtual void dispose() = 0;
};

class IEquatable : public virtual Object {
public:
    virtual bool equals(const Value& value) const = 0;
};

class IComparable : public virtual Object {
public:
    virtual int compareTo(const Value& value) const = 0;
};

/// The base of most of the client's classes.
class TypeObject : public virtual ITypeObject {
public:
    static void describe(Describe<TypeObject>& type);

    const Type& getType() const override;

    /// "[Context (common.context::Context)]", made on the first call.
    std::string toString() const override;

private:
    mutable std::string text_;
};

/// Disposes of the object when it is there and is an `IDisposable`.
void disposeIfAble(const Object* object);

}

using common::system::IDisposable;
using common::system::TypeObject;
