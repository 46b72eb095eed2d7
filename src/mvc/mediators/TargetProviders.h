#pragma once

#include "mvc/mediators/IMediator.h"

namespace mvc::mediators {

/// Builds the view through the injector, and injects the mediator while the view's class is mapped to it.
class DefaultTargetProvider : public IMediatorProvider {
public:
    static void describe(Describe<DefaultTargetProvider>& type);

    void provide(Object& mediator, const Class* expected) override;
    void unProvide() override;
    void dispose() override;

    Weak<common::injection::IInjector> injector;

protected:
    Ref<Object> view_;
};

/// Also calls `mediate` and `unmediate`.
class DefaultMediatorTargetProvider : public DefaultTargetProvider {
public:
    static void describe(Describe<DefaultMediatorTargetProvider>& type);

    void provide(Object& mediator, const Class* expected) override;
    void unProvide() override;

private:
    Ref<IMediator> mediator_;
};

}
