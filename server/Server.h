#pragma once

#include "server/Options.h"

#include <memory>
#include <vector>

namespace server {

struct Account;
struct Clan;
class World;

/// The whole local server. It has no thread: it does its work when it is polled.
class Server {
public:
    /// Throws one line that a person can act on: a port in use, a faulty table, a save that another server holds.
    explicit Server(Options options);
    ~Server();

    int port() const;

    /// Answers the requests that have arrived and catches up with the clock. It waits up to `patience` for a request.
    void poll(Millis patience = 0);

    /// What the clients have yet to read of what was sent to them.
    std::size_t unsentBytes() const;

    const std::vector<ReceivedRequest>& requests() const;

    /// For tests and tools. An account is changed as a request would change it: saved, and its wallet, rating and
    /// chests sent to its player. Its cards and decks reach the client with the next login.
    const World& world() const;
    void editAccount(int userId, const std::function<void(Account&)>& change);
    /// Members and visitors see it on their next look.
    void editClan(int clanId, const std::function<void(Clan&)>& change);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}
