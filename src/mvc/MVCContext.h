#pragma once

#include "common/context/Context.h"
#include "common/events/EventDispatcher.h"
#include "mvc/commands/IEventCommandMap.h"

namespace mvc {

namespace commands {
class EventCommandMap;
}

/// A context with a bus and an event-to-command map of its own, which shadow its parent's. An event dispatched on one
/// context's bus never reaches another's.
class MVCContext : public common::context::Context {
public:
    static void describe(Describe<MVCContext>& type);

    explicit MVCContext(IContext* parent = nullptr);

    /// A `Command` record among the items is mapped at once.
    IContext& installItems(Arguments items) override;

    commands::IEventCommandMap& commands() const;
    common::events::IDispatcher& dispatcher() const { return *bus_; }

private:
    Ref<common::events::EventDispatcher> bus_ = make<common::events::EventDispatcher>();
    Ref<commands::EventCommandMap> commands_;
};

}
