/*
 * Plays clan life through real requests: founding, joining, ranks, card donations and the bots
 * that live in clans. Each test logs in one or more clients, sends requests and reads either the
 * answer or what the server pushed to the others. Time moves only through pass, which moves the
 * clock and gives the server one poll, so waiting for several bot turns takes several calls.
 * Refusals are compared by their exact wording.
 */
#include "server/Client.h"
#include "server/core/Lists.h"

#include <set>

namespace server::test {
namespace {

using namespace ::testing;

// A clan that the server holds from the start, with bots as members and open to newcomers.
constexpr int JOLLY_GULLS = 3;
// The join types as numbers on the wire.
constexpr int OPEN = 0;
constexpr int BY_INVITATION = 1;
constexpr int CLOSED = 2;

class Clans : public ServerTest {
protected:
    // Has to be set before the first client connects, since the server is built from the options
    // at that moment.
    Clans() { options.veteran = true; }

    static JsonObject settings(int joinType, int requiredRating = 0) {
        return {{"name", "Чайки"},      {"icon", "flag_60"},
                {"joinType", joinType}, {"requiredRating", requiredRating},
                {"location", "europe"}, {"description", "Ahoy"}};
    }

    // Founds a clan and returns its id, which the other requests need.
    int found(Client& leader, int joinType) {
        return numberAt(leader.ask("clanCreate", settings(joinType))["userClanInfo"], "/id");
    }

    static JsonObject about(const Client& client) { return {{"userId", client.id}}; }
    // The account must already own the card, as the result of the search is used unchecked.
    int copies(const Client& client, int cardId) {
        return findBy(accountOf(client).cards, &OwnedCard::id, cardId)->count;
    }
};

TEST_F(Clans, FoundingCostsGoldAndBringsTheWholeClanState) {
    Client& leader = player();
    // This attempt is refused and must cost nothing: the gold checked below has paid for one
    // founding only, 20000 - 1000.
    JsonObject astray = settings(OPEN);
    astray["location"] = "atlantis";
    EXPECT_EQ(refusalOf(leader, "clanCreate", astray), "no such region");

    const Packets answers = leader.ask("clanCreate", settings(OPEN));
    EXPECT_THAT(answers.names(),
                IsSupersetOf({"clanRating", "clanInfo", "chatMessages", "chatSystemMessages", "clanCardsRequests"}));
    // Status 4 is the leader.
    EXPECT_EQ(answers["userClanInfo"]["status"], 4);
    EXPECT_EQ(answers["updateItems"]["gold"], 19000);
    EXPECT_EQ(refusalOf(leader, "clanCreate", settings(OPEN)), "already in a clan");

    // A null filter searches by text alone; the result is the number of clans found.
    const auto matches = [&](const char* text, const Json& advanced) {
        return leader.ask("clansSearch", {{"text", text}, {"advanced", advanced}})["clans"]["items"].as_array().size();
    };
    JsonObject filter = {
        {"minMembers", 1}, {"maxMembers", 50}, {"minRating", 0}, {"location", "europe"}, {"canJoinOnly", false}};
    EXPECT_EQ(matches("", nullptr), 7u);
    // The middle of the name in mixed case, so matching has to ignore case beyond ASCII too.
    EXPECT_EQ(matches("чАЙ", nullptr), 1u);
    EXPECT_EQ(matches("", filter), 2u);
    // The clan just founded has one member and drops out.
    filter["minMembers"] = 2;
    EXPECT_EQ(matches("", filter), 1u);
}

TEST_F(Clans, WhoMayJoin) {
    Client& leader = player("leader");
    Client& guest = player("guest");
    const JsonObject clan = {{"id", found(leader, CLOSED)}};
    EXPECT_EQ(refusalOf(guest, "clanJoin", clan), "the clan is closed");
    leader.ask("clanUpdate", settings(OPEN, 3000));
    EXPECT_EQ(refusalOf(guest, "clanJoin", clan), "the rating is too low");
    // The rating is still too low, yet the refusal speaks of the invitation, so the join type is
    // checked first.
    leader.ask("clanUpdate", settings(BY_INVITATION, 3000));
    EXPECT_EQ(refusalOf(guest, "clanJoin", clan), "an invitation is needed");
    EXPECT_EQ(refusalOf(guest, "clanAcceptInvitation", clan), "not invited");

    leader.ask("clanInvitation", about(guest));
    EXPECT_EQ(guest.receive()["clanInvitation"]["sender"].at("clanInfo").at("id"), clan.at("id"));
    // Rejecting uses the invitation up; a new one is needed before the guest can accept.
    guest.ask("clanRejectInvitation", clan);
    EXPECT_EQ(refusalOf(guest, "clanAcceptInvitation", clan), "not invited");

    leader.ask("clanInvitation", about(guest));
    // An invitation outweighs the required rating, which is still 3000 here.
    EXPECT_EQ(guest.ask("clanAcceptInvitation", clan)["userClanInfo"]["status"], 1);
    EXPECT_EQ(leader.receive()["chatSystemMessage"]["type"], 2);

    Client& child = player("child");
    // No experience means the lowest level, whatever the veteran option gave.
    edit(child, [](Account& account) { account.experience = 0; });
    EXPECT_EQ(refusalOf(child, "clanJoin", {{"id", JOLLY_GULLS}}), "the level is too low");
}

TEST_F(Clans, RanksDecideWhoManagesWhomAndAClanAlwaysHasOneLeader) {
    Client& founder = player("founder");
    Client& mate = player("mate");
    Client& hand = player("hand");
    const JsonObject clan = {{"id", found(founder, OPEN)}};
    mate.ask("clanJoin", clan);
    // Asked before hand has joined, so that the shared clan is checked even for a leader.
    EXPECT_EQ(refusalOf(founder, "clanKickUser", about(hand)), "not in the same clan");
    hand.ask("clanJoin", clan);
    for (const char* request : {"clanPromoteUser", "clanDemoteUser", "clanKickUser", "clanInvitation"})
        EXPECT_EQ(refusalOf(mate, request, about(hand)), "the rank is too low") << request;
    EXPECT_EQ(refusalOf(mate, "clanUpdate", settings(CLOSED)), "the rank is too low");
    EXPECT_EQ(refusalOf(founder, "clanDemoteUser", about(hand)), "at the lowest rank");

    // Three promotions lead from member, 1, to leader, 4. The last one hands the clan over, and
    // the founder steps down to co-leader.
    for (const int status : {2, 3, 4}) {
        founder.ask("clanPromoteUser", about(mate));
        EXPECT_EQ(mate.receive()["userClanInfo"]["status"], status);
    }
    EXPECT_EQ(accountOf(founder).membership.rank, Rank::CoLeader);

    EXPECT_EQ(mate.ask("clanKickUser", about(hand))["chatSystemMessage"]["type"], 5);
    // Clan id 0 tells a client that it is in no clan.
    EXPECT_EQ(hand.receive()["userClanInfo"]["id"], 0);
    EXPECT_EQ(refusalOf(hand, "clanChatMessage", {{"text", "Let me in"}}), "not in a clan");

    // When the leader leaves, the one who remains moves up to leader.
    mate.ask("clanLeave");
    EXPECT_EQ(founder.receive()["userClanInfo"]["status"], 4);
    // Left open on purpose: the clan dissolves with its last member, and the pending invitation
    // must be withdrawn.
    founder.ask("clanInvitation", about(hand));
    founder.ask("clanLeave");
    EXPECT_EQ(hand.receive()["clanRemoveInvitations"], clan);
    // A dissolved clan still answers a question about itself, with no members, while joining it is
    // refused.
    EXPECT_EQ(hand.ask("clanInfo", clan)["clanInfo"]["members"], JsonArray());
    EXPECT_EQ(refusalOf(hand, "clanJoin", clan), "no such clan");
}

TEST_F(Clans, ADonationMovesOneCopyWithinTheLimits) {
    Client& asker = player("asker");
    Client& donor = player("donor");
    donor.ask("clanJoin", {{"id", found(asker, OPEN)}});
    // A closed clan keeps others out, whose gifts would upset the counts below.
    asker.ask("clanUpdate", settings(CLOSED));
    EXPECT_EQ(refusalOf(asker, "clanCardsRequest", {{"cardId", 1}}), "too new to the clan");
    pass(MINUTE);
    EXPECT_EQ(refusalOf(asker, "clanCardsRequest", {{"cardId", 16}}), "the card is too rare");
    EXPECT_EQ(asker.ask("clanCardsRequest", {{"cardId", 1}})["clanCardsRequest"]["maxCards"], 16);
    EXPECT_EQ(refusalOf(asker, "clanCardsRequest", {{"cardId", 2}}), "too soon after the last request");
    // A request is addressed by the id of the one who asked, so this is the asker giving to
    // himself.
    EXPECT_EQ(refusalOf(asker, "clanCardsDonate", about(asker)), "one's own request");

    edit(donor, [](Account& account) { account.cards[0].count = 0; });
    EXPECT_EQ(refusalOf(donor, "clanCardsDonate", about(asker)), "cannot afford it");
    edit(donor, [](Account& account) {
        account.cards[0].count = 10;
        // One short of the daily limit: the next gift passes and the one after it is refused.
        account.daily.donated = 79;
    });
    // Giving one copy earns 5 gold.
    EXPECT_EQ(donor.ask("clanCardsDonate", about(asker))["updateItems"]["gold"], 20005);
    EXPECT_EQ(asker.receive()["clanCardsDonate"],
              (JsonObject{{"fromId", donor.id}, {"toId", asker.id}, {"cardId", 1}}));
    EXPECT_EQ(refusalOf(donor, "clanCardsDonate", about(asker)), "the daily limit is reached");

    pass(DAY / 4);
    // Cleared by hand, so that only the limit for the request can stop the loop.
    edit(donor, [](Account& account) { account.daily.donated = 0; });
    // Each check sends another gift; an empty refusal means that it was accepted. The refusal that
    // ends the loop is still there to be read afterwards.
    while (refusalOf(donor, "clanCardsDonate", about(asker)).empty()) {
    }
    EXPECT_EQ(refusal(), "the limit for one request is reached");
    // Ten copies less four gifts. The request takes up to 16, so the limit met here is that of a
    // single giver.
    EXPECT_EQ(copies(donor, 1), 6);
    EXPECT_EQ(copies(asker, 1), 44);
    asker.ask("clanLeave");
    EXPECT_TRUE(donor.receive().has("clanCardsRequestRemove"));
}

TEST_F(Clans, BotsInviteGreetAnswerAskAndGive) {
    Client& client = player();
    // The bots' lines are compared with the Russian texts below.
    client.ask("settings", {{"language", "ru"}, {"sounds", true}, {"music", true}});
    pass(10 * MINUTE);
    EXPECT_TRUE(client.receive().has("clanInvitation"));

    const Json botId =
        client.ask("clanJoin", {{"id", JOLLY_GULLS}})["clanCardsRequests"]["items"].at_pointer("/0/sender/id");
    EXPECT_EQ(refusalOf(client, "clanCardsDonate", {{"userId", botId}}), "");
    // Gives the bots one turn and returns the latest chat message.
    const auto nextWords = [&] {
        pass(MINUTE);
        return std::string(client.receive()["chatMessage"]["text"].as_string());
    };
    // Matches any text of a numbered series, which counts from 1.
    const auto oneOf = [&](const std::string& series) {
        std::vector<std::string> texts;
        for (int number = 1; number <= server().world().texts.seriesLength(series); ++number)
            texts.push_back(server().world().texts.get(series + std::to_string(number), "ru"));
        return AnyOfArray(texts);
    };
    EXPECT_THAT(nextWords(), oneOf("bot_greeting_"));
    // Looks like the key of a text, but a player's words must come back as typed.
    EXPECT_EQ(client.ask("clanChatMessage", {{"text", "bot_talk_1"}})["chatMessage"]["text"], "bot_talk_1");
    EXPECT_THAT(nextWords(), oneOf("bot_reply_"));

    const int before = copies(client, 4);
    client.ask("clanCardsRequest", {{"cardId", 4}});
    // Three separate turns, since a single long pass would give the bots just one.
    for (int turn = 0; turn < 3; ++turn)
        pass(10 * SECOND);
    EXPECT_EQ(client.receive()["clanCardsRequestRemove"]["fromId"], client.id);
    EXPECT_EQ(copies(client, 4), before + 2);
}

// The client orders the chat by whole seconds of age and leaves equal ones in the order of their lists, messages first.
TEST_F(Clans, ABotsWelcomeIsYoungerByAWholeSecondThanTheJoinItAnswers) {
    Client& newcomer = player();
    pass(4 * SECOND);
    // The join falls 0.6 seconds before the first of the two turns. When the chat is read it is
    // 0.6 + 4 + 0.3 = 4.9 seconds old, shown as 4. A greeting from the first turn would be 4.3 old
    // and read 4 as well, so it has to wait for the second.
    pass(3500);
    newcomer.ask("clanJoin", {{"id", JOLLY_GULLS}});
    // The bots' next turn, then one more, and then a moment in which both lines are as many whole seconds old.
    pass(600);
    pass(4 * SECOND);
    pass(300);

    // A second newcomer receives the whole chat on joining. This adds a notice of its own, hence
    // the search by name.
    const Packets chat = player("tablet").ask("clanJoin", {{"id", JOLLY_GULLS}});
    const std::string& name = accountOf(newcomer).name;
    const auto ageOf = [&](const char* list, const std::function<bool(const Json&)>& isIt) {
        // Packets hands out a copy, which must outlive the loop over its items.
        const JsonObject payload = chat[list];
        for (const Json& item : payload.at("items").as_array())
            if (isIt(item)) return numberAt(item, "/time");
        // FAIL cannot be used in a function that returns a value.
        ADD_FAILURE() << "nothing of the kind in " << list;
        return -1;
    };
    const int joined =
        ageOf("chatSystemMessages", [&](const Json& notice) { return notice.at("userName").as_string() == name; });
    const auto& texts = server().world().texts;
    std::set<std::string> welcomes;
    for (int number = 1; number <= texts.seriesLength("bot_greeting_"); ++number)
        welcomes.insert(texts.get("bot_greeting_" + std::to_string(number), "en"));
    const int welcomed = ageOf(
        "chatMessages", [&](const Json& message) { return welcomes.count(message.at("text").as_string().c_str()); });
    EXPECT_LT(welcomed, joined);
}

TEST_F(Clans, BotsCrewAPlayersClan) {
    Client& leader = player();
    const int clanId = found(leader, OPEN);
    // Account 4 is a bot, which accepts by itself.
    leader.ask("clanInvitation", {{"userId", 4}});
    pass(5 * SECOND);
    EXPECT_EQ(server().world().account(4).membership.clanId, clanId);
    for (int turn = 0; turn < 10; ++turn)
        pass(MINUTE);
    // The leader and five bots.
    EXPECT_EQ(leader.ask("clanInfo", {{"id", clanId}})["clanInfo"]["members"].as_array().size(), 6u);
}

}
}
