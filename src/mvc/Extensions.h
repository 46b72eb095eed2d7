/*
 * Declares the extensions that give a context its binding, bus, command map and link processors.
 * BindingExtension creates and owns what it publishes, while the others publish objects that
 * belong to the context.
 */
#pragma once

#include "common/context/IContext.h"
#include "common/events/EventDispatcher.h"
#include "mvc/binding/Binding.h"
#include "mvc/commands/EventCommandMap.h"

// What every MVC context installs ahead of everything else, in this order.
namespace mvc {

class BindingExtension : public common::context::IExtension, public IDisposable {
public:
    static void describe(Describe<BindingExtension>& type);

    void extend(common::context::IContext& context) override;
    // Releases the binding and its processor; extend would make new ones.
    void dispose() override;

private:
    Ref<binding::Binding> binding_;
    Ref<binding::BindingProcessor> processor_;
};

class EventDispatcherExtension : public common::context::IExtension {
public:
    static void describe(Describe<EventDispatcherExtension>& type);

    // The bus is a constructor argument, so EventDispatcher must be mapped in the injector before
    // this extension is installed.
    explicit EventDispatcherExtension(common::events::EventDispatcher& bus) : bus_(bus) {}

    void extend(common::context::IContext& context) override;

private:
    // Weak, because MVCContext owns the bus.
    Weak<common::events::EventDispatcher> bus_;
};

class EventCommandExtension : public common::context::IExtension {
public:
    static void describe(Describe<EventCommandExtension>& type);

    // Needs EventCommandMap to be mapped beforehand, in the same way.
    explicit EventCommandExtension(commands::EventCommandMap& commands) : commands_(commands) {}

    void extend(common::context::IContext& context) override;

private:
    Weak<commands::EventCommandMap> commands_;
};

class ContextExtension : public TypeObject, public common::context::IExtension {
public:
    static void describe(Describe<ContextExtension>& type);

    void extend(common::context::IContext& context) override;
};

}
