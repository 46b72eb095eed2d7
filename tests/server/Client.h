#pragma once

#include "server/Server.h"
#include "server/world/World.h"

#include <gmock/gmock.h>

#include <deque>

namespace server::test {

struct Packet {
    std::string name;
    JsonObject payload;
};

/// Packets in the order they came.
struct Packets : std::vector<Packet> {
    std::vector<std::string> names() const;
    bool has(std::string_view name) const;

    /// The last of that name. Throws if there is none.
    JsonObject operator[](std::string_view name) const;
};

/// The number at a JSON pointer such as "/players/0/side".
int numberAt(const Json& json, std::string_view pointer);

/// A bare client on a real socket. It never sleeps: it runs `pump` to let the server work.
class Client {
public:
    Client(int port, std::function<void()> pump);
    Client(const Client&) = delete;
    ~Client() { disconnect(); }

    void write(std::string_view bytes);
    void send(std::string_view name, const JsonObject& fields = {});

    /// Whatever the server has to say.
    Packets receive();

    Packets ask(std::string_view name, const JsonObject& fields = {});

    /// Reads whatever the server has to say without looking at it, and returns how many bytes that was.
    std::size_t discard();

    /// Returns the answers to "initializeUserInfo".
    Packets logIn(const std::string& device);

    void disconnect();
    bool closedByServer() const { return closed_; }

    int id = 0;
    JsonObject credentials;

private:
    bool readSome();

    std::function<void()> pump_;
    int socket_;
    std::string buffer_;
    bool closed_ = false;
};

/// A server on a free port, with a clock that only the test moves. A logged failure fails the test.
class ServerTest : public ::testing::Test {
protected:
    ServerTest();
    ~ServerTest() override;

    /// Starts it on first use, with `options` as they are then.
    Server& server();
    void restart() { server_.reset(); }

    /// A folder that goes with the test.
    const std::filesystem::path& scratch();

    Client& connect();
    Client& player(const std::string& device = "phone");
    const Account& accountOf(const Client& client) { return server().world().account(client.id); }
    void edit(Client& client, const std::function<void(Account&)>& change);

    void pass(Millis time);

    /// Why the server refused the last request; empty if it did not.
    std::string refusal() { return server().requests().back().refusal; }
    std::string refusalOf(Client& client, std::string_view name, const JsonObject& fields = {});

    Options options;
    Millis now = 20'000 * DAY + 6 * HOUR;

private:
    std::filesystem::path scratch_;
    std::unique_ptr<Server> server_;
    std::deque<Client> clients_;
};

/// The tables as shipped.
const Rules& rules();
const Card& card(std::string_view source);

}
