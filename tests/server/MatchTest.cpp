/*
 * Plays whole fights against the server and checks that a client could follow them from its
 * packets alone. A Picture is built from the opening "fightInfo", fed with the "actions" packets
 * and compared with the server's own Match. The Fights fixture drives this one second at a time:
 * compare, play a card, let time pass, take in what arrived. The Picture must see the steps
 * without a gap, so a test that reads packets itself must not swallow steps in between. Around
 * this loop the tests check rewards, refused plays, matchmaking, rejoining, leaving, replays and
 * TV shows.
 */
#include "server/Client.h"
#include "server/core/Lists.h"

namespace server::test {
namespace {

using namespace ::testing;

/// What a client works out from "fightInfo" and the actions, and is never told again.
struct Picture {
    explicit Picture(const JsonObject& info) : nextStep(numberAt(info, "/currentStep")) {
        for (const Json& actor : info.at("fightLocationInfo").at("actors").as_array())
            hp[numberAt(actor, "/objectId")] = numberAt(actor, "/hp");
        for (const Json& player : info.at("players").as_array()) {
            const int id = numberAt(player, "/ownerId");
            elixir[id] = numberAt(player, "/elixir");
            for (const Json& card : player.at("deck").as_array())
                decks[id].push_back(numberAt(card, "/cardId"));
        }
    }

    // Packets other than "actions" are skipped. A step out of sequence fails the test and ends
    // this call at once, so the rest of the batch is not applied to a Picture that is already
    // wrong.
    void follow(const Packets& packets) {
        for (const Packet& packet : packets) {
            if (packet.name != "actions") continue;
            ASSERT_EQ(packet.payload.at("step"), nextStep++);
            steps.push_back(packet.payload);
            for (const Json& action : packet.payload.at("actions").as_array())
                apply(action);
        }
    }

    // Action types without a branch here are passed over. Outside the spawn branch the lookups use
    // at(), so an action for an unknown object or player throws instead of quietly adding an
    // entry.
    void apply(const Json& action) {
        const Json& type = action.at("actionType");
        if (type == "actorSpawn") {
            for (const Json& object : action.at("objects").as_array())
                hp[numberAt(object, "/id")] = numberAt(action, "/hp");
        } else if (type == "actorChangeHp") {
            // The amount is the new hp, not a difference. An actor at zero or below must leave the
            // map, because the comparison with the field's actors would fail on a leftover entry.
            if ((hp.at(numberAt(action, "/objectId")) = numberAt(action, "/amount")) <= 0)
                hp.erase(numberAt(action, "/objectId"));
        } else if (type == "giveElixir") {
            ++elixir.at(numberAt(action, "/ownerId"));
        } else if (type == "cardUsed") {
            const int cardId = numberAt(action, "/cardId");
            elixir.at(numberAt(action, "/ownerId")) -= rules().card(cardId).cost;
            std::vector<int>& deck = decks.at(numberAt(action, "/ownerId"));
            // The used card trades places with the first card behind the hand, then the rotation
            // sends it to the back. With a hand of four and a deck of 1 to 8, using 2 gives 1 5 3
            // 4 2 6 7 8 and then 1 5 3 4 6 7 8 2. The deck must be longer than the hand.
            std::iter_swap(std::find(deck.begin(), deck.begin() + Hand::SIZE, cardId), deck.begin() + Hand::SIZE);
            std::rotate(deck.begin() + Hand::SIZE, deck.begin() + Hand::SIZE + 1, deck.end());
        }
    }

    void expectToShow(const Match& match) const {
        std::map<int, int> truth;
        for (const Actor& actor : match.battle.field().actors())
            truth[actor.id] = actor.hp;
        // Comparing whole maps catches an actor that the client missed as well as one that it
        // still believes in.
        EXPECT_EQ(hp, truth);
        for (const Side side : SIDES) {
            EXPECT_EQ(elixir.at(match.playerId(side)), match.battle.elixir(side));
            const std::vector<int>& deck = decks.at(match.playerId(side));
            // This checks one direction only: a card that is ready must be in the client's hand,
            // but a card in that hand need not be ready yet.
            for (const CardLevel& card : match.battle.hand(side).ready(nextStep))
                EXPECT_THAT(std::vector(deck.begin(), deck.begin() + Hand::SIZE), Contains(card.id));
        }
    }

    // The step that the next "actions" packet must carry, and so one more than the last step
    // followed.
    int nextStep;
    std::map<int, int> hp;
    std::map<int, int> elixir;
    // By owner. The first Hand::SIZE entries are the hand, and the rest wait in the order in which
    // they will be drawn.
    std::map<int, std::vector<int>> decks;
    // Whole payloads in order of arrival, which a replay from the journal has to reproduce.
    JsonArray steps;
};

class Fights : public ServerTest {
protected:
    // Null while the player is in no fight, which is how the loop in fightOn notices the end.
    const Match* matchOf(const Client& client) { return server().world().matches.of(client.id); }

    static JsonObject drop(int cardId, Point point) {
        return {{"cardId", cardId}, {"step", 0}, {"coords", JsonObject{{"x", point.x}, {"y", point.y}}}};
    }

    /// Throws the first card that it can pay for at the left bridge.
    void playNaively(Client& client) {
        // The client must be in a fight, since the result of matchOf is dereferenced unchecked. At
        // most one card is sent per call, and none if the elixir covers no option.
        const Match& match = *matchOf(client);
        const Side side = match.playerId(0) == client.id ? 0 : 1;
        for (const Option& option : match.battle.options(side)) {
            // Both points are given as side 0 sees the board. Spells go to the far half and
            // everything else to the near one; seenBy then converts the point for the player's own
            // side.
            const Point point = option.card->kind == Kind::Spell ? Point{350, 650} : Point{350, 1850};
            if (option.cost <= match.battle.elixir(side))
                return client.send("useCard", drop(option.handCardId, board::seenBy(side, point)));
        }
    }

    /// Returns the packets of the last moments.
    Packets fightOn(Client& client, Picture& picture, Millis time = HOUR) {
        Packets packets;
        // Each round compares before it plays, so the Picture is checked against a state whose
        // packets it has already followed. The assignment keeps only the last second's packets,
        // which hold the ending if the fight finished. Without a fight the result is empty.
        for (; time > 0 && matchOf(client); time -= SECOND) {
            picture.expectToShow(*matchOf(client));
            playNaively(client);
            pass(SECOND);
            picture.follow(packets = client.receive());
        }
        return packets;
    }
};

TEST_F(Fights, TheTutorialsFightLeadsToAChestAndAnUpgrade) {
    Client& client = player();
    const JsonObject info = client.ask("startTrainingFight")["fightInfo"];
    EXPECT_EQ(info.at("type"), 1);
    EXPECT_EQ(numberAt(info, "/players/1/ownerId"), -1);
    Picture picture(info);
    EXPECT_EQ(picture.hp.size(), 6u);

    const Packets ending = fightOn(client, picture);
    // follow() has already counted past the last step, hence the minus one.
    EXPECT_EQ(ending["finishBattle"]["step"], picture.nextStep - 1);
    EXPECT_EQ(ending["finishBattle"]["chestId"], numberAt(ending["chests"], "/chestId1/id"));
    EXPECT_FALSE(ending.has("userInfo")) << "the client would count the win twice";
    EXPECT_EQ(accountOf(client).trainingWins, 1);

    const int wait = numberAt(client.ask("startOpen", {{"position", 0}})["chests"], "/timeForOpeningChest");
    EXPECT_LE(wait, 15);
    // The wait is given in seconds, while pass() takes the clock's own unit.
    pass(wait * SECOND);
    const Json mostCopies = client.ask("openChest", {{"position", 0}})["chestBox"]["cards"].at_pointer("/2/id");
    EXPECT_THAT(accountOf(client).decks[0], Contains(mostCopies.as_int64()));
    EXPECT_EQ(refusalOf(client, "upgradeCard", {{"cardId", mostCopies}}), "");
}

TEST_F(Fights, EveryPlayIsAnsweredByCardUsedOrCancelUseCard) {
    Client& client = player();
    EXPECT_EQ(client.ask("useCard", drop(1, {350, 1850}))["cancelUseCard"]["cardId"], 1) << "no fight";
    Picture picture(client.ask("startTrainingFight")["fightInfo"]);
    const std::vector<int> deck = picture.decks[client.id];
    // The search runs from the front, so a unit in the opening hand is found before one behind it.
    // The last play below needs such a card in the hand.
    const int unit = *findBy(
        deck, [](int id) { return rules().card(id).kind; }, Kind::Unit);
    // Lets one step pass and demands exactly one of the two answers: both or neither fails the
    // EXPECT_NE.
    const auto isCancelled = [&](const JsonObject& fields) {
        client.send("useCard", fields);
        pass(STEP_TIME);
        const Packets answers = client.receive();
        const bool used = serialize(answers["actions"]).find("cardUsed") != std::string::npos;
        EXPECT_NE(used, answers.has("cancelUseCard"));
        return !used;
    };
    // The deck was copied at the start and still holds here, because refused plays leave the hand
    // as it was.
    EXPECT_TRUE(isCancelled(drop(deck[Hand::SIZE], {350, 1850}))) << "not in the hand";
    EXPECT_TRUE(isCancelled(drop(Play::SURRENDER, {350, 1850})));
    EXPECT_TRUE(isCancelled(drop(unit, {350, 1250}))) << "the opponent's half";
    // A coordinate far beyond the range of an integer must be refused like any other bad place.
    EXPECT_TRUE(isCancelled(drop(unit, {1e300, 0})));
    EXPECT_TRUE(isCancelled({{"cardId", unit}}));
    EXPECT_FALSE(isCancelled(drop(unit, {349.99999, 1850.00001})));
}

TEST_F(Fights, TwoWhoSearchMeetAndTheJournalReplaysWhatTheySaw) {
    options.veteran = true;
    Client& idler = player("idler");
    Client& winner = player("winner");
    EXPECT_THAT(idler.ask("startSearchFight"), IsEmpty());
    pass(SECOND);
    const JsonObject info = winner.ask("startSearchFight")["fightInfo"];
    EXPECT_EQ(idler.receive()["fightInfo"], info);
    // Whoever waited becomes side 0, and the one who completes the pair becomes side 1.
    EXPECT_EQ(numberAt(info, "/players/1/ownerId"), winner.id);

    Picture picture(info);
    const Packets won = fightOn(winner, picture);
    const Packets lost = idler.receive();
    // Both players start at 600: the winner gains 30 and reaches 630, the idler loses 21 and drops
    // to 579. The journal lists that loss as a positive 21.
    EXPECT_EQ(won["finishBattle"]["ratingChange"], 30);
    EXPECT_EQ(won["rating"]["quantity"], 630);
    EXPECT_EQ(won["updateItems"]["gold"], 20000 + numberAt(won["finishBattle"], "/gold"));
    EXPECT_GT(numberAt(won["chests"], "/freeVantorChestCrownCount"), 0);
    EXPECT_EQ(lost["finishBattle"]["chestId"], -1);
    EXPECT_EQ(lost["rating"]["quantity"], 579);

    const Json combat = idler.ask("getFightLogs")["combatJournal"]["combats"].at(0);
    EXPECT_EQ(combat.at("ratingChange"), 21);
    const JsonObject fight = {{"id", combat.at("id")}, {"isTV", false}};
    const Packets replayed = idler.ask("getFight", fight);
    EXPECT_EQ(replayed["fightInfo"]["type"], 3);
    EXPECT_EQ(replayed["fightInfo"]["players"], info.at("players"));
    // The replay must contain the same steps, in the same order, as the winner's Picture collected
    // live.
    EXPECT_TRUE(replayed["actionsList"]["actions"] == picture.steps);
    EXPECT_EQ(refusalOf(player("stranger"), "getFight", fight), "someone else's fight");
}

TEST_F(Fights, ALoneSearcherGetsABotAndRejoinsAfterALostConnection) {
    options.veteran = true;
    Client& client = player();
    client.ask("startSearchFight");
    client.ask("stopSearchFight");
    pass(MINUTE);
    // Had the cancelled search stayed in the queue, the minute would have brought a fight.
    EXPECT_FALSE(matchOf(client));

    client.ask("startSearchFight");
    pass(3 * SECOND);
    Picture picture(client.receive()["fightInfo"]);
    fightOn(client, picture, 30 * SECOND);
    playNaively(client);
    client.disconnect();
    // Lets the server notice the closed connection before the clock moves on.
    server().poll();
    pass(5 * SECOND);

    Client& again = connect();
    const JsonObject info = again.logIn("phone")["fightInfo"];
    // 30 seconds of play and 5 of absence at ten steps a second make 350, so the fight went on
    // without the player.
    EXPECT_EQ(info.at("currentStep"), 350);
    EXPECT_EQ(info.at("timeLeft"), 180'000) << "the client takes the missed steps off itself";
    EXPECT_THAT(again.ask("startTrainingFight"), IsEmpty());
    Picture rejoined(info);
    EXPECT_TRUE(fightOn(again, rejoined).has("finishBattle"));
}

TEST_F(Fights, LeavingLosesAndFreesThePlayerAtOnce) {
    options.veteran = true;
    options.speed = 5;
    Client& quitter = player("quitter");
    Client& stayer = player("stayer");
    quitter.ask("startSearchFight");
    stayer.ask("startSearchFight");
    pass(SECOND);
    // Clears away the first fight's packets, so that the answers checked below come from the two
    // requests alone.
    quitter.receive();
    using namespace std::string_literals;
    // Both requests arrive in one write, each ended by a zero byte. The s suffix keeps those
    // bytes; as a plain C string the text would stop at the first one.
    quitter.write("{\"stopFight\":{}}\0{\"startTrainingFight\":{}}\0"s);

    const Packets answers = quitter.receive();
    EXPECT_EQ(answers["fightInfo"]["type"], 1);
    EXPECT_FALSE(answers.has("finishBattle")) << "it would end the new fight";
    EXPECT_EQ(answers["rating"]["quantity"], 579);
    // One second at ten steps a second and speed 5 makes 50 steps.
    EXPECT_EQ(stayer.receive()["finishBattle"]["step"], 50);
}

TEST_F(Fights, TvShowsPlayBackToTheirListedScoreAndChangeDaily) {
    Client& client = player();
    const auto programme = [&] { return client.ask("getTVBattles", {{"arenaLevel", 1}})["TVBattles"]["combats"]; };
    const Json shows = programme();
    ASSERT_EQ(shows.as_array().size(), 3u);
    EXPECT_EQ(programme(), shows);

    const FightRecord& record = server().world().store.fights.at(numberAt(shows, "/0/id"));
    Battle battle(rules(), record.contenders);
    // Playing the stored moves on a fresh Battle must lead to the crowns that the listing
    // promises.
    replay(battle, record.plays);
    EXPECT_EQ(battle.crowns(0), numberAt(shows, "/0/users/0/crown"));
    EXPECT_EQ(battle.crowns(1), numberAt(shows, "/0/users/1/crown"));
    EXPECT_TRUE(client.ask("getFight", {{"id", record.id}, {"isTV", true}}).has("actionsList"));
    EXPECT_EQ(numberAt(programme(), "/0/views"), numberAt(shows, "/0/views") + 1);

    pass(DAY);
    EXPECT_LT(numberAt(programme(), "/2/time"), DAY / SECOND);
    // Yesterday's shows have to be gone from the store, otherwise six fights would be left.
    EXPECT_EQ(server().world().store.fights.all().size(), 3u);
}

}
}
