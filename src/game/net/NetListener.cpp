#include "game/net/NetListener.h"

#include "game/net/commands/AuthCommands.h"

namespace game::net {

void NetListener::describe(Describe<NetListener>& type) {
    type.base<NetHandler>();
}

NetListener::NetListener() {
    add(NetPacket::USER_AUTH_INFO, make<UserAuthInfoCommand>());
    add(NetPacket::USER_AUTH_STATE, make<UserAuthStateCommand>());
}

}
