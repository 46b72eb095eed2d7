#include "common/context/Context.h"

#include "base/ScopeExit.h"
#include "common/system/Assert.h"
#include "common/system/ClassType.h"

namespace common::context {

using system::Assert;

void Context::describe(Describe<Context>& type) {
    type.base<TypeObject, IContext>();
}

Context::Context(IContext* parent) {
    setParent(parent);
    injector_->mapBorrowed<injection::IInjector, injection::Injector>(*injector_);
    injector_->mapBorrowed<IContext, Context>(*this);
}

void Context::setParent(IContext* parent) {
    parent_ = parent;
    injector_->setParent(parent ? &parent->injector() : nullptr);
}

IContext& Context::installItems(Arguments items) {
    for (const Value& item : items) {
        const Class* found = system::ClassType::getAsClass(item);
        if (!found) throw TypeError("no value has no class");
        const Class& type = *found;
        if (type.isA(classOf<IExtension>()))
            extensions_.add(item);
        else if (type.isA(classOf<IProcessor>()))
            processors_.add(item);
        else
            links_.add(item);
    }
    if (initialized_) handleQueues();
    return *this;
}

Ref<Link> Context::getBean(const Value& nameOrType) const {
    Assert::notNull(nameOrType, "nameOrType, this argument is required; it must not null");
    if (const Ref<Class> type = nameOrType.as<Class>()) return links_.findBeanByType(*type);
    Assert::hasText(nameOrType.text(),
                    "nameOrType:string, this argument must have text; it must not be null, empty or blank");
    return links_.findBeanById(nameOrType.text());
}

Links Context::getBeans(const Class& type) const {
    Links beans = links_.collection();
    std::erase_if(beans,
                  [&](const Ref<Link>& link) { return !link->instance() || !Class::of(*link->instance()).isA(type); });
    return beans;
}

std::vector<Ref<Object>> Context::getObjects(const Class& type) const {
    std::vector<Ref<Object>> objects;
    for (const Ref<Link>& link : getBeans(type))
        objects.push_back(link->instance());
    return objects;
}

void Context::initialize() {
    if (initialized_ || handlingQueues_) return;
    initializeContent();
    initialized_ = true;
}

void Context::initializeContent() {
    handleQueues();
}

void Context::handleQueues() {
    if (std::exchange(handlingQueues_, true)) return;
    const ScopeExit done([this] { handlingQueues_ = false; });
    while (extensions_.hasQueued() || links_.hasQueued() || processors_.hasQueued()) {
        extensions_.initialize();
        const Links links = links_.initialize();
        processors_.initialize();
        processors_.setupCollection(links);
        processors_.processCollection(links);
    }
}

}
