/*
 * Checks that clients which flood the server or leave answers unread cost it bounded memory and do
 * not hold up the others. The helpers build bursts of requests, count what was served from the
 * server's request log and poll until that log stops growing. The limits come from options.output,
 * which a test must change before its first player starts the server. Unread clients are then
 * drained with discard, which also lets them notice that they were closed.
 */
#include "server/Client.h"

namespace server::test {
namespace {

using namespace ::testing;

/// Clients that leave their answers unread or ask for much at once, among others that play fair.
class Crowd : public ServerTest {
protected:
    /// The whole tables, the largest answer that costs the server nothing to give.
    static std::string tablesRequests(int count) {
        std::string requests;
        for (int request = 0; request < count; ++request)
            requests += std::string(R"({"baseInfo":{}})") + '\0';
        return requests;
    }

    // The size of one baseInfo answer as sent, used to work out exact byte counts and how far a
    // limit may be overshot.
    std::size_t tablesFrameSize() { return server().world().initialization.frame.size(); }

    std::size_t served(std::string_view name) {
        return std::ranges::count(server().requests(), name, &ReceivedRequest::name);
    }

    /// Polls until the server has nothing more to do.
    void settle() {
        // SIZE_MAX makes the first round run in any case. After that, 20 polls without a new
        // request in the log end the wait.
        for (std::size_t before = SIZE_MAX; before != server().requests().size();) {
            before = server().requests().size();
            for (int turn = 0; turn < 20; ++turn)
                server().poll();
        }
    }
};

TEST_F(Crowd, AClientThatLeavesItsAnswersUnreadIsServedOnlyOnceItReads) {
    constexpr int REQUESTS = 2000;
    Client& client = player();
    client.write(tablesRequests(REQUESTS));
    settle();
    EXPECT_LT(served("baseInfo"), REQUESTS);
    // The answer that crosses the mark is still queued whole, so the bound allows one frame more
    // than pauseAt.
    EXPECT_LE(server().unsentBytes(), options.output.pauseAt + tablesFrameSize());

    std::size_t read = 0;
    // Reading makes room and also runs the server, which takes up the waiting requests again. The
    // turn limit turns a stall into a failure instead of an endless loop.
    for (int turn = 0; turn < 100'000 && read < REQUESTS * tablesFrameSize(); ++turn)
        read += client.discard();
    EXPECT_EQ(read, REQUESTS * tablesFrameSize());
    EXPECT_EQ(served("baseInfo"), REQUESTS);
    EXPECT_EQ(server().unsentBytes(), 0u);
}

TEST_F(Crowd, AClientThatLeavesTooMuchUnreadIsClosedAndOthersPlayOn) {
    // Raised so that the server does not pause this client before its unread answers reach
    // closeAt.
    options.output.pauseAt = options.output.total;
    Client& reader = player("reader");
    Client& silent = player("silent");
    silent.write(tablesRequests(600));
    settle();
    EXPECT_LE(server().unsentBytes(), options.output.closeAt + tablesFrameSize());
    silent.discard();
    EXPECT_TRUE(silent.closedByServer());
    EXPECT_EQ(server().unsentBytes(), 0u);
    EXPECT_TRUE(reader.ask("updateShop").has("shop"));
}

TEST_F(Crowd, ClientsThatNeverReadShareABoundedRoomAndTheLargestMakesWay) {
    constexpr int SILENT = 5;
    options.output.total = 512 << 10;
    Client& reader = player("reader");
    // Pointers stay valid because the fixture keeps its clients in a deque, which does not move
    // them as it grows at the end.
    std::vector<Client*> silent;
    for (int client = 0; client < SILENT; ++client) {
        silent.push_back(&player("silent " + std::to_string(client)));
        silent.back()->write(tablesRequests(400));
        EXPECT_LE(server().unsentBytes(), options.output.total);
    }
    settle();
    EXPECT_LE(server().unsentBytes(), options.output.total);

    // discard has to come first, as a client learns of its closing only by reading.
    const auto closed = std::ranges::count_if(silent, [](Client* client) {
        client->discard();
        return client->closedByServer();
    });
    EXPECT_GT(closed, 0);
    EXPECT_LT(closed, SILENT) << "only as many as make room";
    EXPECT_TRUE(reader.ask("updateShop").has("shop"));
}

TEST_F(Crowd, ABurstOfReplaysWaitsItsTurnBehindTheOtherPlayers) {
    constexpr int REPLAYS = 12;
    // While held is true, the burster's pump does nothing, so writing the burst cannot make the
    // server work on it before the bystander has asked.
    bool held = false;
    Client burster(server().port(), [&] {
        if (!held) server().poll();
    });
    burster.logIn("burster");
    Client& bystander = player("bystander");
    const Json shows = burster.ask("getTVBattles", {{"arenaLevel", 0}})["TVBattles"]["combats"];

    std::string burst;
    for (int replay = 0; replay < REPLAYS; ++replay)
        burst += serialize(JsonObject{{"getFight", {{"id", shows.at(replay % 3).at("id")}}}}) + '\0';
    held = true;
    burster.write(burst);
    const std::size_t before = server().requests().size();
    bystander.send("updateShop");
    for (int turn = 0; turn < 1000 && !bystander.receive().has("shop");)
        ++turn;

    const auto& requests = server().requests();
    // The search starts where the log ended before the burst, so the distance found is the number
    // of requests served ahead of the bystander's.
    const auto answered =
        std::ranges::find(requests.begin() + before, requests.end(), "updateShop", &ReceivedRequest::name);
    EXPECT_LE(answered - requests.begin() - before, 1) << "it waits for one replay at most";

    held = false;
    std::vector<Json> replays;
    for (int turn = 0; turn < 10'000 && replays.size() < REPLAYS; ++turn) {
        for (const Packet& packet : burster.receive())
            if (packet.name == "actionsList") replays.emplace_back(packet.payload);
    }
    ASSERT_EQ(replays.size(), REPLAYS);
    // The burst cycles through three fights, so replay 3 is the same fight as replay 0.
    EXPECT_TRUE(replays[3] == replays[0]) << "the same fight plays out alike";
}

}
}
