#pragma once

#include "server/world/World.h"

namespace server {

/// A well-formed request that the rules forbid. Throwing it undoes whatever the handler had done.
struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

inline void require(bool holds, const char* otherwise) {
    if (!holds) throw Refusal(otherwise);
}

/// Follows a pointer that a request's id has led to.
template <class T>
T& required(T* found, const char* otherwise) {
    if (!found) throw Refusal(otherwise);
    return *found;
}

/// Throws ShapeError for a field that is missing or of another type.
template <class T>
T fieldOf(const JsonObject& fields, std::string_view key) {
    const Json* json = fields.if_contains(key);
    T value{};
    readJsonAt(key, json ? *json : Json(), value);
    return value;
}

/// One request being handled.
struct Request {
    World& world;
    ConnectionId connection;
    int userId;
    const JsonObject& fields;

    int number(std::string_view key) const { return fieldOf<int>(fields, key); }
    bool flag(std::string_view key) const { return fieldOf<bool>(fields, key); }

    /// The client sends null for a text that it does not have.
    std::string text(std::string_view key) const {
        return fieldOf<std::optional<std::string>>(fields, key).value_or("");
    }

    /// A number that must be below `count`.
    int index(std::string_view key, int count) const {
        const int value = number(key);
        require(value >= 0 && value < count, "out of range");
        return value;
    }

    const Account& account() const { return world.account(userId); }
    Account& editAccount() const { return world.store.accounts.edit(userId); }

    void reply(std::string_view name, const JsonObject& payload) const {
        world.post.sendFrame(connection, packetFrame(name, payload));
    }
};

struct Route {
    using Handler = void (*)(const Request&);

    std::string_view name;
    Handler handle;

    /// After a refusal, sends again what the client may have changed on the strength of its own request.
    Handler restate = nullptr;
};

using Routes = std::vector<Route>;

// One for each feature's source file. Only the first are served before a login.
Routes loginRoutes();
Routes profileRoutes();
Routes collectionRoutes();
Routes chestRoutes();
Routes shopRoutes();
Routes matchRoutes();
Routes archiveRoutes();
Routes leaderboardRoutes();
Routes clanRoutes();
Routes chatRoutes();

}
