/*
 * Builds a view by mapping its class in the injector just for the length of `provide`, then
 * injects the mediator so that it receives that view. The derived provider adds `mediate` after
 * this and `unmediate` before the view is disposed of.
 */
#include "mvc/mediators/TargetProviders.h"

#include "base/ScopeExit.h"

namespace mvc::mediators {

void DefaultTargetProvider::describe(Describe<DefaultTargetProvider>& type) {
    type.base<IMediatorProvider>().inject("injector", &DefaultTargetProvider::injector);
}

void DefaultTargetProvider::provide(Object& mediator, const Class* expected) {
    if (!expected) throw IllegalOperationError(Class::of(mediator).qualifiedName() + " has no target");
    const auto builder = injector.lock();
    builder->map(*expected).asSingleton();
    // Unmaps on failure as well. Until then the singleton mapping makes the injection below yield
    // the same view as `getObject`.
    const ScopeExit unmapView([&] { builder->unmap(*expected); });
    view_ = builder->getObject(*expected);
    builder->inject(mediator);
}

void DefaultTargetProvider::unProvide() {
    common::system::disposeIfAble(std::exchange(view_, nullptr).get());
}

void DefaultTargetProvider::dispose() {
    unProvide();
    injector.reset();
}

void DefaultMediatorTargetProvider::describe(Describe<DefaultMediatorTargetProvider>& type) {
    type.base<DefaultTargetProvider>();
}

void DefaultMediatorTargetProvider::provide(Object& mediator, const Class* expected) {
    DefaultTargetProvider::provide(mediator, expected);
    mediator_ = as<IMediator>(&mediator);
    if (mediator_) mediator_->mediate(*view_);
}

void DefaultMediatorTargetProvider::unProvide() {
    // Emptying the member makes a second call harmless: `dispose` runs `unProvide` again.
    if (const Ref<IMediator> mediator = std::exchange(mediator_, nullptr)) mediator->unmediate();
    DefaultTargetProvider::unProvide();
}

}
