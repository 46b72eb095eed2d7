/*
 * Carries one installed item through the link phase: `mapIn` registers it under its api class, and
 * `makeReady` later creates or injects the object. Until then a link made from a class holds that
 * class as its instance, so `instance_ == type_` is the test on which both steps branch.
 */
#include "common/context/Link.h"

#include "common/system/Assert.h"
#include "common/system/ClassType.h"

namespace common::context {

void Link::describe(Describe<Link>& type) {
    type.base<TypeObject, IDisposable>();
}

Link::Link(const Value& impl, const Class* api, std::string_view name)
    : instance_(impl.object()), owned_(impl.object()), type_(system::ClassType::getAsClass(impl)),
      api_(api ? api : type_), name_(name) {
    if (!type_) throw TypeError("no value has no class");
    if (!type_->isA(*api_))
        system::Assert::isTrue(false,
                               "api argument:" + api_->toString() + " is not of type:\"" + impl.toString() + "\"");
}

// Dropping `owned_` leaves just the weak `instance_`, which is also what sends `mapIn` to its
// borrowed branch.
Ref<Link> Link::borrowed(Object& instance, const Class* api, std::string_view name) {
    const auto made = make<Link>(instance, api, name);
    made->owned_.reset();
    return made;
}

const system::Type* Link::instanceType() const {
    return type_ ? &system::Type::of(*type_) : nullptr;
}

void Link::mapIn(injection::IInjector& injector) const {
    injection::IMapping& mapping = injector.map(*api_);
    if (instance_ == type_)
        mapping.toSingleton(*type_);
    else if (owned_)
        mapping.toValue(owned_);
    else
        mapping.toBorrowedValue(*instance_);
}

void Link::makeReady(injection::IInjector& injector) {
    if (instance_ == type_)
        instance_ = owned_ = injector.getObject(*api_);
    else
        injector.inject(*instance_);
}

// `instance_` is emptied first, so a nested or second call returns at once, while the local
// reference keeps the object alive until its own disposal ends.
void Link::dispose() {
    const Ref<Object> instance = std::exchange(instance_, nullptr).lock();
    if (!instance) return;
    system::disposeIfAble(instance.get());
    owned_.reset();
    type_ = api_ = nullptr;
    name_.clear();
}

}
