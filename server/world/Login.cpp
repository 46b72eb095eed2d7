#include "server/core/Text.h"
#include "server/world/Accounts.h"
#include "server/world/Shop.h"

#include <fmt/format.h>

namespace server {

namespace {

constexpr auto MIN_CLIENT_VERSION = "0.0.1";

/// The client knows the values by number.
enum class AuthState { Success = 0, IncorrectUserKey = 1, IncorrectAuthKey = 3 };

/// Finds or makes the account of a device or a developer, and hands out a new key in the place of its last.
void issueKey(const Request& request, std::string_view realm, const std::string& identity) {
    World& world = request.world;
    require(!identity.empty(), "no identity");
    const std::string identityDigest = digest(fmt::format("{}:{}", realm, identity));
    const auto known =
        world.store.accounts.where([&](const Account& each) { return each.identityDigest == identityDigest; });
    Account& account = known.empty() ? createAccount(world) : world.store.accounts.edit(known.front()->id);

    const std::string key = newSecret();
    account.identityDigest = identityDigest;
    account.keyDigest = digest(key);
    account.keyIssuedAt = static_cast<int>(world.now / SECOND);
    request.reply("userAuthInfo", {{"userKey", account.id},
                                   {"authTS", account.keyIssuedAt},
                                   {"authKey", key},
                                   {"isNewAppUser", known.empty()},
                                   {"isBrowser", false}});
}

AuthState verify(const Request& request) {
    const Account* account = request.world.store.accounts.find(request.number("userKey"));
    if (!account || account->isBot) return AuthState::IncorrectUserKey;
    // Digests are compared, so the time that this takes tells nothing about the key.
    const bool matches =
        digest(request.text("authKey")) == account->keyDigest && request.number("authTS") == account->keyIssuedAt;
    return matches ? AuthState::Success : AuthState::IncorrectAuthKey;
}

void userAuth(const Request& request) {
    World& world = request.world;
    const AuthState state = verify(request);
    world.post.signOut(request.userId);
    world.matches.leave(request.userId);
    if (state == AuthState::Success) {
        const int userId = request.number("userKey");
        world.matches.leave(userId);
        world.post.signIn(request.connection, userId);
        world.options.log(fmt::format("player {} logged in", userId));
    }
    request.reply("userAuthState", {{"state", static_cast<int>(state)}, {"minVersion", MIN_CLIENT_VERSION}});
}

/// Comes from the portal's page, on a connection of its own, so that the player's game stays logged in.
void portalPayment(const Request& request) {
    const bool known = verify(request) == AuthState::Success;
    const int userId = known ? request.number("userKey") : 0;
    const Request buyer{request.world, request.connection, userId, request.fields};
    settlePayment(buyer, known, request.text("orderId"), request.number("productId"));
}

}

Routes loginRoutes() {
    return {
        {"authByAndroid", [](const Request& request) { issueKey(request, "device", request.text("deviceId")); }},
        {"authByDevelopers", [](const Request& request) { issueKey(request, "developer", request.text("userKey")); }},
        {"userAuth", userAuth},
        {"portalPayment", portalPayment},
    };
}

}
