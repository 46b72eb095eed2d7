#pragma once

#include "common/injection/IInjector.h"

namespace common::context {

/// One object of a context, or the class that it is to be made from, and the class under which it is found.
class Link : public TypeObject, public IDisposable {
public:
    static void describe(Describe<Link>& type);

    explicit Link(const Value& impl, const Class* api = nullptr, std::string_view name = {});

    /// A link that does not keep its object alive: for whatever owns the context.
    static Ref<Link> borrowed(Object& instance, const Class* api = nullptr, std::string_view name = {});

    const std::string& name() const { return name_; }
    /// The class itself, until the link is made ready.
    Object* instance() const { return instance_.get(); }
    const system::Type* instanceType() const;
    const Class* type() const { return type_; }
    const Class* api() const { return api_; }

    /// The two steps of the link phase.
    void mapIn(injection::IInjector& injector) const;
    void makeReady(injection::IInjector& injector);

    /// Disposes of the instance too, when it can be.
    void dispose() override;

private:
    Weak<Object> instance_;
    Ref<Object> owned_;
    const Class *type_, *api_;
    std::string name_;
};

/// The singleton of `Impl`, found as `Api`.
template <class Impl, class Api>
Ref<Link> link(std::string_view name = {}) {
    static_assert(std::is_base_of_v<Api, Impl>);
    return make<Link>(classOf<Impl>(), &classOf<Api>(), name);
}

}
