/*
 * Connects a client to a loopback peer played by the test, sends it JSON frames, and cuts what
 * comes back into requests.
 */
#include "journeys/support/ScriptedServer.h"

#include "game/modules/net/ServerConnection.h"

namespace tests {

void ScriptedServer::connect(const TestHostOptions& options) {
    player = &startClient(options, peer.port());
    if (!player->playUntil([&] { return player->get<game::ISocketConnection>().connected(); }))
        throw std::runtime_error("the client did not connect");
}

void ScriptedServer::send(std::string_view json) {
    peer.send(frameOf(json));
    player->step();
}

std::vector<std::string> ScriptedServer::takeRequests() {
    std::vector<std::string> messages = game::StringUtil::split(peer.receive(), std::string_view("\0", 1));
    // With closing bytes in place, "a\0b\0" splits into "a", "b" and an empty tail, which is then
    // dropped.
    if (!messages.back().empty()) throw std::runtime_error("a request lacks its closing byte: " + messages.back());
    messages.pop_back();
    return messages;
}

}
