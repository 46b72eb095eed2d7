#include "common/composite/ComponentContext.h"

#include <vector>

namespace common::composite {

namespace {

/// Room for the usual depth of nested messages; it grows when more come back.
constexpr std::size_t USUAL_CONTEXTS = 64;

/// The idle contexts of the whole process, the one returned last on top.
std::vector<Ref<ComponentContext>>& idleContexts() {
    static std::vector<Ref<ComponentContext>> stack = [] {
        std::vector<Ref<ComponentContext>> reserved;
        reserved.reserve(USUAL_CONTEXTS);
        return reserved;
    }();
    return stack;
}

}

void ComponentContext::describe(Describe<ComponentContext>& type) {
    type.base<TypeObject, IDisposable>();
}

Ref<ComponentContext> ComponentContext::getInstance() {
    std::vector<Ref<ComponentContext>>& idle = idleContexts();
    if (idle.empty()) return make<ComponentContext>();
    Ref<ComponentContext> last = std::move(idle.back());
    idle.pop_back();
    return last;
}

void ComponentContext::putInstance(ComponentContext& context) {
    context.dispose();
    idleContexts().emplace_back(&context);
}

void ComponentContext::dispose() {
    args.clear();
    componentsCollection.clear();
    recursive = true;
    includeInactive = false;
}

}
