#pragma once

#include "game/modules/net/NetHandler.h"

namespace game::net {

struct NetPacket {
    static constexpr Packet USER_AUTH_INFO{"userAuthInfo"};
    static constexpr Packet USER_AUTH_STATE{"userAuthState"};
};

/// The table of the server's packets and their handlers.
class NetListener : public NetHandler {
public:
    static void describe(Describe<NetListener>& type);

    NetListener();
};

}
