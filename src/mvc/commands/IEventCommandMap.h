#pragma once

#include "common/system/TypeObject.h"

namespace mvc::commands {

/// Runs once for each event that it is mapped to. Its collaborators, and the event under its exact class, are injected
/// before every run. The object is pooled, so its other members keep what the last run left.
class ICommand : public virtual Object {
public:
    virtual void execute() = 0;
};

class ICommandMapper : public virtual Object {
public:
    /// A class that is already listed stays as it is.
    virtual void add(const Class& commandType, bool oneTime = false) = 0;
};

class ICommanMapperRemove : public virtual Object {
public:
    virtual void remove(const Class& commandType) = 0;
};

/// No event class means any event.
class IEventCommandMap : public virtual Object {
public:
    virtual ICommandMapper& map(std::string_view key, const Class* eventType = nullptr) = 0;
    virtual ICommanMapperRemove& unmap(std::string_view key, const Class* eventType = nullptr) = 0;
};

/// One mapping, as an item to install into an MVC context.
class Command : public TypeObject, public IDisposable {
public:
    static void describe(Describe<Command>& type);

    Command(std::string_view key, const Class& commandType, const Class* eventType = nullptr, bool oneTime = false)
        : key_(key), commandType_(&commandType), eventType_(eventType), oneTime_(oneTime) {}

    const std::string& key() const { return key_; }
    const Class* commandType() const { return commandType_; }
    const Class* eventType() const { return eventType_; }
    bool oneTime() const { return oneTime_; }

    void dispose() override;

private:
    std::string key_;
    const Class *commandType_, *eventType_;
    bool oneTime_;
};

}
