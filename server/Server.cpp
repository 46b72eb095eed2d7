/*
 * Joins a gateway, a world and a dispatcher, and drives all three from `poll`: arrived requests go
 * through the dispatcher, the world then catches up, and a second pass of the gateway sends what
 * came of it.
 */
#include "server/Server.h"

#include "server/net/Gateway.h"
#include "server/world/Dispatcher.h"

#include <chrono>

namespace server {

namespace {

/// The date at the start plus the steady time since, so setting the machine's clock cannot disturb a battle.
std::function<Millis()> machineClock() {
    using namespace std::chrono;
    // Both are read once, when the lambda is made; later calls read the steady clock alone.
    return [date = system_clock::now().time_since_epoch(), start = steady_clock::now()] {
        return duration_cast<milliseconds>(date + (steady_clock::now() - start)).count();
    };
}

}

struct Server::Parts {
    explicit Parts(const Options& options)
        : gateway(options.port, options.output), world(options, gateway), dispatcher(world) {}

    // The order matters: the world is built with the gateway and the dispatcher with the world,
    // and destruction runs the other way.
    Gateway gateway;
    World world;
    Dispatcher dispatcher;
};

Server::Server(Options options) {
    // Has to come before the parts, which are built from these options.
    if (!options.clock) options.clock = machineClock();
    parts_ = std::make_unique<Parts>(options);
}

Server::~Server() {
    // The parts are still whole here; they are destroyed after this body.
    parts_->world.saveUnsaved();
}

int Server::port() const {
    return parts_->gateway.port();
}

void Server::poll(Millis patience) {
    parts_->gateway.poll(parts_->dispatcher, patience);
    parts_->world.tick();
    // Sends on what the tick has queued.
    parts_->gateway.poll(parts_->dispatcher, 0);
}

std::size_t Server::unsentBytes() const {
    return parts_->gateway.unsentBytes();
}

const std::vector<ReceivedRequest>& Server::requests() const {
    return parts_->dispatcher.requests();
}

const World& Server::world() const {
    return parts_->world;
}

void Server::editAccount(int userId, const std::function<void(Account&)>& change) {
    World& world = parts_->world;
    world.transact([&] { change(world.store.accounts.edit(userId)); });
}

void Server::editClan(int clanId, const std::function<void(Clan&)>& change) {
    World& world = parts_->world;
    world.transact([&] { change(world.store.clans.edit(clanId)); });
}

}
