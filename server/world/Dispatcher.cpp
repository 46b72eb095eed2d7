/*
 * Splits the text of a request into a name and fields, finds the route of that name and runs its
 * handler in a transaction. Login routes are kept apart because they alone are open to a
 * connection without a user. A refusal is logged and answered with the route's restatement, if it
 * has one; a request of the wrong shape gets an error reply as well. Text that is no request at
 * all, or any other failure, closes the connection.
 */
#include "server/world/Dispatcher.h"

#include "server/core/Lists.h"

#include <fmt/format.h>

namespace server {

namespace {

/// A request is an object with one key, whose value is an object.
JsonObject envelopeOf(std::string_view text) {
    Json json = parseJson(text);
    if (!json.is_object() || json.get_object().size() != 1 || !json.get_object().begin()->value().is_object())
        throw ShapeError("not a request");
    return std::move(json.get_object());
}

// Addressed to the connection and not to a user, so it also reaches a sender who has yet to log
// in. The error stands under the request's own name, as in {"top": {"error": "..."}}.
void replyError(const Request& request, std::string_view name, std::string_view error) {
    request.world.post.sendFrame(request.connection,
                                 frameOf(serialize(JsonObject{{name, JsonObject{{"error", error}}}})));
}

}

Dispatcher::Dispatcher(World& world) : world_(world), logins_(loginRoutes()) {
    for (const Routes& feature : {profileRoutes(), collectionRoutes(), chestRoutes(), shopRoutes(), matchRoutes(),
                                  archiveRoutes(), leaderboardRoutes(), clanRoutes(), chatRoutes()})
        routes_.insert(routes_.end(), feature.begin(), feature.end());
}

void Dispatcher::onRequest(ConnectionId connection, std::string_view text) {
    try {
        const JsonObject envelope = envelopeOf(text);
        // A view into `envelope`, which therefore has to live until the request is logged and
        // recorded.
        const std::string_view name = envelope.begin()->key();
        // The user is looked up before the handler runs, so a login carries whoever was on the
        // connection earlier, or zero for nobody.
        const Request request{world_, connection, world_.post.userOn(connection),
                              envelope.begin()->value().get_object()};
        world_.keepCalendar();
        world_.lastRequestAt = world_.now;
        const std::string refusal = serve(request, name);

        if (!refusal.empty())
            world_.options.log(
                fmt::format("refused {} of player {}: {}", serialize(Json(name)), request.userId, refusal));
        if (world_.options.keepRequests) {
            // Login fields hold keys and identities, so the record keeps the name and leaves the
            // fields out.
            const bool secret = findBy(logins_, &Route::name, name);
            requests_.push_back({request.userId, std::string(name), secret ? "" : serialize(request.fields), refusal});
        }
    } catch (const std::exception& error) {
        // Garbage, or a change that could not be saved. The client's next login brings it back to the truth.
        hangUp(connection, error.what());
    }
}

std::string Dispatcher::serve(const Request& request, std::string_view name) {
    const Route* route = findBy(logins_, &Route::name, name);
    // Returns before any reply or restatement, so the sender hears nothing, whether or not the
    // name is known.
    if (!route && !request.userId) return "not logged in";
    if (!route) route = findBy(routes_, &Route::name, name);

    const auto restate = [&] {
        if (route && route->restate) route->restate(request);
    };
    try {
        if (!route) throw ShapeError("unknown request");
        world_.transact([&] { route->handle(request); });
        return "";
    } catch (const Refusal& refusal) {
        // No error reply: the client logs those as fatal, and a refusal can be the end of an honest race.
        world_.transact(restate);
        return refusal.what();
    } catch (const ShapeError& error) {
        // The handler's transaction has ended by now, so the answer needs one of its own. For an
        // unknown name `route` is null and the error goes out alone.
        world_.transact([&] {
            replyError(request, name, error.what());
            restate();
        });
        return error.what();
    }
}

void Dispatcher::hangUp(ConnectionId connection, std::string_view reason) {
    world_.options.log(fmt::format("closed connection {}: {}", connection, reason));
    world_.post.close(connection);
    onClosed(connection);
}

void Dispatcher::onClosed(ConnectionId connection) {
    world_.signOut(world_.post.userOn(connection));
}

}
