/*
 * Checks how a connection lives and ends: logging in, cutting the byte stream into requests,
 * refusing bad input and binding the port. Client reaches a real server over a socket and runs it
 * through its pump, so client and server take turns without threads or sleeps. A request ends with
 * a null byte, which raw writes have to bring themselves. closedByServer() only returns a stored
 * flag, so the tests let a client read before they look at it.
 */
#include "server/Client.h"
#include "server/world/Request.h"

namespace server::test {
namespace {

using namespace ::testing;
using Connection = ServerTest;

TEST_F(Connection, LoginLeadsToTheWholeStateWithUserInfoFirst) {
    Client& client = connect();
    const Packets state = client.logIn("phone");
    EXPECT_THAT(state.names(),
                ElementsAre("userInfo", "cards", "experience", "updateItems", "rating", "chests", "userAchievements",
                            "combatDeck", "shop", "shopCards", "userClanInfo", "clanInvitations", "offer"));
    EXPECT_EQ(state["userInfo"]["trainingCount"], 0);
    EXPECT_EQ(state["chests"]["openingPosition"], -1);
    EXPECT_EQ(state["userClanInfo"]["id"], 0);
    // The clock starts at 6:00 and moves only when a test moves it, so exactly 18 hours are left
    // until the shop changes at midnight.
    EXPECT_EQ(state["shopCards"]["remainingTime"], 18 * 3600);

    EXPECT_TRUE(client.ask("versionHashes").has("checkSums"));
    EXPECT_TRUE(client.ask("getNotTrackedPurchases", {{"paymentType", 5}}).has("notTrackedPurchases"));
}

TEST_F(Connection, ADeviceKeepsItsAccountAndOnlyItsLatestKeyOpensIt) {
    Client& first = player("phone");
    Client& second = player("phone");
    EXPECT_EQ(second.id, first.id);
    // The second login has ended this connection, but the client finds out only by reading.
    first.receive();
    EXPECT_TRUE(first.closedByServer());
    EXPECT_NE(connect().ask("authByDevelopers", {{"userKey", "phone"}})["userAuthInfo"]["userKey"], first.id);

    // The record is taken by value, so a changed key never leaks into the credentials that the
    // next call starts from. Each attempt gets a new connection.
    const auto stateFor = [&](JsonObject record, const JsonObject& changes) {
        for (const auto& change : changes)
            record[change.key()] = change.value();
        Client& intruder = connect();
        const Json state = intruder.ask("userAuth", record)["userAuthState"]["state"];
        // The account's state must be served exactly when the login was accepted, which is state
        // 0.
        EXPECT_EQ(intruder.ask("initializeUserInfo").empty(), state != 0);
        return state;
    };
    EXPECT_EQ(stateFor(first.credentials, {}), 3);
    EXPECT_EQ(stateFor(second.credentials, {{"authKey", nullptr}}), 3);
    EXPECT_EQ(stateFor(second.credentials, {{"userKey", 9999}}), 1);
    EXPECT_EQ(stateFor(second.credentials, {{"userKey", 1}, {"authKey", ""}, {"authTS", 0}}), 1) << "a bot";
    // This comes last to show that the failed attempts above have not used up the valid key.
    EXPECT_EQ(stateFor(second.credentials, {}), 0);
}

TEST_F(Connection, RequestsMayArriveInAnyPieces) {
    Client& client = player();
    using namespace std::string_literals;
    client.write(R"({"updateSh)");
    EXPECT_THAT(client.receive(), IsEmpty());
    // The s suffix keeps the null bytes, where a plain literal would end at the first. This piece
    // completes updateShop, holds the whole of getShopCards and begins a third request, which gets
    // no answer yet.
    client.write("op\":{}}\0{\"getShopCards\":{}}\0{\"upd"s);
    EXPECT_THAT(client.receive().names(), ElementsAre("shop", "shopCards"));
}

TEST_F(Connection, GarbageCostsOnlyTheSendersConnection) {
    Client& bystander = player();
    const std::string garbage[] = {
        "\xFF\xFE", "[]", "{}", R"({"top":1})", R"({"a":{},"b":{}})", std::string(5000, '[')};
    for (const std::string& text : garbage) {
        Client& sender = connect();
        sender.write(text + '\0');
        sender.receive();
        EXPECT_TRUE(sender.closedByServer()) << text;
    }
    Client& endless = connect();
    // With no null byte the request never ends, so the server has to give up on size alone.
    endless.write(std::string(1 << 20, ' '));
    endless.receive();
    EXPECT_TRUE(endless.closedByServer());

    // A well-formed request with an unknown name or a bad field gets an error under its own name
    // and keeps its connection. The quote in the name shows that it is escaped in the answer.
    EXPECT_EQ(bystander.ask("no\"such")["no\"such"]["error"], "unknown request");
    EXPECT_EQ(bystander.ask("buyCard", {{"cardId", "x"}})["buyCard"]["error"], "cardId: expected a number");
    EXPECT_TRUE(bystander.ask("updateShop").has("shop"));
}

TEST_F(Connection, ARequestOfMoreThan64KiBClosesTheConnection) {
    const auto padded = [](std::size_t size) {
        std::string request = R"({"updateShop":{"padding":""}})";
        // Three from the end lies between the quotes of the empty padding. The template is 29
        // bytes, so 65536 takes 65507 letters; the closing null byte is not counted.
        return request.insert(request.size() - 3, size - request.size(), 'x') + '\0';
    };
    for (const auto& [size, served] : {std::pair(65536, true), {65537, false}}) {
        Client& client = player();
        client.write(padded(size));
        EXPECT_EQ(client.receive().has("shop"), served) << size;
        EXPECT_EQ(client.closedByServer(), !served) << size;
    }
}

TEST_F(Connection, NoFieldOfAnyRequestCanDoHarmAndNothingIsServedBeforeALogin) {
    // This must precede player(), which starts the server with the options as they are then.
    options.veteran = true;
    Client& client = player();
    Client& stranger = connect();
    const JsonArray values =
        parseJson(R"([null, -1, 0, 3, 2147483647, 1e300, 0.5, "", "x", true, [], {"x":1e9,"y":-1}])").as_array();
    const char* keys[] = {"id",           "userId",     "cardId",   "index",      "deckIndex",      "cardFromDeckId",
                          "cardToDeckId", "count",      "position", "ratingType", "isPastSeason",   "name",
                          "text",         "advanced",   "icon",     "joinType",   "requiredRating", "location",
                          "description",  "arenaLevel", "coords",   "receipt",    "signature",      "objectIds",
                          "language",     "sounds",     "music"};

    for (const Routes& feature : {profileRoutes(), collectionRoutes(), chestRoutes(), shopRoutes(), clanRoutes(),
                                  chatRoutes(), leaderboardRoutes(), archiveRoutes(), matchRoutes()}) {
        for (const Route& route : feature) {
            // This stands before the skip below, so the stranger tries those two routes as well.
            EXPECT_THAT(stranger.ask(route.name), IsEmpty()) << route.name;
            if (route.name == "baseInfo" || route.name == "localizationInfo") continue;
            for (const Json& value : values) {
                // One value goes under all the keys at once, so a route meets it in whichever of
                // these fields it reads.
                JsonObject fields;
                for (const char* key : keys)
                    fields[key] = value;
                client.ask(route.name, fields);
                ASSERT_FALSE(client.closedByServer()) << route.name << " with " << value;
                ASSERT_GE(std::min(accountOf(client).gold, accountOf(client).gems), 0);
            }
        }
    }
}

TEST_F(Connection, APortInUseGivesOneClearLine) {
    // The right side starts the first server and finds its port; only then does the option change
    // for the second.
    options.port = server().port();
    EXPECT_THAT([&] { Server second(options); }, ThrowsMessage<std::runtime_error>(MatchesRegex(
                                                     "cannot listen on port [0-9]+: Address already in use")));
}

}
}
