#include "common/system/utils/ObjectUtils.h"
#include "game/managers/auth/AuthManager.h"
#include "game/modules/net/NetLog.h"
#include "game/modules/net/ServerConnection.h"
#include "game/modules/storage/StorageManager.h"
#include "game/view/windows/WindowMediator.h"
#include "host/Store.h"
#include "host/sdl/PosixNetwork.h"
#include "journeys/support/ScriptedServer.h"
#include "support/FullDisk.h"

using namespace game;

namespace {

// The body of a userAuthInfo reply, which tests wrap in its outer object before sending. The word
// "parley" in its key is what later checks search for in logs and files, so it must not occur
// there for another reason.
constexpr const char* RECORD =
    R"({"userKey":7,"authTS":8,"authKey":"parley-42","isNewAppUser":true,"isBrowser":false})";
// The request a client builds from RECORD. It carries four of the five fields, leaving out
// isNewAppUser, and is compared as whole text, so the order of the fields counts.
constexpr const char* USER_AUTH = R"({"userAuth":{"userKey":7,"authTS":8,"authKey":"parley-42","isBrowser":false}})";

constexpr const char* FORBIDDEN = "the platform forbids this link";

/// A platform whose policy forbids links to one port.
struct PolicedNetwork final : host::Network {
    static constexpr int FORBIDDEN_PORT = 843;

    // A link that reports Denied from the first poll and so never opens. The error fields are
    // filled in the constructor, which has them ready before that poll.
    struct DeniedLink final : host::Link {
        DeniedLink() {
            errorId = 2048;
            errorText = FORBIDDEN;
        }
        State poll(std::string&) override { return State::Denied; }
        void send(std::string_view) override {}
    };

    // Ports other than 843 reach the real network, so the login to the scripted server works and a
    // later connect to 843 is the one refused.
    std::unique_ptr<host::Link> connect(const std::string& host, int port) override {
        if (port == FORBIDDEN_PORT) return std::make_unique<DeniedLink>();
        return network.connect(host, port);
    }
    std::unique_ptr<host::Download> fetch(const std::string& url, const std::optional<std::string>& form) override {
        return network.fetch(url, form);
    }

    host::sdl::PosixNetwork network;
};

// The options, and with them the data folder, live as long as the test. A record stored by one
// client is therefore there for the next one.
struct Login : tests::ScriptedServer {
    // Hides the base method, hence the qualified call. Each client has its own dispatchers, so the
    // listeners are added again after every start; events sent before the base call returns are
    // not recorded.
    void connect() {
        ScriptedServer::connect(options);
        listen();
    }

    /// To the bus in `heard`, and to the manager itself in `heardByManager`.
    void listen() {
        // Each event adds its name and a space, so a success followed by a loss reads "success
        // lost ".
        for (const auto type : {AuthEvent::SUCCESS, AuthEvent::RE_AUTH, AuthEvent::LOST}) {
            player->get<IEventDispatcher>().addEventListener(
                type, {this, [&](AuthEvent& event) { heard += event.type() + " "; }});
            player->get<AuthManager>().addEventListener(
                type, {this, [&](AuthEvent& event) { heardByManager += event.type() + " "; }});
        }
    }

    // Leaves the client with a stored record but no verdict: no userAuthState is sent, so a test
    // that needs an outcome sends it itself. The final call throws away the requests made so far,
    // so that the next takeRequests starts empty.
    void logInByDevice() {
        connect();
        send(std::string(R"({"userAuthInfo":)") + RECORD + "}");
        takeRequests();
    }

    // Reads the id from the current player's store. A test that needs the text after stopping the
    // client takes a copy beforehand.
    std::string deviceLogin() { return R"({"authByAndroid":{"deviceId":")" + player->store().deviceId() + "\"}}"; }

    // The port is passed with an "x" behind it, such as "5000x", so the link comes up only if the
    // leading digits are read as the number.
    void connectAsPage(const std::string& authData) {
        options.profile = host::Profile::Browser;
        options.parameters = {
            {"host", "127.0.0.1"}, {"port", std::to_string(peer.port()) + "x"}, {"auth_data", authData}};
        connect();
    }

    tests::TestHostOptions options;
    std::string heard, heardByManager;
};

TEST_F(Login, APhoneLogsInByDeviceAndAfterARestartByItsRecord) {
    connect();
    EXPECT_THAT(takeRequests(), ElementsAre(deviceLogin()));
    // Record and verdict arrive in one message. The record brings userAuth, and state 0 then
    // brings the two requests of an authorized client. The time differs on each run, so just the
    // start of clientTime is compared.
    send(std::string(R"({"userAuthInfo":)") + RECORD + R"(,"userAuthState":{"state":0}})");
    EXPECT_THAT(takeRequests(),
                ElementsAre(USER_AUTH, R"({"versionHashes":{}})", StartsWith(R"({"clientTime":{"time":)")));
    EXPECT_TRUE(player->get<AuthManager>().authorized());
    peer.hangUp();
    player->step();
    EXPECT_EQ(heard, "success lost ");
    EXPECT_EQ(heardByManager, heard);

    // The id is copied because the store it comes from belongs to the client that is stopped next.
    const std::string deviceId = player->store().deviceId();
    stopClient(*player);
    connect();
    EXPECT_THAT(takeRequests(), ElementsAre(USER_AUTH));

    // Joins each logged name to its value, so a request appears as userAuth{...}. The key must
    // show there as asterisks.
    std::string netLog;
    for (const NetLog& record : NetLog::Logs())
        netLog += record.key + toJson(record.value);
    EXPECT_THAT(netLog, HasSubstr(R"(userAuth{"userKey":7,"authTS":8,"authKey":"********")"));
    // Searching for "parley" instead of the full key also catches a key that was cut short. Both
    // secrets must be absent from the log, the net log and every file in the data folder.
    for (const std::string& secret : {deviceId, std::string("parley")}) {
        EXPECT_FALSE(tests::logged(secret));
        EXPECT_THAT(netLog + options.dataFolder->everything(), Not(HasSubstr(secret)));
    }
}

TEST_F(Login, AServerThatNeverAnswersTheLoginLosesTheLinkAndTheRecordIsKept) {
    // Brackets the time limit: after 19 seconds the link is still up, after 21 it is gone. Events
    // are cleared first because the lambda serves two clients in turn.
    const auto unanswered = [&](const std::string& request) {
        EXPECT_THAT(takeRequests(), ElementsAre(request));
        heard.clear();
        player->step(19'000);
        EXPECT_TRUE(player->get<ISocketConnection>().connected());
        player->step(2'000);
        EXPECT_FALSE(player->get<ISocketConnection>().connected()) << request;
        EXPECT_EQ(heard, "lost ");
    };
    connect();
    unanswered(deviceLogin());
    stopClient(*player);

    // The first client earns a record, so the restarted one asks with userAuth and that request is
    // the one left unanswered.
    logInByDevice();
    stopClient(*player);
    connect();
    unanswered(USER_AUTH);
    EXPECT_TRUE(tests::logged("the server has not answered the login"));
    // Silence is no refusal: the record stays, whereas a refusing userAuthState deletes it.
    EXPECT_TRUE(player->get<AuthManager>().authData());
}

TEST_F(Login, WithoutARoadOrADeviceIdNothingIsSentAndTheLinkIsKept) {
    // Waits 25 seconds, past the limit that ends an unanswered login, to show that no such limit
    // runs when no login was sent.
    const auto keptWithoutLogin = [&] {
        EXPECT_THAT(takeRequests(), IsEmpty());
        player->step(25'000);
        EXPECT_TRUE(player->get<ISocketConnection>().connected());
        EXPECT_FALSE(player->get<AuthManager>().authorized());
        EXPECT_EQ(heard, "");
        stopClient(*player);
    };
    {
        // A computer whose developer window is left unused.
        const tests::ExpectedError noRoad("incorrect auth selector");
        // Starts the client by hand because the developer flag has to change between loading and
        // connecting. That is also why listen is called here directly.
        player = &startClient({.profile = host::Profile::Desktop}, peer.port());
        ASSERT_TRUE(player->waitUntilLoaded());
        listen();
        // Cleared before the link comes up, since the login road is chosen at that point.
        player->get<Configuration>().isDeveloper = false;
        player->get<ISocketConnection>().connect("127.0.0.1", peer.port());
        ASSERT_TRUE(player->playUntil([&] { return player->get<ISocketConnection>().connected(); }));
        keptWithoutLogin();
    }
    {
        // A phone whose id cannot be read.
        const tests::ExpectedError noId("[game.managers.auth.andorid.AndroidAuthManager][auth], Error: cannot read");
        // A directory with the name of the id file makes reading the id fail.
        create_directories(options.dataFolder->path() / "device.id");
        connect();
        keptWithoutLogin();
    }
    EXPECT_FALSE(tests::logged("the server has not answered the login"));
}

TEST_F(Login, AnIPhoneLogsInByItsDeviceIdAsAnAndroidPhoneDoes) {
    // Both makers send the same authByAndroid request through the same manager; the road differs
    // just in the log line. No record is ever sent, so the second client logs in by device as
    // well.
    for (const auto& [maker, road] : {std::pair("Android Linux", "Android"), std::pair("iOS", "IOS")}) {
        options.manufacturer = maker;
        connect();
        EXPECT_THAT(takeRequests(), ElementsAre(deviceLogin())) << maker;
        EXPECT_TRUE(tests::logged(std::string("[object AndroidAuthManager], authBy") + road)) << maker;
        stopClient(*player);
    }
}

TEST_F(Login, ARefusedRecordIsDeletedAndTheNextRoadTaken) {
    logInByDevice();
    for (const int state : {1, 2, 3, 4, -1}) {
        // The refusal of the round before deleted the record, so each round has to supply a new
        // one before it can be refused.
        send(std::string(R"({"userAuthInfo":)") + RECORD + "}");
        EXPECT_THAT(takeRequests(), ElementsAre(USER_AUTH)) << "a new record logs in again at once";
        heard.clear();
        send(formatString(R"({"userAuthState":{"state":{0}}})", state));
        EXPECT_THAT(takeRequests(), ElementsAre(deviceLogin())) << state;
        EXPECT_FALSE(player->get<AuthManager>().authData());
        EXPECT_FALSE(player->get<AuthManager>().authorized());
        EXPECT_EQ(heard, "reAuth ");
    }

    // With a developer id set, the next refusal leads to authByDevelopers although the device id
    // is still available. The id travels as the string "12".
    player->get<Configuration>().isDeveloper = true;
    player->get<Configuration>().developerId = "12";
    send(R"({"userAuthState":{"state":9}})");
    EXPECT_THAT(takeRequests(), ElementsAre(R"({"authByDevelopers":{"userKey":"12"}})"));
}

TEST_F(Login, ARecordWithoutItsKeyLogsInWithNoneAndKeepsAllFiveFields) {
    logInByDevice();
    // Fields missing from the reply take defaults: authTS becomes 0, authKey null and the flags
    // false. The request shows four fields, the stored record all five.
    send(R"({"userAuthInfo":{"userKey":7}})");
    EXPECT_THAT(takeRequests(),
                ElementsAre(R"({"userAuth":{"userKey":7,"authTS":0,"authKey":null,"isBrowser":false}})"));
    const Ref<UserAuthInfo> stored = player->get<AuthManager>().authData();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->authKey, std::nullopt);
    EXPECT_EQ(toJson(common::system::utils::ObjectUtils::toObject(stored)),
              R"({"userKey":7,"authTS":0,"authKey":null,"isNewAppUser":false,"isBrowser":false})");
}

TEST_F(Login, ARefusedRecordThatTheDiskCannotForgetStillGivesWayToTheNextRoad) {
    logInByDevice();
    const std::string sameDevice = deviceLogin();
    heard.clear();
    // Deleting the record needs a write, which fails here. The error is logged, and the login
    // still moves on to the device.
    tests::onAFullDisk([&] {
        const tests::ExpectedError refused("cannot write");
        send(R"({"userAuthState":{"state":3}})");
    });
    EXPECT_THAT(takeRequests(), ElementsAre(sameDevice));
    EXPECT_EQ(heard, "reAuth ");

    // Gives the store time to repeat the failed write. The restart then proves the file has
    // changed: a record left in it would bring userAuth.
    player->step(6'000);
    stopClient(*player);
    connect();
    EXPECT_THAT(takeRequests(), ElementsAre(sameDevice)) << "the store forgets the record once there is room";
}

TEST_F(Login, OnlyALinkThatTheServerEndsLosesTheLogin) {
    options.network = [] { return std::make_unique<PolicedNetwork>(); };
    // Pairs a port with the log note its failure must leave: port 1 fails as an ordinary
    // connection error, 843 through the policed network.
    const std::pair<int, std::string> losses[] = {
        {1, "ioError: "}, {PolicedNetwork::FORBIDDEN_PORT, std::string("securityError: 2048, ") + FORBIDDEN}};
    std::string forbidden;
    for (const auto& [port, note] : losses) {
        logInByDevice();
        int closes = 0;
        player->get<IEventDispatcher>().addEventListener(NetEvent::CLOSE, {this, [&] { ++closes; }});
        ISocketConnection& connection = player->get<ISocketConnection>();
        // Fires for the policed port alone, so after both rounds the string holds a single entry
        // made of the number, the text and the event's data.
        connection.addEventListener(NetSecurityErrorEvent::SECURITY_ERROR,
                                    {this, [&](NetSecurityErrorEvent& event) {
                                         forbidden += formatString("{0}|{1}|{2}", event.errorID, event.text,
                                                                   event.data().toString());
                                     }});
        heard.clear();
        // A close asked for by the client itself opens no window and sends no CLOSE event. The
        // failed connect below does both, and CLOSE comes once.
        connection.close();
        player->play(0.5);
        EXPECT_FALSE(player->isOpen(WindowId::CONNECTION_LOST));
        EXPECT_EQ(closes, 0);

        const tests::ExpectedError refused("127.0.0.1", true);
        connection.connect("127.0.0.1", port);
        ASSERT_TRUE(player->playUntil([&] { return player->isOpen(WindowId::CONNECTION_LOST); })) << note;
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(heard, "") << "a connect that fails is no loss of the login";
        EXPECT_TRUE(tests::logged(">>>connection: " + note)) << note;
        stopClient(*player);
    }
    EXPECT_EQ(forbidden, "2048|" + std::string(FORBIDDEN) + "|" + FORBIDDEN);
}

TEST_F(Login, APageSuppliesTheEndpointAndTheRecord) {
    connectAsPage(std::string(R"({"userAuthInfo":)") + RECORD + "}");
    // The page's record is used at once, with no device login before it.
    EXPECT_THAT(takeRequests(), ElementsAre(USER_AUTH));
    EXPECT_TRUE(player->get<AuthManager>().authData()->isNewAppUser);
}

TEST_F(Login, MalformedPageDataSendsNothing) {
    const tests::ExpectedError error("auth_data holds no userAuthInfo");
    // The data breaks off inside the key. The error must report the failure without quoting the
    // text, which the search for "parley" checks.
    connectAsPage(R"({"userAuthInfo":{"authKey":"parley)");
    EXPECT_THAT(takeRequests(), IsEmpty());
    EXPECT_FALSE(tests::logged("parley"));
}

TEST_F(Login, AnOutdatedClientIsClosedAndSentToTheStore) {
    logInByDevice();
    // None of these asks for an update: spaces around the number, a fourth part, a lower version
    // and a word that is no version. The next test shows that 0.0.9 does.
    for (const char* accepted : {" 0.0.8 ", "0.0.8.5", "0.0.7", "latest"})
        send(formatString(R"({"userAuthState":{"state":0,"minVersion":"{0}"}})", accepted));
    EXPECT_THAT(player->system().alerts, IsEmpty());

    heard.clear();
    // "0.1" outranks 0.0.8 because the second part decides. The login still succeeds first, and
    // the closing that follows is not heard as a loss.
    send(R"({"userAuthState":{"state":0,"minVersion":"0.1"}})");
    player->play(0.1);
    EXPECT_EQ(heard, "success ");
    EXPECT_FALSE(player->get<ISocketConnection>().connected());
    ASSERT_THAT(player->system().alerts, SizeIs(1));
    EXPECT_EQ(player->system().alerts[0].title, "Update");
    EXPECT_EQ(player->system().alerts[0].message, "Update is available!\nA new version of the game is available.");
    EXPECT_EQ(player->system().alerts[0].button, "DOWNLOAD");
    player->system().alerts[0].dismiss();
    EXPECT_THAT(player->system().openedUrls, ElementsAre("https://store.example/gullhaven"));
}

TEST_F(Login, AnOutdatedClientWhereTheSystemHasNoDialogsIsClosedWithoutAPrompt) {
    // Without dialogs there is nothing to show, yet the link must close all the same.
    options.alerts = false;
    logInByDevice();
    send(R"({"userAuthState":{"state":0,"minVersion":"0.0.9"}})");
    player->play(0.1);
    EXPECT_FALSE(player->get<ISocketConnection>().connected());
    EXPECT_THAT(player->system().alerts, IsEmpty());
}

TEST_F(Login, ARecordStoredInTheClearIsUsedAndProtectedAtTheNextWrite) {
    // Writes the record as plain JSON at the place where the store looks for it, before any client
    // has run.
    options.dataFolder->write("app.Gullhaven.json",
                              std::string(R"({"storage_key":{"auth_key":{"auth_key":)") + RECORD + "}}}");
    connect();
    EXPECT_THAT(takeRequests(), ElementsAre(USER_AUTH));
    // Storing an unrelated value rewrites the file, and that write puts the record into its
    // protected form.
    player->get<StorageManager>().map("harbour").setValue(1);
    EXPECT_THAT(options.dataFolder->everything(), HasSubstr(R"("auth_key":{"auth_key":{"protected":")"));
    EXPECT_THAT(options.dataFolder->everything(), Not(HasSubstr("parley")));
}

TEST_F(Login, ADamagedStoreIsSetAsideAndTheDeviceFindsItsAccountAgain) {
    // Either file can be damaged: the store itself or the key needed to read the login. The device
    // id survives both cases, so the same device login goes out.
    for (const auto& [file, report] : {std::pair("app.Gullhaven.json", "the local store is damaged"),
                                       std::pair("store.key", "the stored login cannot be read")}) {
        logInByDevice();
        const std::string sameDevice = deviceLogin();
        stopClient(*player);
        // The client is stopped before this, as a running one could write the file again.
        options.dataFolder->write(file, "{\"cut");

        const tests::ExpectedError error(report);
        connect();
        EXPECT_THAT(takeRequests(), ElementsAre(sameDevice));
        stopClient(*player);
    }
    EXPECT_TRUE(exists(options.dataFolder->path() / "app.Gullhaven.json.damaged"));
}

using LocalServer = tests::Journey;

TEST_F(LocalServer, TakesTheClientsLoginAndKnowsItAfterBothRestart) {
    const tests::TestHostOptions options;
    tests::Player& first = logIn(options);
    // Copied as a number, because the player behind the reference is stopped next.
    const int userKey = first.get<AuthManager>().authData()->userKey;
    stopClient(first);
    startServer();
    EXPECT_EQ(logIn(options).get<AuthManager>().authData()->userKey, userKey);
    // The first request to the restarted server is userAuth, so the client used its stored record
    // and the server still knew the account.
    EXPECT_EQ(server().requests().front().name, "userAuth");
}

}
