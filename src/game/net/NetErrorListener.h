#pragma once

#include "game/modules/logs/Logger.h"
#include "game/modules/net/NetHandler.h"

namespace game::net {

struct NetErrorPacket {
    static constexpr Packet USE_CARD{"useCard"};
};

/// Has nothing to do: the server follows a refused card with "cancelUseCard".
struct UserCardErrorCommand : NetCommand {
    static void describe(Describe<UserCardErrorCommand>& type);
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
