/*
 * Checks what survives when the server is killed, restarted or out of disk space. One test runs
 * the real program through Process and kills it in the middle of its work; the others use the
 * fixture's server with a scratch directory as its data directory. The tests compare what a client
 * was told with what is there afterwards: an answered request must have been saved, and an unsaved
 * one must be neither answered nor applied. Where tests::FullDisk appears, its scope marks how
 * long the disk lacks room, so the closing braces matter.
 */
#include "server/Client.h"
#include "server/core/Text.h"
#include "support/FullDisk.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

namespace server::test {
namespace {

using namespace ::testing;

class Saving : public ServerTest {
protected:
    Saving() { options.dataDir = scratch(); }
};

/// The real program on a free port.
class Process {
public:
    explicit Process(const std::filesystem::path& dataDir) {
        std::vector<std::string> arguments = {
            GULLHAVEN_SERVER_PROGRAM, "--port", "0", "--data-dir", dataDir, "--veteran"};
        // posix_spawn wants mutable, null-terminated pointers. They point into the strings of
        // arguments, which must therefore stay unchanged until the call.
        std::vector<char*> pointers;
        for (std::string& argument : arguments)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);

        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        // After a failure the id is set to 0, which end() takes to mean that there is no process.
        if (posix_spawn(&id_, pointers[0], &actions, nullptr, pointers.data(), environ) != 0) id_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to give up its copy of the writing end. Otherwise fscanf would wait
        // forever if the program died before printing its port.
        close(ends[1]);

        FILE* output = fdopen(ends[0], "r");
        // Blocks until the program reports its port, so a client can connect as soon as the
        // constructor returns. Port 0 lets the system choose one, hence the need to read it.
        EXPECT_EQ(fscanf(output, "Listening on 127.0.0.1:%d", &port), 1);
        fclose(output);
    }

    // Does nothing after an explicit end(), which has already cleared the id.
    ~Process() { end(SIGKILL); }

    /// Returns the wait status.
    int end(int signal) {
        int status = -1;
        // The check of id_ matters because kill with 0 would signal the test's own process group.
        // Clearing the id keeps the destructor from signalling a process that has already been
        // waited for. Without a process the result is -1.
        if (id_ && kill(id_, signal) == 0) waitpid(std::exchange(id_, 0), &status, 0);
        return status;
    }

    int port = 0;

private:
    pid_t id_ = 0;
};

// Returns the named packet from the first batch that has one and drops the rest of that batch. It
// throws once the connection is closed, so a dead server cannot keep the loop going.
JsonObject await(Client& client, std::string_view packet) {
    while (!client.closedByServer()) {
        if (const Packets packets = client.receive(); packets.has(packet)) return packets[packet];
    }
    throw std::runtime_error("the server hung up");
}

TEST_F(Saving, AKilledServerHasLostNothingThatItAnsweredFor) {
    JsonObject credentials;
    int answeredGold = 0;
    for (const int signal : {SIGKILL, SIGKILL, SIGKILL, SIGTERM}) {
        Process process(scratch());
        Client client(process.port, sched_yield);
        // The account is created in the first round only. Later rounds log in with the same
        // credentials, so they see what the earlier processes saved.
        if (credentials.empty()) {
            client.send("authByAndroid", {{"deviceId", "phone"}});
            credentials = await(client, "userAuthInfo");
        }
        client.send("userAuth", credentials);
        client.send("initializeUserInfo");
        // At least, not exactly: a purchase may have been saved just before the kill without its
        // answer getting out.
        EXPECT_GE(numberAt(await(client, "updateItems"), "/gold"), answeredGold);

        // The signal comes while most of these are still being worked on.
        for (int request = 0; request < 300; ++request)
            client.send("buyGold", {{"count", 25}});
        const int before = answeredGold;
        // Waits for a balance above both the last known one and the starting gold, which proves
        // that a purchase of this round was answered.
        while (answeredGold <= std::max(before, rules().progress.start.gold))
            answeredGold = numberAt(await(client, "updateItems"), "/gold");
        // The raw wait status of a killed process is the signal's number, and that of a clean exit
        // is 0. SIGTERM must therefore lead to an orderly end.
        EXPECT_EQ(process.end(signal), signal == SIGTERM ? 0 : SIGKILL);
        // Answers sent before the kill but not yet read count as well, so the next round must find
        // their gold too.
        if (const Packets late = client.receive(); late.has("updateItems"))
            answeredGold = numberAt(late["updateItems"], "/gold");
    }
}

TEST_F(Saving, EverythingComesBackAfterARestartAndNoSecretIsOnTheDisk) {
    options.veteran = true;
    Client& client = player("my-secret-device");
    client.ask("changeName", {{"name", "Robert'); DROP--"}});
    client.ask("openFreeChest");
    client.ask("clanJoin", {{"id", 3}});
    client.ask("clanChatMessage", {{"text", "Привет"}});
    client.ask("startTrainingFight");
    client.ask("stopFight");
    // Fetches the store anew on each call, because the restart puts another server in the place of
    // the first.
    const auto everything = [&] {
        const Store& store = server().world().store;
        return JsonArray{toJson(store.accounts.at(client.id)), toJson(store.clans.at(3)), toJson(store.fights.at(1))};
    };
    const JsonArray before = everything();

    restart();
    // Looks through each file in the data directory, so files that the database keeps beside its
    // main one are covered too.
    for (const auto& file : std::filesystem::directory_iterator(scratch())) {
        const std::string bytes = readFile(file);
        EXPECT_EQ(bytes.find("my-secret-device"), bytes.npos);
        EXPECT_EQ(bytes.find(client.credentials["authKey"].as_string()), bytes.npos);
    }
    EXPECT_EQ(everything(), before);
}

TEST_F(Saving, AFightIsNoLongerReplayedOnceTheCardsHaveChanged) {
    // Works on a copy, so that the change to the cards below does not touch the content that other
    // tests use.
    copy(options.contentDir, scratch() / "content", std::filesystem::copy_options::recursive);
    options.contentDir = scratch() / "content";
    const auto lastFight = [](Client& client) { return client.ask("getFightLogs")["combatJournal"]["combats"].at(0); };
    Client& before = player();
    before.ask("startTrainingFight");
    before.ask("stopFight");
    EXPECT_EQ(lastFight(before).at("available"), true);

    restart();
    const std::filesystem::path table = options.contentDir / "tables/cards.json";
    std::string cards = readFile(table);
    // Puts a zero behind the number that precedes the first "damage", so 120 would become 1200.
    // The text was read beforehand, because opening the stream empties the file.
    std::ofstream(table) << cards.insert(cards.find(", \"damage\""), "0");
    Client& after = player();
    EXPECT_EQ(lastFight(after).at("available"), false);
    EXPECT_EQ(refusalOf(after, "getFight", {{"id", lastFight(after).at("id")}}), "fought under other rules");
}

TEST_F(Saving, AReplaysViewShowsAtOnceAndIsSavedOnceThePlayersFallQuiet) {
    const auto programme = [&](Client& client) {
        return client.ask("getTVBattles", {{"arenaLevel", 1}})["TVBattles"]["combats"];
    };
    Client& client = player();
    const Json shows = programme(client);
    const int id = numberAt(shows, "/0/id"), views = numberAt(shows, "/0/views");
    const auto saved = [&] { return server().world().store.fights.at(id).views; };
    const auto watch = [&] { EXPECT_TRUE(client.ask("getFight", {{"id", id}}).has("actionsList")); };

    watch();
    watch();
    EXPECT_EQ(numberAt(programme(client), "/0/views"), views + 2);
    pass(SECOND);
    // The count is still held back after one quiet second and is saved by the end of the second
    // one.
    EXPECT_EQ(saved(), views);
    pass(SECOND);
    EXPECT_EQ(saved(), views + 2);

    // Players who never fall quiet hold a count back for a minute at most.
    watch();
    // The request in each round keeps the server from falling quiet. The count stays unsaved
    // through 59 seconds and must be there after the sixtieth.
    for (Millis waited = 0; waited < MINUTE; waited += SECOND) {
        EXPECT_EQ(saved(), views + 2);
        client.ask("updateShop");
        pass(SECOND);
    }
    EXPECT_EQ(saved(), views + 3);

    // And the server saves what is left as it stops.
    watch();
    restart();
    EXPECT_EQ(numberAt(programme(player()), "/0/views"), views + 4);
}

TEST_F(Saving, WhatCannotBeSavedIsNeitherDoneNorAnswered) {
    options.log = [](const std::string&) {};
    Client& client = player();
    const Json before = toJson(accountOf(client));

    // The lambda confines the full disk to this one request; the later login and chest need room
    // again.
    const Packets answers = [&] {
        const tests::FullDisk full;
        return client.ask("openFreeChest");
    }();

    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(client.closedByServer());
    EXPECT_EQ(toJson(accountOf(client)), before);
    // The chest can still be opened, so the failed attempt did not use it up.
    EXPECT_TRUE(player().ask("openFreeChest").has("chestBox"));
}

TEST_F(Saving, ASmallDiskHoldsAboutWhatItsRoomSuggests) {
    options.veteran = true;
    Client& client = player();
    std::uintmax_t largest = 0;
    for (const auto& file : std::filesystem::directory_iterator(scratch()))
        largest = std::max(largest, file.file_size());
    {
        // The limit lies 256 KiB above the largest file at the start. Over 300 purchases that is
        // about 870 bytes each, so files that grew faster without reusing their space would hit
        // it.
        const tests::FullDisk small(largest + (256 << 10));
        for (int purchase = 0; purchase < 300; ++purchase)
            ASSERT_TRUE(client.ask("buyGold", {{"count", 25}}).has("updateItems")) << purchase;
    }
    const int gold = accountOf(client).gold;
    restart();
    EXPECT_EQ(accountOf(player()).gold, gold);
}

TEST_F(Saving, ADayThatCouldNotBeStartedIsStartedOnceTheDiskHasRoom) {
    options.log = [](const std::string&) {};
    Client& client = player();
    client.ask("buyCard", {{"cardId", accountOf(client).daily.shop[0].id}});
    // Moves the clock without letting the server work, so that its first attempt at the new day
    // meets the full disk.
    now += DAY;
    {
        const tests::FullDisk full;
        pass(SECOND);
    }
    pass(SECOND);
    EXPECT_EQ(accountOf(client).daily.day, now / DAY);
    EXPECT_EQ(numberAt(client.ask("getShopCards")["shopCards"], "/cards/0/count"), 100);
}

TEST_F(Saving, AFightsResultThatIsSavedLateDoesNotEndTheNextFight) {
    options.log = [](const std::string&) {};
    Client& client = player();
    client.ask("startTrainingFight");
    {
        const tests::FullDisk full;
        // Long enough for the fight to end while its result cannot be saved. The player must be
        // free for a new fight all the same.
        pass(HOUR);
        EXPECT_EQ(client.ask("startTrainingFight")["fightInfo"]["currentStep"], 0);
    }
    pass(2 * SECOND);
    // The first fight's result has reached the journal by now, and only the packet about it is
    // withheld.
    EXPECT_EQ(accountOf(client).journal.size(), 1u);
    EXPECT_FALSE(client.receive().has("finishBattle")) << "it would end the new fight";
}

TEST_F(Saving, ASaveThatIsInUseOrDamagedIsRefusedAndLeftAlone) {
    const auto start = [&] { Server second(options); };
    // The first server has to be running, since it is what holds the save that the second one asks
    // for.
    server();
    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("in use by another server")));

    restart();
    const std::string rubbish(4096, 'x');
    std::ofstream(scratch() / "server.sqlite") << rubbish;
    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("server.sqlite: file is not a database")));
    // The refusal must not overwrite or repair the damaged file.
    EXPECT_EQ(readFile(scratch() / "server.sqlite"), rubbish);
}

}
}
