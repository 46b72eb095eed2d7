#pragma once

#include "common/composite/Component.h"

namespace common::composite {

/// The working state of one message. Contexts are pooled, so that messages may nest and allocate little.
class ComponentContext : public TypeObject, public IDisposable {
public:
    static void describe(Describe<ComponentContext>& type);

    static Ref<ComponentContext> getInstance();
    static void putInstance(ComponentContext& context);

    void dispose() override;

    Value::Array args;
    Components componentsCollection;
    const Class* type = nullptr;
    bool recursive = true, includeInactive = false;
};

}
