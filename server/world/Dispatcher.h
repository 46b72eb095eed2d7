#pragma once

#include "server/world/Request.h"

namespace server {

/// Takes each request to its handler, in a transaction of its own, and decides what a failure costs the sender.
class Dispatcher final : public WireListener {
public:
    explicit Dispatcher(World& world);

    void onRequest(ConnectionId connection, std::string_view request) override;
    void onClosed(ConnectionId connection) override;

    const std::vector<ReceivedRequest>& requests() const { return requests_; }

private:
    /// Returns why the request was not carried out, or the empty text.
    std::string serve(const Request& request, std::string_view name);
    void hangUp(ConnectionId connection, std::string_view reason);

    World& world_;
    Routes logins_;
    Routes routes_;
    std::vector<ReceivedRequest> requests_;
};

}
