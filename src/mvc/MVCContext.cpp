/*
 * Builds a context around its own bus and command map, and sorts installed items into
 * event-to-command mappings and ordinary items.
 */
#include "mvc/MVCContext.h"

#include "mvc/Extensions.h"
#include "mvc/commands/EventCommandMap.h"

namespace mvc {

using namespace commands;

void MVCContext::describe(Describe<MVCContext>& type) {
    type.base<Context>();
}

// bus_ is declared ahead of commands_, so it already exists when the map is made from it.
MVCContext::MVCContext(IContext* parent) : Context(parent), commands_(make<EventCommandMap>(*this, *bus_)) {
    // Both are mapped before the install, since two of the extensions take them as constructor
    // arguments.
    injector().map<common::events::EventDispatcher>().toValue(bus_);
    injector().map<EventCommandMap>().toValue(commands_);
    install<BindingExtension, EventDispatcherExtension, EventCommandExtension, ContextExtension>();
}

common::context::IContext& MVCContext::installItems(Arguments items) {
    Value::Array others;
    for (const Value& item : items) {
        if (const Ref<Command> record = item.as<Command>()) {
            commands_->map(record->key(), record->eventType()).add(*record->commandType(), record->oneTime());
            // The mapping has taken what it needs, so the record can be cleared.
            record->dispose();
        } else {
            others.push_back(item);
        }
    }
    return Context::installItems(others);
}

IEventCommandMap& MVCContext::commands() const {
    return *commands_;
}

}
