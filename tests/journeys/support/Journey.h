#pragma once

#include "journeys/support/Player.h"
#include "server/Server.h"
#include "support/Printers.h"
#include "support/TestLog.h"

namespace tests {

/// Real clients against the real local server, over loopback, on one manual clock. It can own listeners.
class Journey : public testing::Test, public virtual Object {
public:
    /// Moves every clock, and gives the server and each client one turn.
    void step(double milliseconds = TestHost::FRAME_MILLISECONDS);

protected:
    Journey();

    /// Starts it with `serverOptions`; a second time, on the same port and with the same accounts.
    server::Server& startServer();
    void stopServer() { server_.reset(); }
    server::Server& server() const { return *server_; }

    /// Starts a client and runs its first frame. Port 0 is the server's, also while that is stopped.
    Player& startClient(TestHostOptions options = {}, int port = 0);
    void stopClient(const Player& player);

    /// Starts the server when it is not running, and a client that has loaded and logged in.
    Player& logIn(const TestHostOptions& options = {});
    /// A desktop client, which has no store, logged in as the developer `developerId` past its start window.
    Player& logInAtDesktop(const std::string& developerId = "12");

    /// The fields of each request of that name that the server has received.
    std::vector<Value> requests(std::string_view name) const;

    /// A veteran's server unless a test says otherwise.
    server::Options serverOptions;

private:
    ScratchFolder accounts_;
    double now_;
    std::unique_ptr<server::Server> server_;
    std::vector<std::unique_ptr<Player>> players_;
};

}
