/*
 * Drives the player's hand of cards through a scripted battle: pointers and keys go in, and
 * ghosts, elixir, slots, sounds and sent commands are checked. A release over the board pays for
 * the card, leaves a ghost standing and sends `useCard`; the play then waits until `confirm` or
 * `refuse` brings the server's answer. Ghosts, the log of plays and the elixir therefore have to
 * agree at each step, and a mirror reads that same log to learn what it repeats and costs. A test
 * starts the fight with `begin` or `load` before it asks for a manager, and lets time run with
 * `pass` or `frame` where a result needs frames.
 */
#include "game/Texts.h"
#include "game/battle/ScriptedFight.h"
#include "game/csv/CSVMaps.h"
#include "game/locations/animations/Animation.h"
#include "game/locations/animations/AnimationComponent.h"
#include "game/locations/animations/LayerViewer.h"
#include "game/locations/animations/StateImageClip.h"
#include "game/locations/components/Overlays.h"
#include "game/locations/fights/deck/LocationDeckTouchManager.h"
#include "game/locations/managers/LocationGeodataManager.h"
#include "game/locations/managers/LocationTowerGeodataManager.h"
#include "game/locations/ui/LocationUIDeckManager.h"
#include "game/managers/localization/ILocalizeProvider.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/records/CardRecord.h"
#include "game/view/kit/Elements.h"
#include "game/view/screens/battle/deck/DeckItemView.h"
#include "stage/display/FrameClip.h"
#include "stage/display/Shape.h"

namespace tests {
namespace {

using common::system::text::formatString;
using game::Texts;

// The slot names hold for the fixture's own deck. A test that passes another `.deck` to `begin`
// may have other cards behind the same indices.
class BattleHand : public ScriptedFight {
protected:
    /// Where the deck's first cards lie.
    enum Slot { UNIT, BUILDING, SPELL, MIRROR };

    // The server's word that the user's card was played. It takes the ghost of that play away and
    // brings the next card into the slot. `formatString` fills {0} and {1}; the outer braces
    // belong to the message.
    void confirm(int cardId) const {
        act(formatString("{'actionType':'cardUsed', 'ownerId':{0}, 'cardId':{1}}", userId(), cardId));
    }
    // The message carries a card id and nothing about which play is meant, so the client has to
    // find the play in its own log.
    void refuse(int cardId) const { send("cancelUseCard", Value::map({{"cardId", cardId}})); }
    // Sets the user's points outright, without a cap at ten: tests set 20 so that several plays in
    // a row can be paid.
    void setElixir(int elixir) const { get<LocationFightElixirManager>().update(userId(), elixir); }
    void pressDigit(char digit) const { player->pressKey(digit, {}, char32_t(digit)); }
    // The caption is found as the topmost child of the UI layer, so ask for it while a drag is
    // showing a ghost.
    game::Elements caption() const {
        return game::Elements(as<stage::Container>(layers().ui().children().back().get()));
    }
    /// A reach in the server's units, drawn around the object as an ellipse of so many cells each way.
    static void expectDisc(const stage::Container& layer, const LocationObject& object, double reach) {
        // A hundred units make one cell, and a cell is 970 / 18 pixels wide and 43.75 high: a
        // reach of 250 gives a disc about 269.4 by 218.75. The disc is looked up at the object's
        // present position, so a call after a move also proves that it followed. A failed ASSERT
        // leaves this helper, not the calling test.
        ASSERT_GT(reach, 0);
        const stage::DisplayObject* disc = discAround(layer, object.positionPixel());
        ASSERT_TRUE(disc);
        EXPECT_NEAR(disc->bounds().width, 2 * reach / 100 * 970 / 18, 0.5);
        EXPECT_NEAR(disc->bounds().height, 2 * reach / 100 * 43.75, 0.5);
    }
};

TEST_F(BattleHand, ADragPlaysTheCardAndTheServerSettlesIt) {
    begin();
    std::vector<std::string> heard;
    for (const auto key :
         {LocationBuildingEvent::BUILD, LocationBuildingEvent::BUILD_SPAWN, LocationBuildingEvent::BUILD_CANCEL})
        get<LocationBuildManager>().addEventListener(key, {this, [&heard, key] { heard.emplace_back(key); }});

    // The ghost snaps to the middle of a cell. The numbers fit rounding to a whole cell and taking
    // half off: 9.3 gives 9 and then 8.5, 20.7 gives 21 and then 20.5.
    drop(UNIT, onCell({9.3, 20.7}));
    ASSERT_EQ(ghosts().size(), 1u);
    EXPECT_THAT(ghosts()[0]->positionFloat(), isNear({8.5, 20.5}));
    // The price is paid at the release, before the server answers: 10 - 3 = 7.
    EXPECT_EQ(elixir(), 7);
    EXPECT_FALSE(hand().card(UNIT).display().visible());
    EXPECT_EQ(hand().selectedIndex(), -1);
    pressDigit('1');
    EXPECT_EQ(hand().selectedIndex(), UNIT) << "a key picks its slot, ready or not";
    EXPECT_EQ(deck().selected(), UNIT);
    // The slot is selected but its card has been played and not yet replaced, so this touch must
    // neither add a ghost nor pay again.
    const Point board = onCell({5.6, 20.6});
    player->press(board.x, board.y);
    player->lift(board.x, board.y);
    EXPECT_TRUE(complains(Texts::CARD_NOT_SELECT)) << "a card that still waits is not put down";
    EXPECT_EQ(ghosts().size(), 1u);

    confirm(card::SWORDSMAN);
    EXPECT_THAT(ghosts(), IsEmpty());
    EXPECT_EQ(hand().card(UNIT).cardId(), card::GIANT_CRAB);
    EXPECT_TRUE(hand().card(UNIT).display().visible());
    // BUILD comes with the ghost and BUILD_SPAWN with the release. BUILD_CANCEL is also how a
    // confirmed ghost leaves, so a listener can't read it as a refusal.
    EXPECT_THAT(heard, ElementsAre(LocationBuildingEvent::BUILD, LocationBuildingEvent::BUILD_SPAWN,
                                   LocationBuildingEvent::BUILD_CANCEL));
    refuse(card::SWORDSMAN);
    EXPECT_EQ(elixir(), 7) << "what is confirmed is not refunded";
    // Ends the battle while `heard`, which the listeners hold by reference, is still in scope.
    model().dispose();
}

TEST_F(BattleHand, ATapSelectsAndASecondTouchPutsDown) {
    begin();
    tap(onCell({9.6, 20.7}));
    EXPECT_TRUE(complains(Texts::CARD_NOT_SELECT));

    const Point slot = onSlot(UNIT);
    // A finger that slips ten pixels each way still counts as a tap: the card is selected and
    // nothing is played.
    player->drag(slot.x, slot.y, slot.x + 10, slot.y - 10, 0);
    EXPECT_EQ(hand().selectedIndex(), UNIT);
    pass(0.5);
    // The press shrank the card; after the release it rests raised, where the selection put it.
    IHandCard& picked = hand().card(UNIT);
    EXPECT_EQ(picked.display().y(), picked.currentInitY());
    // y grows downwards, so the raised card has the smaller value. `initY` stays the place of an
    // unselected card, while `currentInitY` follows the selection.
    EXPECT_LT(picked.currentInitY(), picked.initY());
    EXPECT_EQ(picked.display().scale(), 1);
    EXPECT_EQ(get<LocationTowerGeodataManager>().overlay().alpha(), 1);
    pressDigit('3');
    EXPECT_EQ(deck().selected(), SPELL);
    // Pressing the key of the selected slot again neither drops the selection nor sends a second
    // `selectCard`; the count of two at the end is the tap and the first press.
    pressDigit('3');
    pass(0.5);
    EXPECT_EQ(get<LocationTowerGeodataManager>().overlay().alpha(), 0) << "a spell goes anywhere";

    tap(onCell({3.6, 6.6}));
    // Read straight after the tap, before more frames run, because the command carries the step at
    // which it was sent.
    const int step = clock().step();
    const std::vector<Value> plays = sent("useCard");
    ASSERT_EQ(plays.size(), 1u);
    // The server gets hundredths of a cell after snapping: the tap at 3.6, 6.6 becomes 3.5, 6.5
    // and goes out as 350, 650.
    EXPECT_EQ(
        plays[0],
        Value::map({{"coords", Value::map({{"x", 350}, {"y", 650}})}, {"cardId", card::FIRE_BALL}, {"step", step}}));
    EXPECT_EQ(sent("selectCard").size(), 2u);
}

TEST_F(BattleHand, ADragCanBeCalledOff) {
    begin();
    const Point home = onSlot(BUILDING), board = onCell({9, 20});
    drag(BUILDING, board);
    // Carrying the card back to its slot removes the ghost before the finger lifts, so the release
    // has nothing to play.
    player->moveTo(home.x, home.y);
    EXPECT_THAT(ghosts(), IsEmpty());
    player->lift(home.x, home.y);

    for (const int key : {host::key::ESCAPE, host::key::BACK}) {
        drag(BUILDING, board);
        ASSERT_EQ(ghosts().size(), 1u);
        player->pressKey(key);
        EXPECT_THAT(ghosts(), IsEmpty());
        // The finger is still down after the key has called the drag off. Its later release must
        // not play the card, which the empty `useCard` list below confirms.
        player->lift(board.x, board.y);
    }
    drag(BUILDING, board);
    player->window().pointer({host::PointerInput::Action::Cancel, board.x, board.y});
    EXPECT_THAT(ghosts(), IsEmpty()) << "a finger that the system takes away plays nothing";
    EXPECT_FALSE(get<LocationDeckTouchManager>().isDragging());
    // A selected card rests raised. Without this the slot would not lie where `home` was measured.
    hand().unselect();
    EXPECT_THAT(onSlot(BUILDING), isNear(home));
    EXPECT_THAT(sent("useCard"), IsEmpty());

    const auto& windows = player->get<game::WindowsManager>();
    EXPECT_FALSE(windows.isOpen(game::WindowId::EXIT));
    player->pressKey(host::key::BACK);
    EXPECT_TRUE(windows.isOpen(game::WindowId::EXIT)) << "without a drag, Back is the game's again";
}

TEST_F(BattleHand, ACardFadesOnItsWayUpAndFollowsOnlyItsOwnFinger) {
    begin();
    // Sounds are compared with counts taken here, so those played while the battle started don't
    // matter.
    const int landings = played("sound_card_landing"), uses = played("sound_use_card");
    IHandCard& card = hand().card(UNIT);
    const stage::DisplayObject& display = card.display();
    const double spawnLine = hand().place().height();
    const auto at = [&](double y) { return display.parent()->localToGlobal({card.initX(), y}); };
    // Three stations of one drag: the slot, the middle of the way up to the spawn line, and 200
    // beyond that line. `at` turns a height in the hand's coordinates into a point on the screen.
    const Point from = onSlot(UNIT), halfway = at((card.initY() + spawnLine) / 2), over = at(spawnLine - 200);

    player->press(from.x, from.y);
    player->moveTo(from.x, from.y - 20);
    EXPECT_EQ(played("sound_card_landing"), landings) << "the move that passes the threshold moves nothing";
    player->moveTo(halfway.x, halfway.y);
    EXPECT_EQ(played("sound_card_landing"), landings + 1);
    // Alpha and scale follow the share of the way still left to the line: half the way gives 0.5,
    // and at the line alpha is 0.
    EXPECT_NEAR(display.alpha(), 0.5, 1e-9);
    EXPECT_NEAR(display.scale(), 0.5, 1e-9);
    EXPECT_THAT(ghosts(), IsEmpty());
    player->moveTo(over.x, over.y);
    EXPECT_EQ(display.alpha(), 0);
    // The finger is 200 past the line, but the card's own y stops at it; from there on the ghost
    // shows where the card would land.
    EXPECT_EQ(display.y(), spawnLine) << "a card never rises above the line";
    ASSERT_EQ(ghosts().size(), 1u);
    const Point ghost = ghosts()[0]->positionFloat();

    const Point elsewhere = onCell({3, 9});
    // The last argument is the pointer's number. Pointer 0 holds the card, so pointer 1 can press,
    // move and lift without shifting the ghost or ending the drag.
    player->press(elsewhere.x, elsewhere.y, 1);
    player->moveTo(elsewhere.x + 50, elsewhere.y, 1);
    player->lift(elsewhere.x + 50, elsewhere.y, 1);
    EXPECT_TRUE(get<LocationDeckTouchManager>().isDragging()) << "another finger is nobody's business";
    EXPECT_THAT(ghosts()[0]->positionFloat(), isNear(ghost));
    player->lift(over.x, over.y);
    EXPECT_EQ(sent("useCard").size(), 1u);
    EXPECT_EQ(played("sound_use_card"), uses + 1);
    // A played slot is hidden through `visible`, so alpha has to return to 1 for the card that
    // comes next.
    EXPECT_EQ(display.alpha(), 1);
}

TEST_F(BattleHand, TheHandRestsWhileTheBattleStandsButADragUnderWayGoesOn) {
    begin();
    const Point board = onCell({9, 20});
    // Tells whether a drag could start at all. Escape comes before the lift, so an attempt plays
    // nothing and doesn't disturb the `useCard` count.
    const auto tries = [&](int slot) {
        drag(slot, board);
        const bool ghost = get<LocationDeckTouchManager>().isDragging();
        player->pressKey(host::key::ESCAPE);
        player->lift(board.x, board.y);
        return ghost;
    };
    drag(UNIT, board);
    location().pause();
    EXPECT_FALSE(get<LocationDeckTouchManager>().isDragging()) << "a pause calls the drag off";
    EXPECT_THAT(ghosts(), IsEmpty());
    EXPECT_EQ(hand().card(UNIT).display().y(), hand().card(UNIT).currentInitY());
    player->lift(board.x, board.y);
    EXPECT_FALSE(tries(UNIT));
    location().resume();
    EXPECT_TRUE(tries(UNIT));

    drag(UNIT, board);
    // Unlike a pause, a time scale of zero leaves the running drag alone: it still moves, and its
    // release still sends the play.
    location().setTimeScale(0);
    player->moveTo(board.x + 80, board.y);
    player->lift(board.x + 80, board.y);
    EXPECT_EQ(sent("useCard").size(), 1u) << "the drag that was under way";
    EXPECT_TRUE(tries(SPELL)) << "the end of a drag takes to the hand again, whatever the scale";
    // The hand reacts to the change of scale, not to its value. The scale has to leave zero and
    // return before the hand stops taking touches again.
    location().setTimeScale(1);
    location().setTimeScale(0);
    EXPECT_FALSE(tries(SPELL));
    location().setTimeScale(1);
    EXPECT_TRUE(tries(SPELL));
}

TEST_F(BattleHand, APointThatIsNearMayBeSpent) {
    begin({.elixir = 2});
    const Point board = onCell({9, 20});
    drag(UNIT, board);
    EXPECT_EQ(caption().text("elixir/value").text(), "2/3");
    const auto& texts = player->get<game::ILocalizeProvider>();
    EXPECT_EQ(caption().text("title/title").text(), texts.localize(ghosts().at(0)->cardInfo().name));
    EXPECT_EQ(caption().text("title/level").text(),
              texts.localize(Texts::LVL_SHORT) + " " + std::to_string(ghosts()[0]->level()));
    player->lift(board.x, board.y);
    EXPECT_TRUE(complains(Texts::ENOUGH_ELIXIR));
    EXPECT_THAT(ghosts(), IsEmpty());

    // Time lets the third point grow but not arrive: the bar still reads 2 afterwards. One missing
    // point may then be borrowed, two may not.
    pass(0.7);
    drop(SPELL, board);
    EXPECT_EQ(elixir(), 2) << "two points short";
    drop(UNIT, board);
    // The swordsman's full price is taken from the two points there are: 2 - 3 = -1. Elixir may be
    // negative until the borrowed point arrives.
    EXPECT_EQ(elixir(), -1);

    setElixir(2);
    drag(BUILDING, board);
    // Three points would be enough, so if the opponent's action refreshed the caption, the elixir
    // row would vanish. Setting the points does not refresh it by itself.
    setElixir(3);
    act(formatString("{'actionType':'giveElixir', 'ownerId':{0}, 'fromCard':true}", ENEMY));
    EXPECT_TRUE(caption()["elixir"].visible()) << "the opponent's elixir is not the user's";
    setElixir(2);
    // The user's own action adds the missing point, 2 + 1 = 3, and the row disappears.
    act(formatString("{'actionType':'giveElixir', 'ownerId':{0}, 'fromCard':true}", userId()));
    EXPECT_FALSE(caption()["elixir"].visible());
    EXPECT_TRUE(get<LocationFightElixirManager>().availableTimeToSpawn())
        << "a card's point leaves the countdown alone";
}

TEST_F(BattleHand, AMirrorsCaptionAsksWhatTheMirrorCosts) {
    begin();
    drop(UNIT, onCell({2.6, 20.6}));
    setElixir(3);
    drag(MIRROR, onCell({6.6, 20.6}));
    // The swordsman costs 3, so his mirror costs 3 + 1 = 4. The swordsman's own price would be
    // covered by three points and leave no row to show.
    EXPECT_EQ(caption().text("elixir/value").text(), "3/4");
    EXPECT_TRUE(caption()["elixir"].visible()) << "one point more than the card that it repeats";
}

TEST_F(BattleHand, AFullBarSoundsOnceEachTimeItFills) {
    begin();
    // The bar starts full, which gives the first sound; staying full adds none. The fall to nine
    // and the return to ten give the second.
    pass(1);
    EXPECT_EQ(played("sound_elexir_enough"), 1);
    setElixir(9);
    pass(0.1);
    setElixir(10);
    pass(1);
    EXPECT_EQ(played("sound_elexir_enough"), 2);
}

TEST_F(BattleHand, ASlotCountsTheShareOfTheNextPointThatHasGrownAndWhatTheDeckAllows) {
    begin({.elixir = 4,
           .deck = {card::GIANT_CRAB, card::FIRE_BALL, card::MIRROR, card::SWORDSMAN, card::CANNON, card::HARPOONERS,
                    card::BOMBER, card::FREEZE}});
    auto& regeneration = get<LocationFightElixirManager>();
    auto& driver = get<LocationUIDeckManager>();
    const auto enabled = [this] {
        std::vector<bool> slots;
        for (int slot = 0; slot < 3; ++slot)
            slots.push_back(cast<game::view::DeckItemView>(hand().card(slot)).active());
        return slots;
    };
    struct Case {
        int left;
        std::vector<bool> enabled;
        const char* why;
    };
    // The crab costs five and the bar holds four. With 1400 of 2800 left the share makes 4.5, too
    // little; with 0 left it makes 5.
    for (const auto& [left, expected, why] :
         {Case{1400, {false, true, false}, "half of the fifth point is not enough for the crab"},
          Case{0, {true, true, false}, "the fifth has grown, though the server has not granted it yet"}}) {
        regeneration.setup(2800, left);
        // A step of zero makes the driver work the slots out again without letting more elixir
        // grow.
        driver.advanceTime(0);
        EXPECT_EQ(enabled(), expected) << why << "; a mirror has nothing to repeat";
    }
    // The two ways to refresh count differently. This one sees 4 points against 5 and turns the
    // crab off, though its fifth point has fully grown; the next time step turns it on again.
    driver.update(card::GIANT_CRAB);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true, false})) << "a play's refresh counts whole points";
    driver.advanceTime(0);
    EXPECT_TRUE(enabled()[0]);
}

TEST_F(BattleHand, ACardThatTheTableLacksKeepsItsSlotWithoutAPicture) {
    constexpr int UNKNOWN = 999;
    begin({.deck = {UNKNOWN, card::FIRE_BALL, card::MIRROR, card::SWORDSMAN, card::CANNON, card::HARPOONERS,
                    card::BOMBER, card::FREEZE}});
    // Lets frames run over the unknown card, which must upset neither its own slot nor its
    // neighbour.
    pass(0.2);
    EXPECT_EQ(hand().card(0).cardId(), UNKNOWN);
    EXPECT_EQ(hand().card(1).cardId(), card::FIRE_BALL);
}

TEST_F(BattleHand, ARefusalUndoesJustWhatWasPaidAndPlaced) {
    begin();
    drop(MIRROR, onCell({9, 20}));
    EXPECT_TRUE(complains(Texts::MIRROR_NOT_AVAILABLE));

    setElixir(20);
    drop(UNIT, onCell({2.6, 20.6}));
    drop(MIRROR, onCell({6.6, 20.6}));
    drop(SPELL, onCell({9, 9}));
    // The mirror repeats the swordsman for 3 + 1, so the three plays cost 3, 4 and 4.
    EXPECT_EQ(elixir(), 20 - 3 - 4 - 4);
    ASSERT_EQ(ghosts().size(), 3u);
    EXPECT_EQ(ghosts()[1]->cardId(), card::SWORDSMAN);
    EXPECT_EQ(ghosts()[1]->level(), 7);
    EXPECT_EQ(ghosts()[1]->targetCard(), card::MIRROR);
    EXPECT_EQ(ghosts()[1]->targetRecord()->id, card::MIRROR) << "the played card's record, beside the shown one";

    // The refused play stands between two others. Its own 4 points come back and its ghost goes,
    // while the plays before and after it stay as they were.
    refuse(card::MIRROR);
    EXPECT_EQ(elixir(), 20 - 3 - 4);
    EXPECT_TRUE(deck().availableAt(MIRROR));
    ASSERT_EQ(ghosts().size(), 2u);
    EXPECT_EQ(ghosts()[1]->cardId(), card::FIRE_BALL);

    // The card that the mirror in the hand was about to repeat is refused.
    const Point board = onCell({12.6, 20.6});
    drag(MIRROR, board);
    auto& elixirs = get<LocationFightElixirManager>();
    int mirrorDuringRefund = 0;
    // Asks for the mirror's price in the middle of the refund. While the fireball is still the
    // last play in the log the answer is 5; with it gone, the mirror would go by the swordsman and
    // the answer would be 4.
    elixirs.addEventListener(ElixirEvent::ADD,
                             {this, [&] { mirrorDuringRefund = elixirs.getNeedElixirByCard(userId(), card::MIRROR); }});
    refuse(card::FIRE_BALL);
    EXPECT_EQ(mirrorDuringRefund, 4 + 1) << "the refund comes before the play leaves the log";
    player->moveTo(board.x + 1, board.y);
    player->lift(board.x + 1, board.y);
    // From 13 points the refund of 4 leads to 17, and the mirror, which now repeats the swordsman,
    // takes 4 again: 13.
    EXPECT_EQ(elixir(), 20 - 3 - 4);
    // Both ghosts show a swordsman. The play is matched by the card that was used, so the mirror's
    // ghost at 12.5, 20.5 has to remain.
    confirm(card::SWORDSMAN);
    ASSERT_EQ(ghosts().size(), 1u);
    EXPECT_THAT(ghosts()[0]->positionFloat(), isNear({12.5, 20.5}));
    confirm(card::MIRROR);
    EXPECT_THAT(ghosts(), IsEmpty());
}

TEST_F(BattleHand, ARefusalJustBeforeTheReleaseChangesWhatTheMirrorPutsDown) {
    begin();
    drop(UNIT, onCell({2.6, 20.6}));
    drop(SPELL, onCell({9, 9}));
    const Point board = onCell({12.6, 20.6});
    drag(MIRROR, board);
    ASSERT_EQ(ghosts().back()->cardId(), card::FIRE_BALL);
    refuse(card::FIRE_BALL);
    // No move comes between the refusal and this release, so the release itself must work out
    // again what the mirror repeats.
    player->lift(board.x, board.y);

    // The fireball's 4 came back before the mirror took its own 4: 10 - 3 - 4 + 4 - 4 = 3.
    EXPECT_EQ(elixir(), 10 - 3 - 4);
    EXPECT_EQ(hand().selectedIndex(), -1);
    ASSERT_EQ(ghosts().size(), 2u);
    EXPECT_EQ(ghosts()[1]->cardId(), card::SWORDSMAN) << "the card that the mirror now repeats";
    EXPECT_THAT(ghosts()[1]->positionFloat(), isNear({12.5, 20.5}));
    const std::vector<Value> plays = sent("useCard");
    ASSERT_EQ(plays.size(), 3u);
    // The command names the mirror, not the swordsman whose ghost is shown.
    EXPECT_EQ(plays[2]["cardId"], Value(card::MIRROR));
    EXPECT_EQ(plays[2]["coords"], Value::map({{"x", 1250}, {"y", 2050}}));
}

TEST_F(BattleHand, ASpectatorsHandTakesNoTouches) {
    begin({.watching = true});
    drop(UNIT, onCell({9.6, 20.6}));
    tap(onCell({9.6, 20.6}));
    EXPECT_THAT(ghosts(), IsEmpty());
    EXPECT_EQ(hand().selectedIndex(), -1);
    EXPECT_FALSE(complains(Texts::CARD_NOT_SELECT));
    EXPECT_THAT(sent("selectCard"), IsEmpty());
    EXPECT_THAT(sent("useCard"), IsEmpty());
}

/// A ghost stands still, and the unit that lands after it takes over its figure from the pool.
TEST_F(BattleHand, AUnitThatTakesOverItsGhostsFigureStandsAlive) {
    // Takes the first layer of objects that has any states. It throws when there is none, so a
    // missing figure fails the test instead of yielding a bad reference.
    const auto figure = [](const LocationObject& object) -> const LayerViewer& {
        for (const Ref<LayerViewer>& layer : object.animation().component()->layers())
            if (layer->layerName() == LocationLayer::OBJECTS && !layer->states().empty()) return *layer;
        throw std::invalid_argument("it has no figure");
    };
    begin();
    drop(UNIT, onCell({5, 20}));
    ASSERT_EQ(ghosts().size(), 1u);
    const LayerViewer& standing = figure(*ghosts()[0]);
    EXPECT_FALSE(standing.states()[0]->current()->isPlaying());
    confirm(card::SWORDSMAN);

    const LocationCard& landed = spawn(30, card::SWORDSMAN, userId(), {500, 2000});
    // Addresses are compared, not looks: the ghost's figure went back to the pool at the
    // confirmation, and the landed unit must have been given that very one.
    ASSERT_EQ(&figure(landed), &standing) << "the same figure, from the pool";
    EXPECT_EQ(standing.state(), "i8");
    const game::FrameClip& idle = *standing.states()[0]->current();
    EXPECT_TRUE(idle.isPlaying()) << "the ghost's stillness stays with the ghost";
    pass(0.5);
    EXPECT_EQ(idle.currentFrame(), 1) << "two frames at 2.5 a second";
}

TEST_F(BattleHand, GhostsCountTheirIdsDownAndSnapAsTheirKindMay) {
    begin();
    auto& build = get<LocationBuildManager>();
    const auto& grid = get<LocationGeodataManager>();
    const auto pixel = [&](Point position) { return location().converter().globalToPixel(position); };
    std::vector<bool> built;
    // Notes whether a BUILD event carried data, since the same event is also raised without any.
    build.addEventListener(LocationBuildingEvent::BUILD, {this, [&](const common::events::Event& event) {
                                                              built.push_back(!event.data().isNone());
                                                          }});

    LocationGhost* spell = build.build(card::FIRE_BALL, 99, pixel({9.3, 16.4}));
    ASSERT_TRUE(spell);
    EXPECT_EQ(spell->id(), 2147483548);
    EXPECT_THAT(spell->positionFloat(), isNear({8.5, 15.5})) << "on whole cells, and over the river too";
    EXPECT_THAT(build.build(card::FIRE_BALL, 0, pixel({18.2, 10.4}))->positionFloat(), isNear({17.5, 9.5}));
    LocationGhost* unit = build.build(card::SWORDSMAN, 0, pixel({9.3, 16.4}));
    // The third ghost made, hence two below the start. Ids run from the top down.
    EXPECT_EQ(unit->id(), LocationBuildManager::DEFAULT_ID - 2);
    // Both cards were aimed at the same point, yet the spell may lie over the river while the unit
    // is moved to a free place.
    EXPECT_TRUE(grid.available(unit->positionFloat(), 1)) << "a unit keeps out of the river";
    EXPECT_FALSE(build.build(999, 0, pixel({9, 20})));
    EXPECT_FALSE(build.build(card::MIRROR, 0, pixel({9, 20}))) << "a mirror with nothing to repeat shows nothing";
    build.spawn(card::CANNON);
    build.move(card::CANNON, pixel({2, 2}));
    EXPECT_EQ(ghosts().size(), 3u) << "a card without a ghost changes nothing";

    build.cancelLastBy(card::FIRE_BALL);
    build.cancelBy(-1);
    EXPECT_EQ(ghosts().size(), 2u);
    EXPECT_EQ(ghosts()[0].get(), spell) << "the newest of the card went";
    // The two builds that failed used up no id, and the cancelled ghost did not give its own back.
    // Clearing all ghosts with `cancel` starts the count afresh.
    EXPECT_EQ(build.build(card::CANNON, 0, pixel({9, 20}))->id(), LocationBuildManager::DEFAULT_ID - 3);
    build.cancel();
    EXPECT_THAT(ghosts(), IsEmpty());
    EXPECT_EQ(build.build(card::CANNON, 0, pixel({9, 20}))->id(), LocationBuildManager::DEFAULT_ID);
    // The failed builds raised no event. The one `false` comes from `cancel`, which raises BUILD
    // without data between the two cannons.
    EXPECT_THAT(built, ElementsAre(true, true, true, true, false, true));
}

TEST_F(BattleHand, WhereNothingFitsANewGhostStandsUnderTheFingerAndAnOldOneStaysPut) {
    begin();
    auto& build = get<LocationBuildManager>();
    auto& grid = get<LocationGeodataManager>();
    const auto pixel = [&](Point position) { return location().converter().globalToPixel(position); };
    const LocationGhost* placed = build.build(card::SWORDSMAN, 0, pixel({9.3, 20.7}));
    ASSERT_TRUE(placed);
    // Marks each cell of the field as occupied, so the search for a free place has to fail.
    get<LocationBounds>().forEachCell([&](int x, int y) { grid.map(centreOfCell(x, y), 1, 1, *placed); });

    build.move(card::SWORDSMAN, pixel({3.3, 22.7}));
    EXPECT_THAT(placed->positionFloat(), isNear({8.5, 20.5}));
    const LocationGhost* cannon = build.build(card::CANNON, 0, pixel({3.3, 22.7}));
    ASSERT_TRUE(cannon);
    // With no free cell the new ghost takes the exact point under the finger, without snapping.
    EXPECT_THAT(cannon->positionFloat(), isNear({3.3, 22.7}, 1e-9));
}

TEST_F(BattleHand, TheLogPricesAMirrorByWhatItRepeatsAndCanBeTakenBack) {
    begin();
    setElixir(20);
    auto& elixirs = get<LocationFightElixirManager>();
    auto& decks = get<LocationDeckManager>();
    DeckUseCards& log = *decks.getUseCards(userId());
    const int ownPrice = player->get<game::CardRecordMap>().getById(card::MIRROR)->deployCost;
    EXPECT_EQ(elixirs.getNeedElixirByCard(userId(), card::MIRROR), ownPrice);
    drop(UNIT, onCell({2.6, 20.6}));
    drop(MIRROR, onCell({6.6, 20.6}));
    // The last play is itself a mirror. Its price goes by the swordsman it showed, so mirrors in a
    // row don't grow dearer.
    EXPECT_EQ(elixirs.getNeedElixirByCard(userId(), card::MIRROR), 4) << "the swordsman's 3, and one";
    elixirs.addElixirByCard(userId(), card::MIRROR);
    EXPECT_EQ(elixir(), 20 - 3 - 4 + 4);
    elixirs.removeElixirByCard(userId(), card::SWORDSMAN);
    EXPECT_EQ(elixir(), 20 - 3 - 4 + 4 - 3);
    EXPECT_EQ(elixirs.getElixir(ENEMY + 1), 0);

    // Each call settles the oldest open play that shows this card and returns the card that was
    // used for it: first the swordsman, then the mirror. A settled play isn't found twice.
    EXPECT_EQ(log.spawnCard(card::SWORDSMAN), card::SWORDSMAN);
    EXPECT_EQ(log.spawnCard(card::SWORDSMAN), card::MIRROR);
    EXPECT_EQ(log.spawnCard(card::SWORDSMAN), DeckUseCards::NONE);
    drop(SPELL, onCell({9, 9}));
    ASSERT_EQ(log.plays().size(), 3u);
    EXPECT_FALSE(deck().availableAt(SPELL));
    // Withdraws what is still open: the fireball leaves the log, while the two plays settled above
    // stay. The slots become available again and the ghosts go.
    decks.cancel();
    EXPECT_EQ(log.plays().size(), 2u);
    EXPECT_TRUE(deck().availableAt(UNIT) && deck().availableAt(SPELL));
    EXPECT_THAT(ghosts(), IsEmpty());

    const int before = elixir();
    refuse(card::MIRROR);
    EXPECT_EQ(elixir(), before) << "a refusal of a play that the server has confirmed gives nothing back";
    EXPECT_EQ(log.plays().size(), 2u);
    // The mirror's play showed a swordsman too, but the search goes by the card used, so it is the
    // one that stays.
    log.cancelBy(card::SWORDSMAN);
    ASSERT_EQ(log.plays().size(), 1u);
    EXPECT_EQ(log.plays()[0].useCard, card::MIRROR) << "the newest play of the card goes, confirmed or not";
}

TEST_F(BattleHand, AReplaysHandsKeepTheirLags) {
    for (const int type : {FightType::BATTLE, FightType::REPLAY}) {
        SCOPED_TRACE(type);
        load({.type = type});
        queue(0, formatString("{'actionType':'cardUsed', 'ownerId':{0}, 'cardId':{1}}", ENEMY, card::SWORDSMAN));
        queue(9, formatString("{'actionType':'giveElixir', 'ownerId':{0}}", ENEMY));
        frame(1.05);
        const DeckQueue& hand = *get<LocationDeckManager>().getDeck(ENEMY);
        EXPECT_DOUBLE_EQ(hand.lag(), 2) << "the played card's successor waits";
        frame(0.5);
        // In a battle the half second is taken off the wait, 2 - 0.5 = 1.5. In a replay time alone
        // doesn't shorten it.
        EXPECT_DOUBLE_EQ(hand.lag(), type == FightType::REPLAY ? 2 : 1.5);
    }
}

TEST_F(BattleHand, TheGhostKeepsOutOfTheZonesOfStandingTowers) {
    begin({.side = 1, .deck = {card::SWORDSMAN, card::HARPOONERS}});
    // Reads where the ghost came to stand, then calls the drag off, so one card can try many
    // cells. The point of the lift doesn't matter by then.
    const auto landing = [&](Point cell) {
        drag(UNIT, onCell(cell));
        const Point position = ghosts().at(0)->positionFloat();
        player->pressKey(host::key::ESCAPE);
        player->lift(0, 0);
        return position;
    };
    // The cell lies in the zone of the enemy's right tower, so the ghost is pushed back along its
    // column to the user's bank.
    EXPECT_THAT(landing({14.6, 12.6}), isNear({14.5, 17.5}));
    EXPECT_THAT(landing({3.6, 25.6}), isNear({3.5, 23.5})) << "the user's own tower";
    setHp(ENEMY_RIGHT, 0);
    setHp(OWN_LEFT, 0);
    // Gives the battle time to take the fallen towers away; their zones are checked after that.
    pass(1.5);
    EXPECT_THAT(landing({14.6, 12.6}), isNear({14.5, 12.5}));
    // The left tower still stands, so its column stays closed although the right one has opened.
    EXPECT_THAT(landing({3.6, 13.6}), isNear({3.5, 17.5}));
    EXPECT_THAT(landing({3.6, 25.6}), isNear({3.5, 25.5}));
    EXPECT_FALSE(hand().card(2).display().visible()) << "a short deck leaves slots empty";

    drag(1, onCell({9.6, 20.6}));
    const auto& figures = ghosts().at(0)->linkedLocationObjects();
    ASSERT_EQ(figures.size(), 2u);
    const Point offset = ghosts()[0]->cardInfo().deployTemplate[0];
    // The template holds hundredths of a cell. From side 1 the formation is turned round, so the
    // offset is subtracted.
    EXPECT_THAT(figures[0]->positionFloat(), isNear(Point{9.5, 20.5} - offset * 0.01));
}

TEST_F(BattleHand, TheRedAreaFollowsTheEnemysTowers) {
    begin();
    const auto& zones = get<LocationTowerGeodataManager>();
    auto& overlay = const_cast<stage::Shape&>(zones.overlay());
    // The test asks the shape itself which points it covers, and it has to be touchable for
    // `hitTest` to answer.
    overlay.setTouchable(true);
    const auto forbidden = [&](Point cell) {
        return overlay.hitTest(location().converter().globalToPixel(cell)) != nullptr;
    };
    // One cell and whether it is forbidden in each of three stages: all towers standing, the right
    // one fallen, both side towers fallen.
    struct Area {
        Point cell;
        bool allStand, rightFallen, sidesFallen;
    };
    const Area areas[] = {
        {{3, 12.5}, true, true, false},    {{14, 12.5}, true, false, false}, {{8.5, 16.5}, true, true, false},
        {{9.5, 16.5}, true, false, false}, {{14, 10.5}, true, true, true},   {{3, 10.5}, true, true, true},
        {{9, 0.5}, true, true, true},      {{3, 0.5}, false, false, false},  {{9, 17.5}, false, false, false}};
    // The pointer to member chooses the stage, so one table serves all three. The cells at 8.5 and
    // 9.5 show that the river row is split between the towers: only the right half opens when the
    // right tower falls.
    const auto expectAreas = [&](bool Area::*standing) {
        for (const Area& area : areas)
            EXPECT_EQ(forbidden(area.cell), area.*standing) << area.cell.x << "," << area.cell.y;
    };
    EXPECT_TRUE(zones.kingTower() && zones.leftTower() && zones.rightTower());
    expectAreas(&Area::allStand);
    setHp(ENEMY_RIGHT, 0);
    pass(1.5);
    EXPECT_TRUE(zones.kingTower() && zones.leftTower() && !zones.rightTower());
    expectAreas(&Area::rightFallen);
    setHp(ENEMY_LEFT, 0);
    pass(1.5);
    EXPECT_FALSE(zones.leftTower());
    expectAreas(&Area::sidesFallen);

    const auto& grid = get<LocationGeodataManager>();
    const auto& table = player->get<game::csv::MapTowerCsvMap>();
    // Counts the cells that the table gives to the king's zone and where something one cell wide
    // may stand: none while he lives, some after his fall.
    const auto freeOfTheKing = [&] {
        int free = 0;
        get<LocationBounds>().forEachCell([&](int x, int y) {
            free += table.getBy(x, y) == game::csv::MapTowerCsvMap::KING && grid.available(centreOfCell(x, y), 1);
        });
        return free;
    };
    EXPECT_EQ(freeOfTheKing(), 0);
    setHp(ENEMY_KING, 0);
    pass(1.5);
    EXPECT_FALSE(zones.kingTower());
    EXPECT_GT(freeOfTheKing(), 0);
    EXPECT_TRUE(overlay.localBounds().isEmpty()) << "nothing is drawn once the king has fallen";
}

TEST_F(BattleHand, AGhostShowsWhatTheCardPutsDownStandingStillInTheBottomSidesLook) {
    constexpr int ROGUES = 8;
    // The look must begin with "b_" whichever side the user plays, and every clip must stand at
    // its first frame.
    const auto standsStill = [](const LocationObject& figure) {
        const game::locations::Animation& look = figure.animation();
        ASSERT_TRUE(look.component());
        EXPECT_EQ(look.component()->source(), "b_" + cast<LocationCard>(figure).cardInfo().source);
        EXPECT_EQ(look.alpha(), 0.5);
        EXPECT_EQ(look.state(), "i8");
        for (const Ref<LayerViewer>& layer : look.component()->layers())
            for (const StateImageClip* clip : layer->states())
                EXPECT_TRUE(clip->current() && clip->current()->currentFrame() == 0 && !clip->current()->isPlaying());
    };
    for (const int side : {0, 1}) {
        SCOPED_TRACE(side);
        begin({.side = side, .deck = {ROGUES, card::CANNON, card::FIRE_BALL, card::MIRROR}});
        drag(UNIT, onCell({9.6, 20.6}));
        // Time has to run before the check: a figure that was wrongly playing would leave its
        // first frame.
        pass(0.3);
        const LocationGhost& parent = *ghosts().at(0);
        EXPECT_FALSE(parent.animation().component()) << "the figures are its children's";
        EXPECT_EQ(parent.getComponent<CollisionRadiusComponent>()->radius(), 0);
        const auto& figures = parent.linkedLocationObjects();
        ASSERT_EQ(figures.size(), 3u);
        const auto offsetOf = [&](std::size_t index) {
            // An offset of 50 in the template means 0.5 cells, or -0.5 when the user plays side 1.
            return parent.cardInfo().deployTemplate.at(index) * (side == 1 ? -0.01 : 0.01);
        };
        for (std::size_t index = 0; index < figures.size(); ++index) {
            EXPECT_THAT(figures[index]->positionFloat(), isNear(parent.positionFloat() + offsetOf(index)));
            EXPECT_EQ(figures[index]->id(), 0);
            standsStill(*figures[index]);
        }
        const Point before = parent.positionFloat();
        player->moveTo(onCell({5.6, 21.6}).x, onCell({5.6, 21.6}).y);
        // Without a real change of place the next loop would prove nothing about the figures
        // following their parent.
        ASSERT_NE(parent.positionFloat(), before);
        for (std::size_t index = 0; index < figures.size(); ++index)
            EXPECT_THAT(figures[index]->positionFloat(), isNear(parent.positionFloat() + offsetOf(index)));
        player->pressKey(host::key::ESCAPE);
        player->lift(0, 0);

        drag(BUILDING, onCell({9.6, 20.6}));
        const LocationGhost& building = *ghosts().at(0);
        standsStill(building);
        EXPECT_TRUE(building.getComponent<AttackRadiusComponent>());
        expectDisc(layers().bottom(), building, building.cardInfo().attackRange);
        ASSERT_TRUE(building.getComponent<GeodataComponent>());
        // The reference keeps the square alive after the ghost is gone, so its missing parent can
        // still be checked below.
        const Ref<stage::DisplayObject> square = layers().bottom().children().back();
        EXPECT_THAT(square->bounds().center(), isNear(building.positionPixel(), 1e-3));
        EXPECT_NEAR(square->bounds().width, building.size() * 970 / 18.0, 1e-3) << "size x size cells";
        EXPECT_NEAR(square->bounds().height, building.size() * 43.75, 1e-3);
        player->pressKey(host::key::ESCAPE);
        player->lift(0, 0);
        EXPECT_FALSE(square->parent()) << "the square goes with the ghost";

        drag(SPELL, onCell({9.6, 9.6}));
        const LocationGhost& spell = *ghosts().at(0);
        EXPECT_FALSE(spell.animation().component());
        EXPECT_THAT(spell.linkedLocationObjects(), IsEmpty());
        EXPECT_TRUE(spell.getComponent<EffectRadiusComponent>());
        EXPECT_FALSE(spell.getComponent<GeodataComponent>());
        expectDisc(layers().bottom(), spell, spell.cardInfo().effectRadius);
        const Point placed = spell.positionPixel();
        player->moveTo(onCell({5.6, 12.6}).x, onCell({5.6, 12.6}).y);
        ASSERT_NE(spell.positionPixel(), placed);
        // The disc is searched for around the new position, so this passes if it moved along with
        // the spell.
        expectDisc(layers().bottom(), spell, spell.cardInfo().effectRadius);
        player->pressKey(host::key::ESCAPE);
        player->lift(0, 0);
        // The second round begins a battle of its own, so this one is ended first.
        model().dispose();
    }
}

}
}
