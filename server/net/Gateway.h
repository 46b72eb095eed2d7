#pragma once

#include "server/Options.h"
#include "server/net/Wire.h"

#include <memory>

namespace server {

/// The sockets. It listens on loopback only, and calls its listener only from within `poll`.
class Gateway final : public Wire {
public:
    /// Port 0 takes a free one. Throws when the port is in use.
    Gateway(int port, const OutputLimits& limits);
    ~Gateway();

    int port() const;

    /// What the clients have yet to take of what was sent to them.
    std::size_t unsentBytes() const;

    /// Handles whatever has arrived, after waiting up to `patience` for something to.
    void poll(WireListener& listener, Millis patience);

    void send(ConnectionId connection, std::string_view frame) override;
    void close(ConnectionId connection) override;

private:
    class Sockets;
    std::unique_ptr<Sockets> sockets_;
};

}
