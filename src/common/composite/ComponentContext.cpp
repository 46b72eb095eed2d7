#include "common/composite/ComponentContext.h"

#include "common/system/Cache.h"
#include "common/system/Pool.h"

namespace common::composite {

namespace {

using ContextPool = system::Pool<ComponentContext>;

ContextPool& pool() {
    static const auto idle =
        system::Cache::cache().slotObject<ContextPool>(classOf<ComponentContext>().qualifiedName() + "-pool");
    return *idle;
}

}

void ComponentContext::describe(Describe<ComponentContext>& type) {
    type.base<TypeObject, IDisposable>();
}

Ref<ComponentContext> ComponentContext::getInstance() {
    const Ref<ComponentContext> idle = pool().take();
    return idle ? idle : make<ComponentContext>();
}

void ComponentContext::putInstance(ComponentContext& context) {
    context.dispose();
    pool().put(&context);
}

void ComponentContext::dispose() {
    args.clear();
    componentsCollection.clear();
    recursive = true;
    includeInactive = false;
}

}
