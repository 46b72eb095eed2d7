#pragma once

#include "game/Prelude.h"

namespace game::modules {

/// A packet's name, fixed when it is made.
struct Packet {
    const std::string_view name;
};

/// No flag is defined yet.
enum class NetCommandFlag {};

/// The handler of one packet. It is made once, and injected anew before each run.
class NetCommand : public Object {
public:
    static void describe(Describe<NetCommand>& type);

    explicit NetCommand(const Class* dataType = nullptr, std::vector<NetCommandFlag> flags = {})
        : dataType_(dataType), flags_(std::move(flags)) {}

    bool containsFlag(NetCommandFlag flag) const { return std::count(flags_.begin(), flags_.end(), flag) > 0; }
    /// The record class that the payload is converted to; with none it comes as it was decoded.
    const Class* dataType() const { return dataType_; }
    virtual void execute(const Value& /*data*/ = {}) {}

private:
    const Class* dataType_;
    std::vector<NetCommandFlag> flags_;
};

/// A handler whose payload is a record, its own to keep.
/// Describe a subclass with `base<NetCommand>()`, and let it take its flags with `using NetCommandOf::NetCommandOf`.
template <class Payload>
class NetCommandOf : public NetCommand {
public:
    explicit NetCommandOf(std::vector<NetCommandFlag> flags = {}) : NetCommand(&classOf<Payload>(), std::move(flags)) {}

    /// A packet that carries no record fails here, as following any empty reference does.
    void execute(const Value& data = {}) final { handle(*data.as<Payload>()); }

protected:
    virtual void handle(Payload& payload) = 0;
};

class INetHandler : public virtual Object {
public:
    virtual void add(const Packet& packet, Ref<NetCommand> command) = 0;
    virtual void remove(const Packet& packet, const NetCommand& command) = 0;
    /// A name without commands is ignored.
    virtual void invoke(std::string_view key, const Value& value) = 0;
};

/// The table for replies that carry an "error".
class INetErrorHandler : public virtual INetHandler {
public:
    static void describe(Describe<INetErrorHandler>& type);
};

/// A table from packet names to their handlers.
class NetHandler : public virtual INetHandler {
public:
    static void describe(Describe<NetHandler>& type);

    void add(const Packet& packet, Ref<NetCommand> command) override;
    void remove(const Packet& packet, const NetCommand& command) override;
    void invoke(std::string_view key, const Value& value) override;

private:
    std::map<std::string, std::vector<Ref<NetCommand>>, std::less<>> commands_;
    Weak<IInjector> injector_;
};

}
