/*
 * Tests the game's link to its server against a scripted peer: how frames are cut out of the byte
 * stream and handed to commands, what a bad frame or a failing command costs, and what is logged.
 * The fixture connects a player and registers one probe command under two names, so what the probe
 * has seen tells which packets got through and in what order. Frames go in through the peer, and a
 * step of the player makes it read them. The last test goes the other way and compares the JSON
 * text of each request sent.
 */
#include "game/modules/net/NetHandler.h"
#include "game/modules/net/NetJsonParser.h"
#include "game/modules/net/NetLog.h"
#include "game/modules/net/ServerConnection.h"
#include "game/net/NetErrorListener.h"
#include "game/net/ServerRequest.h"
#include "game/net/commands/AuthCommands.h"
#include "game/net/commands/FightCommands.h"
#include "game/net/commands/ItemCommands.h"
#include "game/net/commands/UserCommands.h"
#include "journeys/support/ScriptedServer.h"

using namespace game;
using namespace std::string_literals;
using tests::frameOf;

namespace {

struct Probe : NetCommand {
    // The fixture makes the probe through classOf, so the type has to be described with its base.
    static void describe(Describe<Probe>& type) { type.base<NetCommand>(); }

    // Adds each payload with a blank after it, so the text shows the order and the number of the
    // runs. The payload "fail" throws before anything is added and leaves no trace in it.
    void execute(const Value& data) override {
        if (data == "fail") throw Error("the probe failed");
        seen += data.toString() + " ";
    }

    std::string seen;
};

struct Connection : tests::ScriptedServer {
    Connection() {
        connect();
        // Discards what was sent while connecting, so that a later takeRequests returns only what
        // the test itself has caused.
        takeRequests();
        for (const char* name : {"probe", "other"})
            player->get<INetHandler>().add({name}, probe);
        player->get<IEventDispatcher>().addEventListener(NetEvent::CLOSE, {this, [&] { ++losses; }});
    }

    // Waits until the new link is up. As an ASSERT leaves only this function, a test goes on after
    // a failed wait.
    void reconnect() {
        connection().reconnect();
        ASSERT_TRUE(player->playUntil([&] { return connection().connected(); }));
    }

    ISocketConnection& connection() { return player->get<ISocketConnection>(); }

    Ref<Probe> probe = classOf<Probe>().construct({}).as<Probe>();
    int losses = 0;
};

TEST_F(Connection, TheStreamStaysInStepHoweverItIsCut) {
    std::string corrupt = frameOf(R"({"probe":"corrupt"})");
    // Byte 9 lies behind the four bytes of the length. The frame still ends where it should and
    // only its content is spoiled, so the frames after it can be read.
    corrupt[9] ^= 0x55;
    // The four zero bytes are a frame of length zero; the s suffix keeps them, where a plain
    // literal would end at the first. After the spoiled frame come one that is not JSON, one that
    // is not an object and one with a raw line break inside a string, which is read without the
    // break.
    const std::string stream = frameOf(R"({"probe":1,"unknown":0,"other":2})") + "\0\0\0\0"s + corrupt +
                               frameOf("{oops") + frameOf("[]") + frameOf("{\"probe\":\"li\nne\"}");
    peer.send(stream);
    player->step();
    // The same bytes once more, now one to a step, so that each length and each body is split at
    // every possible place. The probe has to see the same packets as before.
    for (const char byte : stream) {
        peer.send({&byte, 1});
        player->step();
    }
    EXPECT_EQ(probe->seen, "1 2 line 1 2 line ");
    EXPECT_TRUE(tests::logged("-IN->unknown"));
}

TEST_F(Connection, AFrameThatInflatesToTooMuchOrHoldsTooManyValuesIsDropped) {
    // With the closing 0 added below, the array holds one value more than is allowed.
    std::string zeros;
    for (std::size_t i = 0; i < NetJsonParser::MOST_VALUES; ++i)
        zeros += "0,";
    // Separators inside a string are no values, and an escaped quote does not end it.
    const std::string text = R"(\",)" + std::string(NetJsonParser::MOST_VALUES, ',');
    peer.send(frameOf(R"({"probe":")" + std::string(NetJsonParser::LARGEST_TEXT, 'x') + "\"}") +
              frameOf(R"({"probe":[)" + zeros + "0]}") + frameOf(R"({"probe":")" + text + "\"}") +
              frameOf(R"({"probe":1})"));
    // Only the last frame makes the text end in "1 ", so by then the three before it have been
    // dealt with. Two of them leave nothing, and the commas in the string arrive complete.
    EXPECT_TRUE(player->playUntil([&] { return probe->seen.ends_with("1 "); }));
    EXPECT_EQ(probe->seen, "\"," + text.substr(3) + " 1 ");
}

TEST_F(Connection, AnImpossibleLengthLosesTheLinkAndTheNextOneStartsAfresh) {
    // The length is read with its high byte first. As a signed number the first one is -4, and the
    // second is 1879048192, far more than a frame may hold.
    for (const std::string& length : {"\xFF\xFF\xFF\xFC"s, "\x70\0\0\0"s}) {
        const tests::ExpectedError error("impossible frame length");
        peer.send(length + "rest");
        player->step();
        EXPECT_FALSE(connection().connected());
        reconnect();
    }
    EXPECT_EQ(losses, 2);

    // Ten bytes are the length and only a part of the body. If they outlived the reconnect, the
    // next frame would be taken for the rest of this one and "whole" would never arrive.
    peer.send(frameOf(R"({"probe":"cut off"})").substr(0, 10));
    player->step();
    reconnect();
    send(R"({"probe":"whole"})");
    EXPECT_EQ(probe->seen, "whole ");
    // Still two: a reconnect that the game asks for itself raises no CLOSE event.
    EXPECT_EQ(losses, 2);
}

TEST_F(Connection, AFailingHandlerOrAnErrorReplyCostsOnlyItsOwnPacket) {
    const tests::ExpectedError failure("the probe failed, Error: the probe failed"), reply("no such thing"),
        refused("too late");
    // In the first two frames the entry after the bad one must still run, which gives "1 2 ". An
    // error reply is reported and never reaches the probe.
    peer.send(frameOf(R"({"probe":"fail","other":1})") + frameOf(R"({"probe":{"error":"no such thing"},"other":2})") +
              frameOf(R"({"useCard":{"error":"too late"}})"));
    player->step();
    EXPECT_EQ(probe->seen, "1 2 ");
    EXPECT_EQ(failure.count(), 1);
}

TEST_F(Connection, ATableRunsACommandOnceForEachEntryAndRemovesOneEntryAtATime) {
    INetHandler& table = player->get<INetHandler>();
    const Ref<Probe> stranger = classOf<Probe>().construct({}).as<Probe>();
    // The steps build on each other, starting from the fixture's single entry: adding makes two,
    // removing takes one away, removing a stranger or an unknown name changes nothing, and the
    // last removal leaves none.
    const std::pair<std::function<void()>, std::string> changes[] = {{[&] { table.add({"probe"}, probe); }, "x x "},
                                                                     {[&] { table.remove({"probe"}, *probe); }, "x "},
                                                                     {[&] {
                                                                          table.remove({"probe"}, *stranger);
                                                                          table.remove({"nothing"}, *probe);
                                                                      },
                                                                      "x "},
                                                                     {[&] { table.remove({"probe"}, *probe); }, ""}};
    for (const auto& [change, runs] : changes) {
        change();
        probe->seen.clear();
        send(R"({"probe":"x"})");
        EXPECT_EQ(probe->seen, runs);
    }
    send(R"({"other":"y"})");
    EXPECT_EQ(probe->seen, "y ") << "another name keeps its entry";
}

TEST_F(Connection, AHandlerKeepsTheFlagsItIsMadeWithBesideItsOwnPayloadClass) {
    // Flags 1 and 3 are set and 2 is asked for. If the numbers were treated as bits, 3 would
    // contain 2 and the second check would fail.
    const std::vector flags{NetCommandFlag{1}, NetCommandFlag{3}};
    const std::pair<Ref<NetCommand>, const Class*> handlers[] = {
        {make<UserAuthInfoCommand>(flags), &classOf<UserAuthInfo>()}, {make<CardsCommand>(flags), &classOf<Cards>()},
        {make<ActorDieCommand>(flags), &classOf<ActorDie>()},         {make<MailsCommand>(flags), &classOf<Mails>()},
        {make<ActionsListCommand>(flags), &classOf<ActionsList>()},   {make<UserCardErrorCommand>(flags), nullptr}};
    for (const auto& [handler, payload] : handlers) {
        EXPECT_TRUE(handler->containsFlag(NetCommandFlag{3})) << handler->toString();
        EXPECT_FALSE(handler->containsFlag(NetCommandFlag{2})) << handler->toString();
        EXPECT_EQ(handler->dataType(), payload) << handler->toString();
    }
    EXPECT_FALSE(make<CardsCommand>()->containsFlag(NetCommandFlag{1}));
}

TEST_F(Connection, EachStepOfTheLinkIsNotedWithItsAddress) {
    const std::string address = "127.0.0.1:" + std::to_string(peer.port());
    reconnect();
    connection().close();
    // After a close by the game the link stays down until it is asked to connect again. It has to
    // be up here, so that the hang-up that follows comes from the peer and is noted with the
    // address.
    connection().connect("127.0.0.1", peer.port());
    ASSERT_TRUE(player->playUntil([&] { return connection().connected(); }));
    peer.hangUp();
    ASSERT_TRUE(player->playUntil([&] { return !connection().connected(); }));
    for (const std::string& note : {">>>user connection: connect: " + address, ">>>connection: connected: " + address,
                                    ">>>user connection: reconnect: " + address,
                                    std::string(">>>user connection: close"), ">>>connection: closed: " + address})
        EXPECT_TRUE(tests::logged(note)) << note;
}

TEST_F(Connection, CredentialsInTextsAndInDroppedRequestsAreMasked) {
    ServerRequest& request = player->get<ServerRequest>();
    const std::vector<std::string> texts{R"({"a":{"auth\u004bey":"parley"}})", "deviceId = parley"};
    for (const std::string& text : texts) {
        request.send(text);
        EXPECT_THAT(NetLog::Logs().back().key + NetLog::Logs().back().value.toString(), Not(HasSubstr("parley")));
    }
    // Masking touches the log alone; the server gets both texts unchanged.
    EXPECT_EQ(takeRequests(), texts);

    connection().close();
    // With the link closed the request is dropped, and the error that reports it quotes the
    // packet. The value has to be masked there too.
    const tests::ExpectedError dropped(
        R"(send to not connected socket, packet:{"authByIOS":{"deviceId":"********"}}, Error: )");
    request.authByIOS("parley");
    EXPECT_EQ(dropped.count(), 1);
    EXPECT_FALSE(tests::logged("parley"));
    EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST_F(Connection, TheNetworkLogKeepsTheLatestThousand) {
    // Runs from 0 to 1000, which is one entry too many: the oldest, 0, is dropped and the log
    // starts at 1.
    for (int i = 0; i <= 1000; ++i)
        player->get<INetLogger>().receive("tick", i);
    ASSERT_THAT(NetLog::Logs(), SizeIs(1000));
    EXPECT_EQ(NetLog::Logs().front().value, 1);
    EXPECT_EQ(NetLog::Logs().back().value, 1000);
    EXPECT_EQ(NetLog::Logs().back().type, NetLog::GET);

    NetLog::Clear();
    EXPECT_THAT(NetLog::Logs(), IsEmpty());
    EXPECT_EQ(NetLog::Limit, 1000u);
}

TEST_F(Connection, EveryRequestHasItsExactFields) {
    ServerRequest& r = player->get<ServerRequest>();
    // Both requests that carry a time are compared with this one reading of the player's clock.
    const std::string time = std::to_string(toInt(player->clock().now()));
    InitializeUserInfoRequest info(make<InitializeUserInfo>());
    std::set<std::string> names;
    // Expects exactly one request since the last look. The fields are written with single quotes
    // for legibility and turned into double ones here, so an expected value cannot contain an
    // apostrophe.
    const auto check = [&](const std::string& name, const std::string& fields) {
        names.insert(name);
        EXPECT_THAT(takeRequests(), ElementsAre("{\"" + name + "\":{" + StringUtil::replace(fields, "'", "\"") + "}}"));
    };
// The comma joins the call and its check into one expression, which lets the macros below be
// chained in one statement. The name serves both as the method and, as text, as the expected key.
#define CHECK(name, arguments, fields) r.name arguments, check(#name, fields)
    CHECK(sessionVerification, ("s"), "'sessionId':'s'");
    CHECK(authByDevelopers, ("d"), "'userKey':'d'");
    CHECK(authByAndroid, ("d"), "'deviceId':'d'");
    CHECK(authByIOS, ("d"), "'deviceId':'d'");
    CHECK(clientTime, (), "'time':" + time);
    CHECK(initializeUserInfo, (info),
          "'clientType':null,'language':null,'languages':null,'osVersion':null,'productModel':null,'productBrand':null,"
          "'productName':null,'clientVersion':null,'maxTexture':0,'totalMemory':0,'time':" +
              time);
    CHECK(userAuth, (1, 2, "k", true), "'userKey':1,'authTS':2,'authKey':'k','isBrowser':true");
    CHECK(useCard, ({50, 1.5}, 3, 4), "'coords':{'x':50,'y':1.5},'cardId':3,'step':4");
    CHECK(swapCards, (1, 2, 3), "'deckIndex':1,'cardFromDeckId':2,'cardToDeckId':3");
    CHECK(getFight, (1, true), "'id':1,'isTV':true");
    // concise is not among the arguments and is still sent, as false.
    CHECK(top, (2, true), "'ratingType':2,'concise':false,'isPastSeason':true");
    // Letters outside ASCII go out as they are, while the line break is escaped.
    CHECK(changeName, ("Чайка\n"), "'name':'Чайка\\n'");
    CHECK(clanCreate, ("n", "i", 1, 200, "l", "d"),
          "'name':'n','icon':'i','joinType':1,'requiredRating':200,'location':'l','description':'d'");
    CHECK(clanUpdate, ("i", 1, 200, "l", "d"),
          "'icon':'i','joinType':1,'requiredRating':200,'location':'l','description':'d'");
    CHECK(settings, ("ru", true, false), "'language':'ru','sounds':true,'music':false");
    CHECK(clansSearch, ("t"), "'text':'t','advanced':null");
    // The filter's fifth value, "name", is not sent; the location is given by the key alone.
    CHECK(clansSearch, ("t", {{1, 2, 3, "key", "name", true}}),
          "'text':'t','advanced':{'minMembers':1,'maxMembers':2,'minRating':3,'location':'key','canJoinOnly':true}");
    CHECK(clanChatMessage, ("t"), "'text':'t'");
    CHECK(purchasesTracked, ({1, 2}), "'objectIds':[1,2]");
    CHECK(androidPurchase, ("r", "s"), "'receipt':'r','signature':'s','referral':null");
    CHECK(applePurchaseVerification, ("o", true, "r"), "'object_id':'o','test':true,'receipt':'r'");
#define BARE(name) CHECK(name, (), "")
    BARE(versionHashes), BARE(deviceInfo), BARE(baseInfo), BARE(startTrainingFight), BARE(localizationInfo);
    BARE(stopFight), BARE(startSearchFight), BARE(stopSearchFight), BARE(getFightLogs), BARE(openFreeVantorChest);
    BARE(openFreeChest), BARE(getResource), BARE(getShopCards), BARE(updateShop), BARE(reboot), BARE(clanLeave);
    BARE(clansList);
// For requests with a single number: 5 is passed, and it must appear under the field named here.
#define ONE(name, field) CHECK(name, (5), "'" #field "':5")
    ONE(selectCard, cardId), ONE(buyCard, cardId), ONE(upgradeCard, cardId), ONE(clanCardsRequest, cardId);
    ONE(selectDeck, index), ONE(buyGold, count), ONE(openChest, position), ONE(startOpen, position);
    ONE(getTVBattles, arenaLevel), ONE(getNotTrackedPurchases, paymentType);
    ONE(buyGoldChest, id), ONE(buyChest, id), ONE(claimAchievement, id), ONE(clanInfo, id), ONE(clanJoin, id);
    ONE(clanAcceptInvitation, id), ONE(clanRejectInvitation, id), ONE(clanJoinRequest, id);
    ONE(getStats, userId), ONE(clanInvitation, userId), ONE(clanAcceptJoinRequest, userId);
    ONE(clanRejectJoinRequest, userId), ONE(clanPromoteUser, userId), ONE(clanDemoteUser, userId);
    ONE(clanKickUser, userId), ONE(clanCardsDonate, userId);
    // Names are kept in a set, so clansSearch counts once although it is checked twice.
    EXPECT_THAT(names, SizeIs(63));
}

}
