/*
 * Keeps mediators in an injector of their own and gives each one its view when it is resolved.
 * `map` registers a `MediatorMap` as the injector's provider for the mediator's class, so
 * resolving that class ends in `MediatorMap::apply`. There an inner provider yields the mediator,
 * and a view provider then makes the view and hands it over. Setting another target, or disposing,
 * first takes the old view away.
 */
#include "mvc/mediators/MediatorContext.h"

#include "common/injection/Providers.h"
#include "common/system/Assert.h"
#include "mvc/mediators/TargetProviders.h"

namespace mvc::mediators {

using namespace common::injection;

namespace {

// Factories and singletons have to construct the type, so an interface is refused while mapping
// and not at the first resolution.
const Class& buildable(const Class& type) {
    common::system::Assert::isNotInterface(type, "type can't bee an interface");
    return type;
}

}

void IMediatorProvider::describe(Describe<IMediatorProvider>& type) {
    type.base<IDisposable>();
}

void IMediatorMap::describe(Describe<IMediatorMap>& type) {
    type.base<IMediatorTarget>();
}

void IMediatorContext::describe(Describe<IMediatorContext>& type) {
    type.base<IContext>();
}

void MediatorContext::describe(Describe<MediatorContext>& type) {
    type.base<IMediatorContext>().constructor<IContext*>();
}

MediatorContext::MediatorContext(IContext* context)
    : parent_(context), injector_(make<Injector>(context ? &context->injector() : nullptr)) {}

IMediatorMap& MediatorContext::map(const Class& mediatorClass) {
    // Mapping a class again returns the existing registration, with its target and view untouched.
    if (auto* known = as<MediatorMap>(injector_->getProvider(mediatorClass))) return *known;
    const auto made = make<MediatorMap>(*injector_, mediatorClass);
    injector_->map(mediatorClass).toProvider(made);
    return *made;
}

common::context::IContext& MediatorContext::installItems(Arguments) {
    throw IllegalOperationError("not implemented");
}

void MediatorMap::describe(Describe<MediatorMap>& type) {
    type.base<IMediatorMap, IProvider>();
}

IMediatorTarget& MediatorMap::toFactory(const Class& type) {
    return toProvider(make<FactoryProvider>(mediatorClass_, buildable(type)));
}

IMediatorTarget& MediatorMap::toValue(Ref<Object> object) {
    return toProvider(make<ValueProvider>(mediatorClass_, object));
}

IMediatorTarget& MediatorMap::toSingleton(const Class& type, bool oneInstance) {
    return toProvider(make<SingletonProvider>(mediatorClass_, buildable(type), oneInstance));
}

// The other choices end here too, so the last one made before a resolution wins. The target is not
// affected.
IMediatorTarget& MediatorMap::toProvider(Ref<IProvider> provider) {
    provider_ = std::move(provider);
    return *this;
}

IMediatorMap& MediatorMap::target(const Class& viewClass, Ref<IMediatorProvider> provider) {
    // This has to come first: `targetProvider` clears `expected_`, so in the other order the
    // view's class would be lost.
    targetProvider(std::move(provider));
    expected_ = &viewClass;
    return *this;
}

IMediatorMap& MediatorMap::targetProvider(Ref<IMediatorProvider> provider) {
    // Also resets `provided_`, so the next resolution provides a view again.
    dropTarget();
    expected_ = nullptr;
    viewProvider_ = std::move(provider);
    return *this;
}

Ref<Object> MediatorMap::apply(IInjector& injector, const Class& requested) {
    if (!provider_) asSingleton();
    const Ref<Object> mediator = lastMediator_ = provider_->apply(injector, requested);
    // The flag is raised before the view is provided. If building the view resolves the same
    // mediator class, that inner call returns here instead of providing once more.
    if (std::exchange(provided_, true)) return mediator;

    if (!viewProvider_) viewProvider_ = make<DefaultTargetProvider>();
    // The local reference keeps the provider alive even if `provide` leads to a change of target.
    const Ref<IMediatorProvider> viewProvider = viewProvider_;
    // `DefaultTargetProvider` gets its `injector` member from this call and locks it in `provide`.
    injector_->inject(*viewProvider);
    viewProvider->provide(*mediator, expected_);
    return mediator;
}

void MediatorMap::dropTarget() {
    provided_ = false;
    // The member is emptied before the calls, so a nested drop finds nothing to do. `unProvide`
    // precedes `dispose`, which may release what undoing needs.
    if (const Ref<IMediatorProvider> dropped = std::exchange(viewProvider_, nullptr)) {
        dropped->unProvide();
        dropped->dispose();
    }
}

void MediatorMap::dispose() {
    // The view goes first, while the mediator still exists and can be told to `unmediate`.
    targetProvider(nullptr);
    common::system::disposeIfAble(std::exchange(lastMediator_, nullptr).get());
    provider_.reset();
    injector_.reset();
}

}
