#pragma once

#include "game/modules/net/NetHandler.h"

namespace game::modules {

class ILogger;
class INetLogger;
class INetParser;
class ISocketConnection;

/// Turns the connection's bytes into calls of the two packet tables. An error in one packet's handler is logged, and
/// the next packet is handled.
class NetEventCommandHandler : public Object {
public:
    static void describe(Describe<NetEventCommandHandler>& type);

    NetEventCommandHandler(ISocketConnection& connection, INetParser& parser, INetHandler& packets,
                           INetErrorHandler& errors, ILogger& logger, INetLogger& netLogger);

    /// Handles the packets of one decoded frame.
    void dispatchFrame(const Value& frame);

private:
    void onData();
    void forgetBytes();
    void dispatchPacket(const std::string& key, const Value& payload);

    Weak<ISocketConnection> connection_;
    Weak<INetParser> parser_;
    Weak<INetHandler> packets_, errors_;
    Weak<ILogger> logger_;
    Weak<INetLogger> netLogger_;
    std::string received_;
    /// How much of it has been cut into frames.
    std::size_t used_ = 0;
};

}
