#pragma once

#include "server/core/Json.h"
#include "server/net/Wire.h"

#include <map>

namespace server {

/// A frame with one packet.
std::string packetFrame(std::string_view name, const JsonObject& payload);

/// Who is logged in on which connection, and the packets that wait until what they tell of is saved.
class Post {
public:
    explicit Post(Wire& wire) : wire_(wire) {}

    /// 0 before the login.
    int userOn(ConnectionId connection) const;
    bool isOnline(int userId) const { return connections_.contains(userId); }
    std::vector<int> onlineUsers() const;

    /// An account has one connection: an earlier one is closed.
    void signIn(ConnectionId connection, int userId);
    void signOut(int userId) { connections_.erase(userId); }
    void close(ConnectionId connection) { wire_.close(connection); }

    /// Does nothing for a player who is offline.
    void send(int userId, std::string_view name, const JsonObject& payload);
    void sendFrame(ConnectionId connection, std::string frame) { waiting_.emplace_back(connection, std::move(frame)); }

    void flush();
    void discard() { waiting_.clear(); }

private:
    Wire& wire_;
    std::map<int, ConnectionId> connections_;
    std::vector<std::pair<ConnectionId, std::string>> waiting_;
};

}
