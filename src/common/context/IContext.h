#pragma once

#include "common/injection/IInjector.h"

namespace common::context {

class Link;

/// The container in which modules are assembled. It owns what is installed into it.
class IContext : public virtual Object {
public:
    /// Each item is an extension, a processor, a `Link` or an object to link under its own class; a class stands for
    /// its singleton.
    virtual IContext& installItems(Arguments items) = 0;
    virtual injection::IInjector& injector() const = 0;
    virtual IContext* parent() const = 0;

    template <class First, class... Items>
    IContext& install(const First& first, const Items&... items) {
        return installItems({Value(first), Value(items)...});
    }

    template <class... Classes>
    IContext& install() {
        return install(classOf<Classes>()...);
    }

    Ref<Object> getObject(const Class& type, std::string_view name = {}) const {
        return injector().getObject(type, name);
    }

    template <class T>
    Ref<T> getObject(std::string_view name = {}) const {
        return injector().getObject<T>(name);
    }
};

/// Installs further items. It is made and extended before any link of its context exists.
class IExtension : public virtual Object {
public:
    virtual void extend(IContext& context) = 0;
};

/// Runs over every link once all of them exist. Every processor sets up all links before any is processed.
class IProcessor : public virtual Object {
public:
    virtual void setup(Link& link) = 0;
    virtual void process(Link& link) = 0;
};

}
