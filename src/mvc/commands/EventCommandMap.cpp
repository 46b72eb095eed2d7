/*
 * Runs commands in answer to events. EventCommandMap keeps one CommandMapper for each key and
 * event class, and each mapper listens on the bus. When a matching event arrives, the mapper takes
 * each command from a pool, injects it with the event mapped, executes it, and puts it back. The
 * pools are shared by all contexts, whereas the mappers belong to one map.
 */
#include "mvc/commands/EventCommandMap.h"

#include "base/ScopeExit.h"
#include "common/system/Cache.h"
#include "common/system/Pool.h"

#include <algorithm>

namespace mvc::commands {

using namespace common::events;
using common::context::IContext;

namespace {

common::system::Pool<ICommand>& poolOf(const Class& type) {
    // Static, so the storage is looked up once and then serves every command class, with a pool
    // for each.
    static const auto pools = common::system::Cache::storageOf(classOf<CommandFactory>(), "-pool");
    return pools->obtain<common::system::Pool<ICommand>>(type);
}

}

void Command::describe(Describe<Command>& type) {
    type.base<TypeObject, IDisposable>();
}

void Command::dispose() {
    key_.clear();
    commandType_ = eventType_ = nullptr;
    oneTime_ = false;
}

void CommandFactory::describe(Describe<CommandFactory>& type) {
    type.base<TypeObject>();
}

Ref<ICommand> CommandFactory::fromPool(const Class& type) {
    if (Ref<ICommand> idle = poolOf(type).take()) return idle;
    // Constructed with no arguments, so a command gets its dependencies by injection.
    return &cast<ICommand>(common::system::reflection::objectIn(type.construct({})));
}

void CommandFactory::toPool(ICommand& command) {
    // Filed under the object's actual class, the one that fromPool is asked for.
    poolOf(Class::of(command)).put(&command);
}

void CommandMapper::describe(Describe<CommandMapper>& type) {
    type.base<TypeObject, ICommandMapper, ICommanMapperRemove, IDisposable>();
}

CommandMapper::CommandMapper(IEventCommandMap& map, IContext& context, std::string_view key, const Class& eventClass,
                             IEventDispatcher& bus)
    : map_(map), context_(context), key_(key), eventClass_(eventClass), bus_(bus) {
    bus.addEventListener(key, {this, &CommandMapper::onEvent});
}

void CommandMapper::add(const Class& commandType, bool oneTime) {
    // A class already listed keeps its first oneTime flag; adding it again with another changes
    // nothing.
    if (!has(&commandType)) commands_.push_back({&commandType, oneTime});
}

void CommandMapper::remove(const Class& commandType) {
    std::erase_if(commands_, [&](const Entry& entry) { return entry.type == &commandType; });
}

bool CommandMapper::has(const Class* commandType) const {
    return std::any_of(commands_.begin(), commands_.end(),
                       [&](const Entry& entry) { return !commandType || entry.type == commandType; });
}

void CommandMapper::dispose() {
    // The bus is held weakly and may be gone before the mapper.
    if (bus_) bus_->removeEventListener(key_, {this, &CommandMapper::onEvent});
    commands_.clear();
    map_.reset();
    context_.reset();
    bus_.reset();
}

void CommandMapper::onEvent(Event& event) {
    // Subclasses pass as well, so a mapper for Event itself takes every event of its key.
    if (!Class::of(event).isA(eventClass_)) return;
    // A command may add or remove entries while it runs. The copy keeps the loop valid, and such
    // changes count from the next event on.
    for (const Entry& entry : std::vector(commands_)) {
        // An earlier command may have disposed this mapper, which clears context_.
        if (!context_) return;
        run(*entry.type, event);
        // unmap only finds the mapper; remove takes the entry out, after the command has run.
        if (entry.oneTime && map_) map_->unmap(key_, &eventClass_).remove(*entry.type);
    }
}

void CommandMapper::run(const Class& commandType, Event& event) {
    const Ref<ICommand> command = CommandFactory::fromPool(commandType);
    {
        // Held by a Ref so that the injector is still there for the unmapping if the command
        // disposes the context.
        const Ref<common::injection::IInjector> injector = &context_->injector();
        const Class& eventClass = Class::of(event);
        // Mapped under the event's own class, not the one listened for, so a command can ask for
        // the concrete type.
        injector->map(eventClass).toBorrowedValue(event);
        // Also runs when injection or execution throws, so the borrowed event does not stay
        // mapped.
        const ScopeExit unmapEvent([&] { injector->unmap(eventClass); });
        injector->inject(*command);
        command->execute();
    }
    // Cleared before it becomes idle, so no state is carried into the next run. A command that
    // throws never gets here and is not pooled.
    common::system::disposeIfAble(command.object());
    CommandFactory::toPool(*command);
}

void EventCommandMap::describe(Describe<EventCommandMap>& type) {
    type.base<TypeObject, IEventCommandMap, IDisposable>();
}

CommandMapper& EventCommandMap::map(std::string_view key, const Class* eventType) {
    const Class& eventClass = eventType ? *eventType : classOf<Event>();
    // A reference into the map: storing the new mapper below fills the slot that was just created.
    Ref<CommandMapper>& mapper = mappers_[std::string(key)][&eventClass];
    if (!mapper) mapper = make<CommandMapper>(*this, *context_, key, eventClass, *bus_);
    return *mapper;
}

void EventCommandMap::dispose() {
    // Empties the member first, so the loop does not depend on it while mappers are being
    // disposed.
    for (const auto& [key, byClass] : std::exchange(mappers_, {}))
        for (const auto& [eventClass, mapper] : byClass)
            mapper->dispose();
    context_.reset();
    bus_.reset();
}

}
