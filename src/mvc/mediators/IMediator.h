#pragma once

#include "common/context/IContext.h"

namespace mvc::mediators {

/// Drives one view.
class IMediator : public virtual Object {
public:
    virtual void mediate(Object& view) = 0;
    virtual void unmediate() = 0;
};

/// Makes a mediator's view, owns it, and hands it to the mediator.
class IMediatorProvider : public virtual IDisposable {
public:
    static void describe(Describe<IMediatorProvider>& type);

    /// Runs on the first resolution of the mediator after the target was set. `expected` is the view's class.
    virtual void provide(Object& mediator, const Class* expected) = 0;
    virtual void unProvide() = 0;
};

class IMediatorMap;

class IMediatorTarget : public virtual Object {
public:
    /// With no provider, the view is built and injected into the mediator, but `mediate` is not called.
    virtual IMediatorMap& target(const Class& viewClass, Ref<IMediatorProvider> provider = nullptr) = 0;
    virtual IMediatorMap& targetProvider(Ref<IMediatorProvider> provider) = 0;
};

/// How a mediator is made: as the singleton of its own class, unless told otherwise.
class IMediatorMap : public IMediatorTarget {
public:
    static void describe(Describe<IMediatorMap>& type);

    virtual IMediatorTarget& toFactory(const Class& type) = 0;
    virtual IMediatorTarget& asFactory() = 0;
    virtual IMediatorTarget& toValue(Ref<Object> object) = 0;
    virtual IMediatorTarget& toSingleton(const Class& type, bool oneInstance = true) = 0;
    virtual IMediatorTarget& toProvider(Ref<common::injection::IProvider> provider) = 0;
    virtual IMediatorTarget& asSingleton() = 0;
};

/// Where mediators are registered; `getObject` of a mediator's class then resolves it along with its view.
class IMediatorContext : public virtual common::context::IContext {
public:
    static void describe(Describe<IMediatorContext>& type);

    virtual void unmap(const Class& mediatorClass) = 0;
    virtual IMediatorMap& map(const Class& mediatorClass) = 0;

    template <class Mediator>
    IMediatorMap& map() {
        return map(classOf<Mediator>());
    }
};

}
