/*
 * Makes a context's own services available to whatever its injector fills, and installs the
 * processors that bind, configure and execute its links.
 */
#include "mvc/Extensions.h"

#include "mvc/MVCContext.h"
#include "mvc/Processors.h"

namespace mvc {

using namespace common::events;
using common::context::IContext;

void BindingExtension::describe(Describe<BindingExtension>& type) {
    type.base<IExtension, IDisposable>();
}

void BindingExtension::extend(IContext& context) {
    binding_ = make<binding::Binding>();
    // The processor refers to the binding, so the binding is made first.
    processor_ = make<binding::BindingProcessor>(*binding_);
    // Mapped by interface, so that a source can be given the binding and call update when its
    // property changes.
    context.injector().map<binding::IBinding>().toValue(binding_);
    context.install(processor_);
}

void BindingExtension::dispose() {
    binding_.reset();
    processor_.reset();
}

void EventDispatcherExtension::describe(Describe<EventDispatcherExtension>& type) {
    type.base<IExtension>().constructor<EventDispatcher&>();
}

void EventDispatcherExtension::extend(IContext& context) {
    // One bus under three types: whichever of them is asked for, the same object is found.
    context.injector().mapBorrowed<IEventDispatcher, IDispatcher, EventDispatcher>(*bus_);
}

void EventCommandExtension::describe(Describe<EventCommandExtension>& type) {
    type.base<IExtension>().constructor<commands::EventCommandMap&>();
}

void EventCommandExtension::extend(IContext& context) {
    context.injector().mapBorrowed<commands::EventCommandMap, commands::IEventCommandMap>(*commands_);
}

void ContextExtension::describe(Describe<ContextExtension>& type) {
    type.base<TypeObject, IExtension>();
}

void ContextExtension::extend(IContext& context) {
    context.injector().mapBorrowed<IContext, MVCContext>(context);
    // Configuration is installed ahead of execution, in keeping with the order that IExecutable
    // promises.
    context.install<ConfigurationProcessor, ExecuteProcessor>();
}

}
