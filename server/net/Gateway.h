#pragma once

#include "server/core/Time.h"
#include "server/net/Wire.h"

#include <memory>

namespace server {

/// The sockets. It listens on loopback only, and calls its listener only from within `poll`.
class Gateway final : public Wire {
public:
    /// Port 0 takes a free one. Throws when the port is in use.
    explicit Gateway(int port);
    ~Gateway();

    int port() const;

    /// Handles whatever has arrived, after waiting up to `patience` for something to.
    void poll(WireListener& listener, Millis patience);

    void send(ConnectionId connection, std::string_view frame) override;
    void close(ConnectionId connection) override;

private:
    class Sockets;
    std::unique_ptr<Sockets> sockets_;
};

}
