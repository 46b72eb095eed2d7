#pragma once

#include "common/system/Pool.h"
#include "common/system/TypeObject.h"

#include <unordered_map>

namespace common::system {

/// A stand-alone pool for each class, owned by whoever uses it.
class Factory : public TypeObject, public IDisposable {
public:
    static void describe(Describe<Factory>& type);

    Ref<Object> newInstance(const Class& type, Arguments arguments = {}) const;

    /// The instance returned last, as it was left; else a new one, made from the arguments.
    Ref<Object> getInstance(const Class& type, Arguments arguments = {});

    template <class T>
    Ref<T> getInstance(Arguments arguments = {}) {
        return getInstance(classOf<T>(), arguments).template as<T>();
    }

    /// Each instance may be returned once a taking. None and class references are ignored.
    void returnInstance(const Value& instance);

    void dispose() override { idle_.clear(); }

private:
    std::unordered_map<const Class*, Pool<Object>> idle_;
};

}
