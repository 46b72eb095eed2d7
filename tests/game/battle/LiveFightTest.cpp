/*
 * Plays fights between two clients through a real server and compares what each client shows with
 * the server's own simulation. The fixture logs both seats in, gives them decks, lets them search
 * for a fight, and then moves everything on in fixed steps while takeTurn plays cards for each
 * seat. Afterwards outcome builds the battle again from the recorded contenders and plays, and
 * expectSame compares it with a client's actors, crowns, cards and elixir. The same comparison
 * serves live fights, a replay and a player who has come back.
 */
#include "game/battle/Seat.h"
#include "game/locations/components/Health.h"
#include "game/locations/fights/TowerManagers.h"
#include "game/net/ServerRequest.h"
#include "game/records/CardRecord.h"
#include "server/world/World.h"

#include <set>

namespace tests {
namespace {

using Deck = std::array<int, server::DECK_SIZE>;

/// Two whole clients fight through the real server.
class LiveFight : public Journey {
protected:
    static constexpr double FRAME_MILLISECONDS = 100;

    // Sets up both accounts before either seat searches. Each account gets its deck and owns every
    // card that is not a tower.
    void begin(const std::array<Deck, 2>& decks) {
        for (const int side : {0, 1}) {
            seats[side].player = &logIn(devices[side]);
            server().editAccount(seats[side].userId(), [&](server::Account& account) {
                account.decks[account.selectedDeck] = decks[side];
                account.cards.clear();
                for (const server::Card& card : server().world().rules.cards)
                    if (card.tower == server::Tower::None) account.cards.push_back({card.id});
            });
        }
        for (const Seat& seat : seats) {
            // The number of earlier requests is noted first, so that only a new one ends the wait.
            // The second seat searches after the first one's request has arrived, so the server
            // gets them in the order of the seats.
            const std::size_t searches = requests("startSearchFight").size();
            seat.player->get<game::ServerRequest>().startSearchFight();
            ASSERT_TRUE(seat.player->playUntil([&] { return requests("startSearchFight").size() > searches; }));
        }
        run(2.5);
    }

    // Takes whole steps and rounds up: 2.5 seconds are 25 steps, and 0.25 seconds would be 3.
    void run(double seconds) {
        for (double passed = 0; passed < seconds * 1000; passed += FRAME_MILLISECONDS)
            step(FRAME_MILLISECONDS);
    }

    /// Saves up for the card that has been played least, and puts it somewhere else each time.
    void takeTurn(const Seat& seat) {
        // A ghost still on the board stands for a card that was dropped but has not yet been
        // settled, so the seat waits before it plays another.
        if (seat.clock().isFinished() || !seat.ghosts().empty()) return;
        std::map<int, int>& plays = playsOf[seat.userId()];
        int slot = -1;
        // Picks the card with the fewest plays among the available slots; on a tie the lower slot
        // stays, because the comparison is strict. A card that is too dear is not passed over for
        // a cheaper one. The seat plays nothing until it can pay, so dear cards get their turn
        // too.
        for (int next = 0; next < IBattleHand::SLOTS; ++next) {
            const int cardId = seat.deck().getId(next);
            if (seat.deck().availableAt(next) && seat.get<LocationDeckManager>().availableCard(seat.userId(), cardId))
                if (slot < 0 || plays[cardId] < plays[seat.deck().getId(slot)]) slot = next;
        }
        const int cardId = seat.deck().getId(slot);
        if (slot < 0 ||
            seat.get<LocationFightElixirManager>().getNeedElixirByCard(seat.userId(), cardId) > seat.elixir())
            return;
        ++plays[cardId];
        ++turns;
        const bool isSpell =
            seat.player->get<game::CardRecordMap>().getById(cardId)->actorType == game::ActorType::SPELL;
        // Every third turn goes to column 14.6 and the others to 3.6, and the row moves through
        // five values. With turns at 4 the column is 3.6, and the row is 11 for a spell or 22 for
        // any other card.
        seat.drop(slot, seat.onCell({turns % 3 ? 3.6 : 14.6, (isSpell ? 7.0 : 18.0) + turns % 5}));
    }

    void fight(double seconds) {
        // The seconds are an upper limit, since the loop stops once the first seat shows its
        // results. Both seats choose before time moves on, so they act within the same step.
        for (int frames = int(seconds * 1000 / FRAME_MILLISECONDS); frames > 0 && !seats[0].showsResults(); --frames) {
            for (const Seat& seat : seats)
                takeTurn(seat);
            step(FRAME_MILLISECONDS);
        }
    }

    // The newest fight is at the back of the store, so this is the right one only after the fight
    // under test has been stored.
    const server::FightRecord& record() const { return *server().world().store.fights.all().back(); }

    /// The server has let go of the battle by now, but its plays lead to the same end again.
    server::Battle outcome() const {
        server::Battle battle(server().world().rules, record().contenders);
        server::replay(battle, record().plays);
        return battle;
    }

    // Actors are matched by id and compared by hit points. Those without health are left out on
    // the client's side and spells on the server's, so that both maps cover the same kinds.
    void expectSame(const Seat& seat, const server::Battle& battle) const {
        std::map<int, int> shown, simulated;
        for (const LocationCard* actor : seat.get<LocationActorManager>().actors())
            if (actor->health()) shown[actor->id()] = actor->health()->current();
        for (const server::Actor& actor : battle.field().actors()) {
            if (actor.is(server::Kind::Spell)) continue;
            simulated[actor.id] = actor.hp;
            // The client's position is turned back from its mirrored view and into server units
            // before it is compared, with a tolerance of 5. An actor the client lacks is skipped
            // here, but the comparison of the maps finds it.
            if (const LocationCard* twin = seat.get<LocationActorManager>().getById(actor.id)) {
                const ILocationConverter& converter = seat.location().converter();
                EXPECT_THAT(converter.toServerPoint(converter.convertMirrorPosition(twin->positionFloat())),
                            isNear({actor.position.x, actor.position.y}, 5));
            }
        }
        EXPECT_EQ(shown, simulated);

        for (const int side : {0, 1}) {
            const int ownerId = record().contenders[side].ownerId;
            EXPECT_EQ(seat.get<LocationStarsManager>().getStars(ownerId), battle.crowns(side));
            expectSameCards(*seat.get<LocationDeckManager>().getDeck(ownerId), battle.hand(side).order(battle.step()));
            // Elixir is compared for the seat's own player in a live fight only.
            if (ownerId == seat.userId() && !seat.location().isReplay()) {
                EXPECT_EQ(seat.elixir(), battle.elixir(side));
            }
        }
    }

    /// The order of the hand's slots is the client's own affair.
    static void expectSameCards(const DeckQueue& shown, const std::vector<server::CardLevel>& order) {
        // The first places are the hand, where a card may be in any slot and is looked up by its
        // id. The places after them are the queue, where the order counts: place Hand::SIZE is
        // compared with entry 0 of the queue.
        for (std::size_t place = 0; place < order.size(); ++place) {
            if (place < server::Hand::SIZE)
                EXPECT_EQ(shown.getCardLevel(order[place].id), order[place].level);
            else
                EXPECT_EQ(shown.queue().at(place - server::Hand::SIZE).cardId, order[place].id);
        }
    }

    static constexpr Deck PLAIN{1, 2, 3, 5, 6, 7, 8, 9};
    // Kept for the whole test, so that a client that was stopped can log in again from the same
    // device.
    std::array<TestHostOptions, 2> devices;
    std::array<Seat, 2> seats;
    // Plays are counted by user id and then by card id, so the counts go on when a seat gets a new
    // client.
    std::map<int, std::map<int, int>> playsOf;
    int turns = 0;
};

struct Bout {
    std::array<Deck, 2> decks;
    double replaySpeed;
};

/// Between them they hold every card.
const Bout BOUTS[] = {
    {{{{1, 4, 7, 10, 31, 34, 51, 60}, {2, 5, 8, 11, 32, 35, 52, 57}}}, 4},
    {{{{3, 6, 9, 12, 33, 36, 53, 58}, {13, 16, 19, 22, 37, 40, 54, 59}}}, 1},
    {{{{14, 17, 20, 23, 25, 38, 41, 55}, {15, 18, 21, 24, 26, 39, 42, 56}}}, 0.5},
};

// The parameter is an index into BOUTS.
class WholeFight : public LiveFight, public testing::WithParamInterface<int> {};

TEST_P(WholeFight, EndsAsItDoesOnTheServerAndSoDoesItsReplay) {
    // A deck with spells plays their empty sound cells, and the sound service says so for each.
    const tests::ExpectedError emptySound("[SoundController][play] invalid sound id: , ", true);
    const Bout& bout = BOUTS[GetParam()];
    begin(bout.decks);
    fight(250);
    // Leaves time for the last messages to arrive before the two sides are compared.
    run(1);
    const server::Battle battle = outcome();
    for (const Seat& seat : seats) {
        ASSERT_TRUE(seat.showsResults());
        EXPECT_THAT(seat.ghosts(), IsEmpty());
        expectSame(seat, battle);
    }
    std::set<int> accepted;
    for (const server::Play& play : record().plays)
        accepted.insert(play.cardId);
    // The two decks of a bout share no card, so this number is reached only if every card of both
    // was accepted at least once.
    EXPECT_EQ(accepted.size(), 2u * server::DECK_SIZE);
    EXPECT_GE(int(record().plays.size()), turns - 2) << "only a card played after the end is refused";

    stopClient(*seats[0].player);
    const Seat& viewer = seats[1];
    viewer.player->get<game::ServerRequest>().getFight(record().id, false);
    ASSERT_TRUE(viewer.player->playUntil([&] { return viewer.location().isReplay(); }));
    viewer.location().setTimeScale(bout.replaySpeed);
    // 2000 steps of 270 milliseconds are 540 seconds. Even at half speed that covers 270 seconds
    // of the fight, more than the 250 it may last. The steps are longer than in the live fight, so
    // the end must not depend on their length.
    for (int frames = 0; frames < 2000 && !viewer.clock().isFinished(); ++frames)
        step(270);
    expectSame(viewer, battle);
}

INSTANTIATE_TEST_SUITE_P(EveryCard, WholeFight, testing::Range(0, int(std::size(BOUTS))));

// Three bouts of two decks with eight cards make 48. A card that is added to the rules and is not
// a tower makes this fail until a bout holds it.
TEST_F(LiveFight, TheBoutsLeaveNoCardOut) {
    std::set<int> dealt, all;
    for (const Bout& bout : BOUTS)
        for (const Deck& deck : bout.decks)
            dealt.insert(deck.begin(), deck.end());
    for (const server::Card& card : startServer().world().rules.cards)
        if (card.tower == server::Tower::None) all.insert(card.id);
    EXPECT_EQ(dealt, all);
}

TEST_F(LiveFight, ADropIsSentInTheServersFrameFromEitherSide) {
    constexpr Deck THREES{1, 2, 6, 7, 19, 51, 55, 38};
    begin({THREES, THREES});
    // Both seats drop at the same place on their own canvas. The server's points are mirror images
    // of each other: 1800 - 350 = 1450 and 3200 - 2050 = 1150.
    constexpr Point CANVAS{500, 1070}, SERVER[] = {{350, 2050}, {1450, 1150}};
    for (const int side : {0, 1}) {
        const Seat& seat = seats[side];
        int slot = 0;
        // Three of the deck's eight cards are passed over, so the search ends at slot 3 at the
        // latest.
        while (seat.deck().getId(slot) > 50 || seat.deck().getId(slot) == 38)
            ++slot;
        const int cardId = seat.deck().getId(slot), before = seat.elixir();
        seat.drop(slot, seat.onCanvas(CANVAS));
        EXPECT_EQ(seat.elixir(), before - 3);
        run(0.3);
        // The first seat's request has been received before the second seat drops, so the side is
        // also the place in the list.
        const Value play = requests("useCard").at(side);
        EXPECT_EQ(play["cardId"], Value(cardId));
        EXPECT_EQ((Point{play["coords"]["x"].toNumber(), play["coords"]["y"].toNumber()}), SERVER[side]);
    }

    // The client is made to believe that it can afford another.
    const Seat& seat = seats[1];
    // This drop takes slot 3 or 2 and the next one 1 or 0, so the two can never use the same slot.
    const int slot = seat.deck().availableAt(3) ? 3 : 2;
    seat.get<LocationFightElixirManager>().update(seat.userId(), 9);
    seat.drop(slot, seat.onCanvas(CANVAS));
    seat.drop(seat.deck().availableAt(1) ? 1 : 0, seat.onCanvas(CANVAS));
    run(2);
    const server::Battle& battle = server().world().matches.of(seat.userId())->battle;
    // The first two plays are those of the loop above. A refused card has to give its elixir back:
    // with one accepted the client shows 9 - 3 + 1 = 7, and with none 10.
    const int accepted = int(battle.plays().size()) - 2;
    EXPECT_LT(accepted, 2);
    EXPECT_EQ(seat.elixir(), 9 - 3 * accepted + 1) << "one point has come since";
    EXPECT_THAT(seat.ghosts(), IsEmpty());
}

TEST_F(LiveFight, APlayerWhoComesBackFightsOnToTheSameEnd) {
    begin({PLAIN, PLAIN});
    fight(30);
    stopClient(*seats[1].player);
    // The fight goes on for five seconds without the second client, which then has to catch up
    // with a battle that has moved on.
    run(5);
    seats[1].player = &logIn(devices[1]);
    ASSERT_TRUE(seats[1].player->playUntil([&] { return seats[1].model().loaded(); }));
    run(3);
    EXPECT_NEAR(seats[1].clock().step(), seats[0].clock().step(), 2);
    EXPECT_NEAR(seats[1].clock().remainingTime(), seats[0].clock().remainingTime(), 0.3);

    fight(15);
    // Lets the last drops reach the server before the first player gives up, so that both the
    // record and the other client include them.
    run(1.5);
    seats[0].player->get<game::ServerRequest>().stopFight();
    run(4);
    ASSERT_TRUE(seats[1].showsResults());
    expectSame(seats[1], outcome());
}

}
}
