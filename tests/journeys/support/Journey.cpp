/*
 * Keeps a local server and its clients in step on one clock and one thread. Whoever steps, the
 * journey or a player, it is Journey::step that moves the time and gives the server and the
 * clients their turns. The logins start the server when needed and play until the client is
 * through.
 */
#include "journeys/support/Journey.h"

#include "game/configurations/Configuration.h"
#include "game/managers/auth/AuthManager.h"
#include "game/managers/user/UserManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/modules/net/ServerConnection.h"

namespace tests {

Journey::Journey() : now_(host::ManualClock().wallTime()) {
    serverOptions.contentDir = GULLHAVEN_SERVER_CONTENT;
    serverOptions.dataDir = accounts_.path();
    serverOptions.veteran = true;
    serverOptions.keepRequests = true;
    serverOptions.clock = [this] { return static_cast<server::Millis>(now_); };
}

void Journey::step(double milliseconds) {
    now_ += milliseconds;
    if (server_) server_->poll();
    // The qualified call matters: Player::step would come back here and never end.
    for (const auto& player : players_)
        player->TestHost::step(milliseconds);
}

server::Server& Journey::startServer() {
    // The old server has to let go of the port and the accounts before the new one takes them.
    stopServer();
    server_ = std::make_unique<server::Server>(serverOptions);
    serverOptions.port = server_->port();
    return *server_;
}

Player& Journey::startClient(TestHostOptions options, int port) {
    if (options.contentFolder.empty()) options.contentFolder = GULLHAVEN_DATA_DIR;
    Player& player = *players_.emplace_back(std::make_unique<Player>(*this, options, port ? port : serverOptions.port));
    player.clock().setWallTime(now_);
    player.step();
    return player;
}

void Journey::stopClient(const Player& player) {
    // Makes this client's engine current, since its destruction needs it. The reference is dead
    // after the next line.
    player.engine();
    std::erase_if(players_, [&](const auto& held) { return held.get() == &player; });
}

Player& Journey::logIn(const TestHostOptions& options) {
    if (!server_) startServer();
    Player& player = startClient(options);
    if (!player.waitUntilLoaded() || !player.playUntil([&] { return player.get<game::AuthManager>().authorized(); }))
        throw std::runtime_error("the client did not get through its start-up");
    return player;
}

Player& Journey::logInAtDesktop(const std::string& developerId) {
    if (!server_) startServer();
    Player& player = startClient({.profile = host::Profile::Desktop});
    if (!player.waitUntilLoaded()) throw std::runtime_error("the client did not load");
    player.get<game::WindowsManager>().closeAll();
    player.get<game::Configuration>().developerId = developerId;
    player.get<game::ISocketConnection>().connect("127.0.0.1", server_->port());
    player.waitFor("the login", [&] { return player.get<game::UserManager>().id != 0; });
    return player;
}

std::vector<Value> Journey::requests(std::string_view name) const {
    std::vector<Value> fields;
    // A request without fields counts as an empty map, as an empty text is not JSON to parse.
    for (const server::ReceivedRequest& request : server_->requests())
        if (request.name == name) fields.push_back(request.fields.empty() ? Value::map() : parseJson(request.fields));
    return fields;
}

}
