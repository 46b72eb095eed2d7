/*
 * Maps players to connections and queues frames, which reach the wire in order when flush is
 * called, or are dropped by discard.
 */
#include "server/world/Post.h"

namespace server {

std::string packetFrame(std::string_view name, const JsonObject& payload) {
    return frameOf("{\"" + std::string(name) + "\":" + serialize(payload) + "}");
}

int Post::userOn(ConnectionId connection) const {
    for (const auto& [userId, each] : connections_) {
        if (each == connection) return userId;
    }
    return 0;
}

std::vector<int> Post::onlineUsers() const {
    std::vector<int> users;
    for (const auto& entry : connections_)
        users.push_back(entry.first);
    return users;
}

void Post::signIn(ConnectionId connection, int userId) {
    // A player not yet in the map gets a zero entry first, so zero means no earlier connection.
    // Signing in again on the same one closes nothing.
    const ConnectionId earlier = std::exchange(connections_[userId], connection);
    if (earlier && earlier != connection) close(earlier);
}

void Post::send(int userId, std::string_view name, const JsonObject& payload) {
    if (isOnline(userId)) sendFrame(connections_.at(userId), packetFrame(name, payload));
}

void Post::flush() {
    // The queue is emptied before the first send.
    for (const auto& [connection, frame] : std::exchange(waiting_, {}))
        wire_.send(connection, frame);
}

}
