/*
 * Checks the pieces that a battle is built from, one at a time: board coordinates, facing
 * directions, draw order, the queue of steps, the hand's refill, the timer and the grid of
 * occupied cells. A test makes its object, feeds it numbers and compares the answers; nobody logs
 * in. Several of these objects keep state from call to call, so the checks within such a test tell
 * one story and cannot be reordered. The grid tests share a fixture that lays out a fresh board
 * from the default bounds, 18 cells wide and 32 high.
 */
#include "game/battle/Seat.h"
#include "game/locations/managers/LocationGeodataManager.h"
#include "game/locations/support/DirectionSupport.h"
#include "game/locations/support/LogicTimer.h"
#include "game/locations/support/SortHelper.h"
#include "stage/display/Container.h"

// What needs no running battle.
namespace tests {
namespace {

/// As a user on side 1 sees the board.
class TurnedConverter : public LocationConverter {
    bool mirrored() const override { return true; }
};

TEST(LocationConverter, TurnsTheBoardRoundForSideOneOnly) {
    LocationConverter converter;
    // A cell is 970 / 18 = 53.8889 pixels wide and 43.75 high, and the board starts at pixel 286,
    // 170. Server units are hundredths of a cell, so 850, 2950 is cell 8.5, 29.5 and lands at 286
    // + 8.5 * 53.8889 = 744.0556 and 170 + 29.5 * 43.75 = 1460.625.
    EXPECT_THAT(converter.globalToPixel(*converter.receive(Point{850, 2950})), isNear({744.0556, 1460.625}));
    EXPECT_THAT(converter.toServerPoint(converter.convertMirrorPosition({9.5, 2.5})), isNear({950, 250}));
    EXPECT_THAT(converter.globalToPixel({9, 16}), isNear({771, 870}));
    EXPECT_THAT(converter.globalToPixel({18, 32}), isNear({1256, 1570}));

    TurnedConverter turned;
    // The same point is turned about the middle of the board: 18 - 8.5 = 9.5 and 32 - 29.5 = 2.5.
    // The middle itself, 9, 16, maps onto itself.
    EXPECT_THAT(turned.globalToPixel(*turned.receive(Point{850, 2950})), isNear({797.9444, 279.375}));
    EXPECT_THAT(turned.toServerPoint(turned.convertMirrorPosition({9.5, 2.5})), isNear({850, 2950}));
    EXPECT_THAT(turned.convertMirrorPosition({9, 16}), isNear({9, 16}));
    EXPECT_THAT(turned.convertMirrorPosition({1, 2}, 7), isNear(turned.convertMirrorPosition({1, 2}, 8)));
    // This turn works on pixels counted from the board's own corner, without the offset of 286,
    // 170: 970 - 10 and 1400 - 20. invertByOwner below only flips the signs, which suits a
    // difference between two places and not a place.
    EXPECT_THAT(turned.convertMirrorPixel({10, 20}), isNear({960, 1380}));
    EXPECT_THAT(turned.invertByOwner({1, -2}), isNear({-1, 2}));
    EXPECT_FALSE(turned.receive(Point{850, NaN}));

    const double halfCell = LocationConstants::UNIT_WIDTH / 2;
    // Half a cell past the edge is position 0.5. Rounding takes it to 1, the false argument leaves
    // it alone, and -0.5 goes up to 0 and not to -1, as std::round would take it.
    EXPECT_THAT(converter.globalToPosition({286 + halfCell, 170}), isNear({1, 0})) << "halves go up";
    EXPECT_THAT(converter.globalToPosition({286 + halfCell, 170}, false), isNear({0.5, 0}));
    EXPECT_EQ(converter.localToPosition({-halfCell, 0}).x, 0);
    // Geodata counts from the low corner of a footprint and positions from its middle, so size 3
    // shifts by 1.5: 9 - 1.5 = 7.5 one way, 8 + 1.5 = 9.5 the other.
    EXPECT_THAT(converter.positionToGeodata({9, 2}, 3), isNear({7.5, 0.5}));
    EXPECT_THAT(converter.geodataToPosition({8, 1}, 3), isNear({9.5, 2.5}));
    EXPECT_EQ(converter.fromServer(150), 1.5);
    EXPECT_THAT(converter.toServerPoint({8.25, 3}), isNear({825, 300}));
    EXPECT_EQ(converter.toServer(1.5), 150);
    EXPECT_EQ(converter.globalPositionYToPixel(2), 257.5);
    EXPECT_EQ(converter.globalPositionXToPixel(2), 286 + 2 * LocationConstants::UNIT_WIDTH);
    EXPECT_EQ(converter.localPositionXToPixel(2), 2 * LocationConstants::UNIT_WIDTH);
    EXPECT_EQ(converter.localPositionYToPixel(2), 87.5);
    for (double (ILocationConverter::*passThrough)(double) const :
         {&ILocationConverter::globalPixelXToPosition, &ILocationConverter::globalPixelYToPosition,
          &ILocationConverter::localPixelXToPosition, &ILocationConverter::localPixelYToPosition})
        EXPECT_EQ((converter.*passThrough)(60), 60) << "canvas heights go through as they are";
}

TEST(DirectionSupport, FindsTheSectorAndHoldsToIt) {
    // A sector is 22.5 degrees wide, and the numbers count down from 12 as the angle grows from 0:
    // 90 / 22.5 = 4, and 12 - 4 = 8. An angle right on an edge goes to the higher number, so 11.25
    // is still 12 and 348.75 is already 13. One turn too many or too few is evened out, as 450 and
    // -40 show; -400 lies further out and gives 12, not the 14 of -40.
    for (const auto& [angle, direction] : std::vector<std::pair<double, int>>{{90, 8},
                                                                              {270, 0},
                                                                              {11.25, 12},
                                                                              {11.26, 11},
                                                                              {348.75, 13},
                                                                              {0, 12},
                                                                              {360, 12},
                                                                              {-90, 0},
                                                                              {450, 8},
                                                                              {281.3, 15},
                                                                              {-40, 14},
                                                                              {-400, 12}})
        EXPECT_EQ(DirectionSupport::getDirection16(angle), direction) << angle;

    struct Hold {
        int facing;
        double angle, threshold;
        int result;
    };
    // The old facing is kept until the angle leaves its sector by more than the threshold. Facing
    // 8 covers 78.75 to 101.25 degrees, so with 15 it holds up to 116.25: 110 stays 8 and 117
    // becomes 7. The same has to work across 0 degrees: facing 13 ends at 348.75, and 0.5 is just
    // 11.75 past that.
    for (const Hold& hold : {Hold{8, 110, 15, 8},
                             {8, 117, 15, 7},
                             {12, 20, 15, 12},
                             {12, 30, 15, 11},
                             {12, 340, 15, 12},
                             {12, 333, 15, 13},
                             {13, 0.5, 15, 13},
                             {8, 102, 0, 7},
                             {8, 270, 15, 0}})
        EXPECT_EQ(DirectionSupport::calculateDirection16(hold.angle, hold.facing, hold.threshold), hold.result)
            << hold.facing << " at " << hold.angle;

    // Screen y grows downwards while angles grow anticlockwise, so 110 degrees means 0.342 to the
    // left (its cosine) and 0.940 upwards (its sine), both subtracted.
    const Point from{9, 20}, at110Degrees{9 - 0.342, 20 - 0.940};
    EXPECT_EQ(DirectionSupport::getDirectionPointToPoint(from, at110Degrees, 16, 8), 8) << "no threshold holds by 15";
    EXPECT_EQ(DirectionSupport::getDirectionPointToPoint(from, at110Degrees, 16, 8, 0), 7);
    for (const auto& noNumber :
         std::vector<std::function<int()>>{[] { return DirectionSupport::getDirection16(NaN); },
                                           [] { return DirectionSupport::calculateDirection16(NaN, 8, 15); }}) {
        try {
            noNumber();
            ADD_FAILURE() << "no number has no direction";
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), "");
        }
    }
}

TEST(DirectionSupport, TurnsTheShorterWay) {
    // The sixteen facings form a ring, so from 15 to 1 the way leads up through 0. Facings 8 apart
    // are a tie: 12 to 4 goes up to 13, while 4 to 12 and 0 to 8 go down.
    for (const auto& [from, to, next] :
         std::vector<std::array<int, 3>>{{12, 4, 13}, {4, 12, 3}, {15, 1, 0}, {0, 8, 15}, {2, 5, 3}, {6, 6, 6}})
        EXPECT_EQ(DirectionSupport::turnToward(from, to), next) << from << " to " << to;
}

TEST(SortHelper, PutsWhatIsLowerOnTheScreenInFront) {
    std::vector<Ref<stage::Container>> objects;
    // Objects 1 and 3 share y 10, to see what becomes of ties. The list sorted below holds bare
    // pointers, so this vector has to outlive it.
    for (const double y : {30, 10, 20, 10, 40, 0})
        objects.emplace_back(make<stage::Container>())->setY(y);
    EXPECT_EQ(SortHelper::sortDisplayObjectFunction(*objects[0], *objects[1]), 1);
    EXPECT_EQ(SortHelper::sortDisplayObjectFunction(*objects[1], *objects[0]), -1);
    EXPECT_EQ(SortHelper::sortDisplayObjectFunction(*objects[1], *objects[3]), -1) << "equal places keep their order";

    std::vector<stage::DisplayObject*> list;
    for (const auto& object : objects)
        list.push_back(object.get());
    SortHelper::quickSortDisplayObject(list);
    std::vector<double> order;
    for (const stage::DisplayObject* object : list)
        order.push_back(object->y());
    // The heights cannot tell the two objects at 10 apart. The layer below settles it by index:
    // object 1 was inserted before object 3 and must still sit directly before it.
    EXPECT_THAT(order, ElementsAre(0, 10, 10, 20, 30, 40));
    std::vector<stage::DisplayObject*> one{objects[4].get()};
    SortHelper::quickSortDisplayObject(one);
    EXPECT_EQ(one[0], objects[4].get());

    const auto layer = make<stage::Container>();
    for (const auto& object : objects)
        layer->insert(object);
    layer->sortChildren(&SortHelper::before);
    EXPECT_EQ(layer->getChildIndex(*objects[1]) + 1, layer->getChildIndex(*objects[3])) << "a stable sort";
}

TEST(FightActionQueue, FindsAndRemovesWhatStillWaits) {
    FightActionQueue queue;
    // The steps go in out of order and step 7 comes twice, so the queue has to sort them and
    // gather both moves under one step.
    for (const int step : {7, 3, 5, 7}) {
        const auto action = make<game::Action>();
        action->actionType = step == 5 ? "actorRush" : "actorMove";
        queue.enqueue(step, *action);
    }
    const auto any = [](const ActionQueueItem&) { return true; };
    // The search runs from the given step to the end: from 4 it passes over the rush at 5 and
    // finds both moves at 7, but not the one at 3.
    EXPECT_THAT(queue.getActionsByType(4, "actorMove", any), testing::Optional(testing::SizeIs(2)));
    EXPECT_EQ(queue.getActionsByType(8, "actorMove", any), std::nullopt) << "none after the last step";
    EXPECT_TRUE(queue.removeActions(4, "actorMove", any));
    EXPECT_EQ(queue.getActionsByType(0, "actorMove", any)->size(), 1u);
    EXPECT_FALSE(queue.removeActions(4, "actorMove", any));
    EXPECT_FALSE(queue.dequeue(5)) << "only the first step can be taken";
    EXPECT_EQ(queue.dequeue(3)->size(), 1u);
    EXPECT_EQ(queue.dequeue(5)->size(), 1u);
    // Step 7 lost its moves above but kept its place, so taking it succeeds with an empty list.
    // That differs from no value at all, which is the answer for a step that is not the first.
    EXPECT_THAT(queue.dequeue(7), testing::Optional(IsEmpty()));
}

// Ids run from 1, so an id also tells the card's place in the deck. The hand has four slots, and a
// refill takes 2 seconds.
DeckQueue handOf(int cards, double lag) {
    std::vector<DeckCard> deck;
    for (int id = 1; id <= cards; ++id)
        deck.push_back({id, 1});
    return DeckQueue(deck, 4, lag, 2);
}

// Writes the card's id for each slot, or a dash where no card can be played: "1-34" has slot 1
// empty or locked. One character per slot holds for ids below ten.
std::string usable(const DeckQueue& hand) {
    std::string slots;
    for (int slot = 0; slot < 4; ++slot)
        slots += hand.availableAt(slot) ? std::to_string(hand.getId(slot)) : "-";
    return slots;
}

TEST(DeckQueue, SharesOutTheLagOfAJoinedFight) {
    DeckQueue hand = handOf(8, 5);
    EXPECT_EQ(usable(hand), "12--");
    EXPECT_EQ(hand.next()->cardId, 3);
    // Waiting cards are numbered from 0 in the order in which they come up. A card in the hand
    // holds the largest int, which places it behind them.
    EXPECT_EQ(hand.deck()[3].index, 1);
    EXPECT_EQ(hand.deck()[2].index, 0);
    EXPECT_EQ(hand.deck()[1].index, std::numeric_limits<int>::max());

    DeckQueue long_ = handOf(8, 20);
    long_.update(2);
    EXPECT_EQ(usable(long_), "1---") << "the first slot first; ten seconds are dropped";
    long_.update(8);
    EXPECT_EQ(usable(long_), "1234");
    EXPECT_EQ(long_.lag(), 0);
    long_.dequeue(1);
    EXPECT_EQ(long_.deck()[0].index, 5) << "after the four numbers that the slots took";

    hand.update(1.25);
    EXPECT_EQ(usable(hand), "123-");
    EXPECT_DOUBLE_EQ(hand.lag(), 1.75) << "what the first card did not need goes to the next";

    hand.update(2);
    EXPECT_EQ(usable(hand), "1234");
    EXPECT_EQ(hand.next()->cardId, 5);
    EXPECT_DOUBLE_EQ(hand.lag(), 1.75);
}

TEST(DeckQueue, RefillsOneCardInTwoSeconds) {
    DeckQueue hand = handOf(8, 0);
    // lock takes a card's id and not a slot: card 2 sits in slot 1. Once it is played, card 5
    // takes the slot at once, because the first refill is ready from the start.
    hand.lock(2);
    EXPECT_EQ(usable(hand), "1-34");
    hand.dequeue(2);
    EXPECT_EQ(usable(hand), "1534");

    hand.update(0.5);
    hand.dequeue(4);
    hand.dequeue(1);
    hand.dequeue(99);
    // The refill has been running since card 2 was played, so 0.5 + 1.5 makes up its two seconds.
    // Card 6 goes to slot 3, which was freed first, and slot 0 waits two seconds more. Id 99 is in
    // no slot and changes nothing.
    hand.update(1.5);
    EXPECT_EQ(usable(hand), "-536");
    hand.update(2);
    EXPECT_EQ(usable(hand), "7536");
    EXPECT_EQ(hand.queue().back().cardId, 1);
}

TEST(DeckQueue, AShortDeckHasNoNextCardAndGetsBackWhatWasPlayed) {
    // With no more cards than slots nothing waits behind the hand, so a played card is its own
    // replacement. The first refill is ready, which brings card 2 straight back; card 3 then has
    // to wait its two seconds.
    for (const int cards : {4, 3}) {
        SCOPED_TRACE(cards);
        DeckQueue hand = handOf(cards, 0);
        EXPECT_EQ(hand.next(), nullptr);
        hand.dequeue(2);
        EXPECT_EQ(usable(hand), cards == 4 ? "1234" : "123-") << "the card that was waiting from the start";
        hand.dequeue(3);
        EXPECT_EQ(usable(hand), cards == 4 ? "12-4" : "12--");
        ASSERT_NE(hand.next(), nullptr);
        EXPECT_EQ(hand.next()->cardId, 3);
        hand.update(2);
        EXPECT_EQ(usable(hand), cards == 4 ? "1234" : "123-");
        EXPECT_EQ(hand.next(), nullptr);
    }
}

TEST(LogicTimer, CallsEachHandlerAtItsOwnPeriodUntilItIsEmptied) {
    LogicTimer timer;
    const auto owner = make<Object>();
    int often = 0, seldom = 0;
    const Listener<> oftenHandler(owner.get(), [&] { ++often; });
    timer.add(oftenHandler, 250);
    timer.add(oftenHandler, 50);
    timer.add({owner.get(), [&] { ++seldom; }}, 1000);
    // Periods are in milliseconds, but time advances in seconds. No call after 125 ms also shows
    // that the second period, 50, was ignored, since it would have come due twice by now.
    timer.advanceTime(0.125);
    EXPECT_EQ(often, 0);
    timer.advanceTime(0.125);
    EXPECT_EQ(often, 1) << "a second add changes nothing";
    timer.advanceTime(0.5);
    EXPECT_EQ(often, 3) << "a long frame calls it as often as its period passed";
    timer.advanceTime(0.25);
    EXPECT_EQ(often, 4);
    EXPECT_EQ(seldom, 1);
    EXPECT_THROW(timer.add({owner.get(), [] {}}, 0), ArgumentError);

    timer.remove(oftenHandler);
    timer.advanceTime(1);
    EXPECT_EQ(often, 4);
    EXPECT_EQ(seldom, 2);
    timer.dispose();
    timer.advanceTime(1);
    EXPECT_EQ(seldom, 2);

    // dispose empties the timer but does not end it: handlers can be added again.
    timer.add(oftenHandler);
    timer.advanceTime(0.2);
    EXPECT_EQ(often, 5) << "200 ms by default";
}

class Grid : public testing::Test {
protected:
    Grid() { grid.identity(LocationBounds()); }

    LocationGeodataManager grid;
    const LocationObject& block = Location::TEMP_LOCATION_OBJECT;
};

TEST_F(Grid, SearchesOutwardsInAFixedOrder) {
    // Each answer is blocked before the next search, which pushes that search one cell further.
    // The start snaps to the centre of its cell, 9.5, 20.5; then come the cells above, below,
    // right and left, the four corners, and the first cell two rows up.
    for (const Point expected : {Point{9.5, 20.5},
                                 {9.5, 19.5},
                                 {9.5, 21.5},
                                 {10.5, 20.5},
                                 {8.5, 20.5},
                                 {8.5, 19.5},
                                 {8.5, 21.5},
                                 {10.5, 19.5},
                                 {10.5, 21.5},
                                 {9.5, 18.5}}) {
        ASSERT_EQ(grid.find({9.6, 20.7}, 1), expected);
        grid.map(expected, 1, 1, block);
    }
    // A footprint of 3 needs 1.5 cells on either side of its centre, so 18 - 1.5 = 16.5 is as far
    // right as it can stand.
    EXPECT_EQ(grid.find({17.5, 25.5}, 3), (Point{16.5, 25.5}));
    EXPECT_EQ(grid.find({-40, 5.5}, 1), (Point{0.5, 5.5}));

    grid.map({9, 16}, 40, 40, block);
    EXPECT_FALSE(grid.find({9, 16}, 1));
    grid.unmap({17.5, 31.5}, 1, 1);
    EXPECT_EQ(grid.find({0, 0}, 1), (Point{17.5, 31.5})) << "the far corner is within reach";
}

/// Hears what the grid reserves.
class ReservingGrid : public LocationGeodataManager {
public:
    static void describe(Describe<ReservingGrid>& type) { type.base<LocationGeodataManager>(); }

    std::vector<std::tuple<Point, int, bool>> heard;

private:
    // Records the call without passing it on to the base, so the grid's own reservations stay
    // untouched. The checks of isReserved rely on that.
    void setReserved(Point corner, int size, bool checked) override { heard.emplace_back(corner, size, checked); }
};

TEST_F(Grid, WritesItsAnswerWhereItIsAsked) {
    Point result;
    // The corner is rounded down, not the centre: 9.3 - 1.5 = 7.8 becomes 7, and 7 + 1.5 = 8.5.
    // The answer is both returned and written through the pointer.
    EXPECT_EQ(grid.find({9.3, 20.7}, 3, nullptr, &result), (Point{8.5, 20.5}));
    EXPECT_EQ(result, (Point{8.5, 20.5}));
    EXPECT_EQ(grid.findInBounds({18.2, -1}, 1, true, &result), (Point{17.5, 0.5}));
    EXPECT_EQ(result, (Point{17.5, 0.5}));
}

TEST_F(Grid, TellsItsBoundsAndReservations) {
    struct Case {
        Point point;
        int size;
        bool inside;
    };
    // The point is the low corner of the square and not its middle: 16.5 + 1 fits into 18, 17.5 +
    // 1 does not. For size 0 the far edges are outside, so 17.9 counts and 18 does not.
    for (const Case& c : {Case{{0, 0}, 0, true},
                          {{17.9, 31.9}, 0, true},
                          {{18, 5}, 0, false},
                          {{-0.1, 5}, 0, false},
                          {{5, 32}, 0, false},
                          {{16.5, 5}, 1, true},
                          {{17.5, 5}, 1, false},
                          {{5, 30.5}, 1, true},
                          {{5, 31.5}, 1, false}})
        EXPECT_EQ(grid.inBounds(c.point, c.size), c.inside) << c.point.x << "," << c.point.y << " by " << c.size;
    LocationBounds margined;
    margined.offset = 2;
    LocationGeodataManager narrow;
    narrow.identity(margined);
    struct Margin {
        Point point;
        bool withOffset, inside;
    };
    // The margin of 2 applies only when it is asked for. It then leaves 2 up to, but not
    // including, 16 across and 30 down.
    for (const Margin& c : {Margin{{1.5, 5}, false, true},
                            {{1.5, 5}, true, false},
                            {{2, 5}, true, true},
                            {{15.9, 29.9}, true, true},
                            {{16, 5}, true, false},
                            {{5, 30}, true, false}})
        EXPECT_EQ(narrow.inBounds(c.point, 0, c.withOffset), c.inside) << c.point.x << "," << c.point.y;

    const auto reserving = make<ReservingGrid>();
    reserving->identity(LocationBounds());
    reserving->map({9.5, 20.5}, 3, 2, block);
    reserving->unmap({9.5, 20.5}, 3, 1);
    // The corner comes from the footprint of 3, as 9.5 - 1.5 = 8 and 20.5 - 1.5 = 19. The last
    // number given is passed on as the size, and the flag tells map from unmap.
    EXPECT_THAT(reserving->heard, ElementsAre(std::tuple(Point{8, 19}, 2, true), std::tuple(Point{8, 19}, 1, false)));
    EXPECT_FALSE(reserving->isReserved(9, 20)) << "nothing counts them";
    EXPECT_FALSE(reserving->isReserved(-1, 99));

    reserving->map({2.5, 2.5}, 1, 1, block);
    reserving->dispose();
    EXPECT_FALSE(reserving->available({9.5, 20.5}, 1)) << "a disposed grid has no cells";
    EXPECT_FALSE(reserving->find({9.5, 20.5}, 1));
    reserving->map({2.5, 2.5}, 1, 1, block);
    // identity lays out empty cells again: neither the block written before dispose nor the one
    // written while there were no cells is left.
    reserving->identity(LocationBounds());
    EXPECT_TRUE(reserving->available({2.5, 2.5}, 1));
}

TEST_F(Grid, KeepsToTheBoard) {
    // Four cells around 0, 32 reach from -2 to 2 and from 30 to 34. Just the 2 by 2 cells at 0, 30
    // lie on the board, and the rest is cut off, as are places too large for an int.
    grid.map({0, 32}, 4, 4, block);
    grid.map({1e300, -1e300}, 3, 3, block);
    EXPECT_TRUE(grid.equals({0, 30}, 2, block));
    EXPECT_FALSE(grid.equals({1, 30}, 2, block));
    const LocationObject other;
    grid.map({0.5, 30.5}, 1, 1, other);
    EXPECT_FALSE(grid.equals({0, 30}, 2, block)) << "one cell is another's";
    EXPECT_TRUE(grid.available({1.5, 0.5}, 1)) << "rows past the last do not run over into the next column";
    EXPECT_FALSE(grid.available({17.5, 5}, 2));

    EXPECT_EQ(grid.findInBounds({18.2, -1}, 1, true), (Point{17.5, 0.5}));
    EXPECT_EQ(grid.findInBounds({18.2, 10.4}, 1, true), (Point{17.5, 9.5}));
    EXPECT_EQ(grid.findInBounds({18, 40}, 3, true), (Point{16.5, 30.5}));
}

}
}
