#pragma once

#include "game/Prelude.h"

namespace game::modules {

class ILogger;
class INetLogger;
class INetParser;
class ISocketConnection;

class IConnectionSend : public virtual Object {
public:
    /// Takes a request, as a map or a record, or a text to send as it is. While the link is down it is logged as an
    /// error and dropped.
    virtual void send(const Value& value) = 0;
};

class NetConnectionSender : public IConnectionSend {
public:
    static void describe(Describe<NetConnectionSender>& type);

    NetConnectionSender(ISocketConnection& connection, INetParser& parser, ILogger& logger, INetLogger& netLogger);

    void send(const Value& value) override;

private:
    void record(std::string_view key, const Value& value);

    Weak<ISocketConnection> connection_;
    Weak<INetParser> parser_;
    Weak<ILogger> logger_;
    Weak<INetLogger> netLogger_;
    std::string buffer_;
};

}
