#pragma once

#include <string>
#include <string_view>

namespace server {

/// Never used twice in a run, and never 0.
using ConnectionId = int;

/// The way out to the clients. Both calls ignore a connection that is gone, and neither calls back.
class Wire {
public:
    virtual void send(ConnectionId connection, std::string_view frame) = 0;
    virtual void close(ConnectionId connection) = 0;

protected:
    ~Wire() = default;
};

/// The way in.
class WireListener {
public:
    /// `request` is what stood before a zero byte.
    virtual void onRequest(ConnectionId connection, std::string_view request) = 0;

    /// Not called for a connection closed through `Wire::close`.
    virtual void onClosed(ConnectionId connection) = 0;

protected:
    ~WireListener() = default;
};

/// The compressed text behind its length, in four bytes with the highest first.
std::string frameOf(std::string_view json);

}
