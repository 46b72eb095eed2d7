/*
 * Declares the path from an event to the commands it runs. The map creates mappers on demand and
 * owns them; a mapper holds the map, the context and the bus only weakly, so neither side keeps
 * the other alive. Command objects come from pools that outlast a single run, and must therefore
 * be reusable.
 */
#pragma once

#include "common/context/IContext.h"
#include "common/events/IEventDispatcher.h"
#include "mvc/commands/IEventCommandMap.h"

#include <map>

namespace mvc::commands {

/// The idle command objects of every class.
class CommandFactory : public TypeObject {
public:
    static void describe(Describe<CommandFactory>& type);

    // Gives an idle object if there is one, otherwise a new one; until toPool it belongs to the
    // caller.
    static Ref<ICommand> fromPool(const Class& type);
    static void toPool(ICommand& command);
};

/// The commands of one key and event class. It listens on the bus from its creation.
class CommandMapper : public TypeObject, public ICommandMapper, public ICommanMapperRemove, public IDisposable {
public:
    static void describe(Describe<CommandMapper>& type);

    CommandMapper(IEventCommandMap& map, common::context::IContext& context, std::string_view key,
                  const Class& eventClass, common::events::IEventDispatcher& bus);

    void add(const Class& commandType, bool oneTime = false) override;
    // Stops future runs of the class but leaves the mapper listening, even with no commands left.
    void remove(const Class& commandType) override;
    /// Whether that class is listed; with none, whether any is.
    bool has(const Class* commandType = nullptr) const;
    // Ends the listening for good; nothing here subscribes the mapper again.
    void dispose() override;

private:
    struct Entry {
        // Classes are compared by address, so a subclass counts as a different command.
        const Class* type;
        bool oneTime;
    };

    void onEvent(common::events::Event& event);
    void run(const Class& commandType, common::events::Event& event);

    // Used to remove one-time commands; empty after dispose.
    Weak<IEventCommandMap> map_;
    Weak<common::context::IContext> context_;
    std::string key_;
    // The least specific event class that is accepted.
    const Class& eventClass_;
    Weak<common::events::IEventDispatcher> bus_;
    std::vector<Entry> commands_;
};

class EventCommandMap : public TypeObject, public IEventCommandMap, public IDisposable {
public:
    static void describe(Describe<EventCommandMap>& type);

    EventCommandMap(common::context::IContext& context, common::events::IEventDispatcher& bus)
        : context_(context), bus_(bus) {}

    CommandMapper& map(std::string_view key, const Class* eventType = nullptr) override;
    // Removes nothing by itself: it returns the mapper, on which remove is then called. Where
    // there was none, one is created and starts to listen.
    CommandMapper& unmap(std::string_view key, const Class* eventType = nullptr) override {
        return map(key, eventType);
    }
    void dispose() override;

protected:
    using Mappers = std::map<std::string, std::map<const Class*, Ref<CommandMapper>>>;

    const Mappers& mapper() const { return mappers_; }

private:
    Weak<common::context::IContext> context_;
    Weak<common::events::IEventDispatcher> bus_;
    // Sorted by key, then by event class, so one key can have separate mappers for Event and for a
    // subclass; an event of the subclass reaches both.
    Mappers mappers_;
};

}
