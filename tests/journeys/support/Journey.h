#pragma once

#include "game/Client.h"
#include "game/GameContext.h"
#include "server/Server.h"
#include "stage/Engine.h"
#include "support/Printers.h"
#include "support/TestHost.h"
#include "support/TestLog.h"

namespace tests {

class Journey;

/// One whole client on a test host. Each of its frames is a frame of the whole journey.
class Player : public TestHost {
public:
    Player(Journey& journey, const TestHostOptions& options, int port);

    void step(double milliseconds = FRAME_MILLISECONDS) override;

    /// These make it the current client, as its own frames and input do.
    stage::Engine& engine() const;
    game::GameContext& context() const;

    /// A singleton of the root context.
    template <class T>
    T& get() const {
        return *context().getObject<T>();
    }

    /// Hands it the packets of one frame, as if the server had sent them: `{"userInfo": {...}}`.
    void receive(std::string_view json) const;

    /// Runs until the loading view begins to close; false when it never does.
    bool waitUntilLoaded();

private:
    Journey& journey_;
    game::Client client_;
};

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
