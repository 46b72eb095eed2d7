#pragma once

#include "common/injection/Injector.h"
#include "mvc/mediators/IMediator.h"

namespace mvc::mediators {

/// Maps nothing of its own: whatever is injected through it comes from the context that it was made for.
class MediatorContext : public IMediatorContext {
public:
    static void describe(Describe<MediatorContext>& type);

    explicit MediatorContext(IContext* context = nullptr);

    using IMediatorContext::map;

    IMediatorMap& map(const Class& mediatorClass) override;
    void unmap(const Class& mediatorClass) override { injector_->unmap(mediatorClass); }
    /// Always fails.
    IContext& installItems(Arguments items) override;
    common::injection::IInjector& injector() const override { return *injector_; }
    IContext* parent() const override { return parent_.get(); }

private:
    Weak<IContext> parent_;
    Ref<common::injection::Injector> injector_;
};

/// One registration, and at the same time the injector's provider for the mediator's class.
class MediatorMap : public IMediatorMap, public common::injection::IProvider {
public:
    static void describe(Describe<MediatorMap>& type);

    MediatorMap(common::injection::IInjector& injector, const Class& mediatorClass)
        : injector_(injector), mediatorClass_(mediatorClass) {}

    IMediatorTarget& toFactory(const Class& type) override;
    IMediatorTarget& asFactory() override { return toFactory(mediatorClass_); }
    IMediatorTarget& toValue(Ref<Object> object) override;
    IMediatorTarget& toSingleton(const Class& type, bool oneInstance = true) override;
    IMediatorTarget& toProvider(Ref<IProvider> provider) override;
    IMediatorTarget& asSingleton() override { return toSingleton(mediatorClass_); }

    IMediatorMap& target(const Class& viewClass, Ref<IMediatorProvider> provider = nullptr) override;
    IMediatorMap& targetProvider(Ref<IMediatorProvider> provider) override;

    Ref<Object> apply(common::injection::IInjector& injector, const Class& requested) override;
    /// Drops the view, then disposes of the mediator.
    void dispose() override;

protected:
    Weak<common::injection::IInjector> injector_;
    const Class& mediatorClass_;
    Ref<IProvider> provider_;
    const Class* expected_ = nullptr;
    Ref<IMediatorProvider> viewProvider_;
    bool provided_ = false;

private:
    void dropTarget();

    Ref<Object> lastMediator_;
};

}
