#pragma once

#include "game/locations/Fwd.h"
#include "game/modules/logs/Logger.h"
#include "game/modules/net/NetHandler.h"

namespace game::net {

struct NetErrorPacket : Packet {
    static constexpr Packet USE_CARD{"useCard"};
};

/// Has nothing to do: the server follows a refused card with "cancelUseCard". It takes its payload as it came.
class UserCardErrorCommand : public NetCommand {
public:
    static void describe(Describe<UserCardErrorCommand>& type);

    explicit UserCardErrorCommand(std::vector<NetCommandFlag> flags = {}) : NetCommand(nullptr, std::move(flags)) {}

    void execute(const Value& data = {}) override;

private:
    Weak<locations::ILocationModel> locationModel_;
};

/// Logs every error reply.
class NetErrorListener : public NetHandler, public INetErrorHandler {
public:
    static void describe(Describe<NetErrorListener>& type);

    explicit NetErrorListener(ILogger& logger);

    void invoke(std::string_view key, const Value& value) override;

private:
    Weak<ILogger> logger_;
};

}
