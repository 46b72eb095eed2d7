/*
 * Checks the chest managers against a clock that pass() moves on: the four slots, the boxes shown
 * after opening, and the free and crown chests that fill up with time. State arrives through
 * receive() or update(), and the tests then compare what was sent, which events were raised and
 * what was put on screen. Those records build up until they are taken or forgotten, so the order
 * of these calls matters.
 */
#include "game/data/GameData.h"
#include "game/managers/cards/CardLevelManagerBehaviour.h"
#include "game/managers/chests/ChestBoxManager.h"
#include "game/managers/chests/TimedChestManagers.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/records/ShopRecords.h"

using namespace game;

namespace {

struct Chests : tests::GameData {
    /// Two long chests, one that is open already and one that takes no time.
    void fillSlots(int gems, int openingPosition = -1, int seconds = 0) {
        // The gems are set first and the slots filled after; chestId1 to chestId4 become positions
        // 0 to 3. An openingPosition of -1 means that no chest is opening.
        get<ItemManager>().setItemValue(ItemType::GEM, gems);
        receive("chests", R"({"chestId1":{"id":1},"chestId2":{"id":1},"chestId3":{"id":1,"opened":true},
                              "chestId4":{"id":2},"openingPosition":)" +
                              std::to_string(openingPosition) + R"(,"timeForOpeningChest":)" + std::to_string(seconds) +
                              "}");
        // Drops what the filling itself set off, so that a test sees only the results of its own
        // steps.
        forget();
    }

    ChestBoxManager& slots() { return get<ChestBoxManager>(); }
    /// As the slot views read it.
    std::string state(int position) {
        const Ref<ChestBoxItem> chest = slots().getChest(position);
        // An empty slot still yields a chest object; it is told by an id that has no record.
        // "opening" is asked before "opened", so the slot being timed reports that first.
        if (!get<ChestRecordMap>().getById(chest->id)) return "empty";
        if (slots().openingPosition() == position) return "opening";
        return chest->opened ? "opened" : "locked";
    }
    std::string_view screen() { return get<ScreenManager>().activeScreenID(); }
};

TEST_F(Chests, ALockedChestOpensWhenItsTimeHasPassed) {
    EXPECT_TRUE(slots().hasEmpty());
    EXPECT_FALSE(slots().initialized());
    fillSlots(0);
    EXPECT_FALSE(slots().hasEmpty());
    slots().openChest(3);
    EXPECT_EQ(state(3), "opened");
    slots().openChest(1);
    EXPECT_EQ(takeSent(), R"(startOpen{"position":3} startOpen{"position":1})");
    forget();

    // Chest 1 takes 10800 seconds, so half a second is left. The change is announced once, on
    // reaching zero, and the further second adds no event.
    pass(10799.5);
    EXPECT_EQ(state(1), "opening");
    EXPECT_EQ(slots().remainingTime(), 0.5);
    EXPECT_EQ(takeEvents(), "");
    pass(0.5);
    pass(1);
    EXPECT_EQ(state(1), "opened");
    EXPECT_FALSE(slots().hasOpeningChest());
    EXPECT_EQ(takeEvents(), "slots.change");
}

TEST_F(Chests, CollectingCostsTheGemsOfTheTimeThatIsLeft) {
    // Slot 0 is opening, with 400 seconds to go.
    const struct {
        // The prices fit one gem plus one for each full 400 seconds left: 400 gives 2, 399.5 gives
        // 1, and an untouched chest of 10800 gives 27 + 1 = 28. A finished chest is free.
        int position;
        double wait;
        int price;
    } cases[] = {{0, 0, 2}, {0, 0.5, 1}, {0, 400, 0}, {1, 0, 28}, {2, 0, 0}};
    for (const auto& [position, wait, price] : cases) {
        SCOPED_TRACE(price);
        fillSlots(28, 0, 400);
        pass(wait);
        slots().openChest(position);
        EXPECT_EQ(takeSent(), R"(openChest{"position":)" + std::to_string(position) + "}");
        EXPECT_EQ(get<ItemManager>().gems(), 28 - price);
        EXPECT_EQ(state(position), "empty");
        EXPECT_EQ(slots().hasOpeningChest(), position != 0);
    }

    // One gem short of 28: nothing is sent, and the window for buying more opens instead.
    fillSlots(27, 0, 400);
    slots().openChest(1);
    EXPECT_EQ(takeSent() + takeEvents(), "");
    EXPECT_TRUE(get<WindowsManager>().isOpen(WindowId::BUY_ITEM));
}

TEST_F(Chests, APositionThatIsNoSlotMeansThatNoneIsOpening) {
    // One past the last slot, and one below the -1 that stands for none.
    for (const int position : {4, -2}) {
        fillSlots(0, position, 5);
        EXPECT_FALSE(slots().hasOpeningChest());
        pass(5);
        EXPECT_EQ(takeEvents(), "");
        EXPECT_THROW(slots().getChest(position), RangeError);
    }
}

TEST_F(Chests, NewCardsAreShownFirstAndALaterBoxTakesThePlaceOfOneThatWaits) {
    receive("chestBox", R"({"id":1,"cards":[{"id":4,"count":1},{"id":5,"count":3}]})");
    receive("offerBox", R"({"id":2})");
    player->play(1);
    EXPECT_EQ(takeShown(), "card 4 card 5");

    get<CardLevelManagerBehaviour>().complete();
    // Box 1 was waiting behind its cards when box 2 came, so it is never shown.
    EXPECT_EQ(takeShown(), "box 2");
    EXPECT_EQ(screen(), ScreenId::CHEST);
    receive("chestBox", R"({"id":3})");
    EXPECT_EQ(takeShown(), "box 3") << "nothing is pending, so it is shown at once";
    get<ScreenManager>().showScreen(ScreenId::MAIN);
    player->play(1);
    EXPECT_EQ(takeShown(), "");
    EXPECT_EQ(screen(), ScreenId::MAIN);
}

TEST_F(Chests, ABoxIsStillShownWhenTheCardsBeforeItWereCutShort) {
    receive("chestBox", R"({"id":1,"cards":[{"id":4,"count":1}]})");
    get<ScreenManager>().showScreen(ScreenId::MAIN);
    player->step();
    EXPECT_EQ(takeShown(), "card 4 box 1");

    get<CardLevelManagerBehaviour>().complete();
    EXPECT_EQ(screen(), ScreenId::MAIN);
}

TEST_F(Chests, TheFreeChestsChargesFillOneAfterTheOther) {
    FreeChestManager& chest = get<FreeChestManager>();
    EXPECT_FALSE(chest.available());
    EXPECT_TRUE(std::isnan(chest.getTime(0)) && std::isnan(chest.getTime(1)) && std::isnan(chest.remainingTime()))
        << "no word from the server yet";
    receive("chests", R"({"timeForFreeChest":20000,"openingPosition":-1})");
    // A charge takes 14400 seconds and the second index fills first: of the 20000, 5600 belong to
    // it and the full 14400 to the other.
    EXPECT_THAT(std::pair(chest.getTime(0), chest.getTime(1)), FieldsAre(14400, 5600));
    forget();

    for (const auto& [seconds, ready, events] :
         {std::tuple{5599, 0, ""}, {1, 1, "free.change"}, {14399, 1, ""}, {1, 2, "free.change"}, {99999, 2, ""}}) {
        pass(seconds);
        EXPECT_EQ(chest.availableCount(), ready);
        EXPECT_EQ(takeEvents(), events);
    }

    chest.openChest();
    EXPECT_EQ(chest.availableCount(), 1);
    // Opening from two full charges starts one wait of 14400. After 9400 of it 5000 are left, and
    // the second opening adds another 14400, making 19400.
    pass(9400);
    chest.openChest();
    EXPECT_THAT(std::pair(chest.remainingTime(), chest.getTime(1)), FieldsAre(19400, 5000));
    EXPECT_EQ(takeSent(), "openFreeChest openFreeChest");
}

TEST_F(Chests, TheCrownChestTakesAChargeAndTenCrowns) {
    CrownChestManager& chest = get<CrownChestManager>();
    EXPECT_EQ(chest.availableCount(), 2);
    chest.update(9, 0);
    EXPECT_FALSE(chest.available());
    // A charge takes 86400 seconds, so with one second more than that neither is full, although
    // the ten crowns are there.
    chest.update(10, 86401);
    EXPECT_FALSE(chest.available());
    EXPECT_THAT(std::pair(chest.getAvailableTime(0), chest.getAvailableTime(1)), FieldsAre(false, false));
    pass(1);
    EXPECT_TRUE(chest.available());
    EXPECT_THAT(std::pair(chest.getAvailableTime(0), chest.getAvailableTime(1)), FieldsAre(false, true));

    chest.openChest();
    EXPECT_EQ(takeSent(), "openFreeVantorChest");
    // Opening uses up the ten crowns and adds a charge's time to the 86400 still running, which
    // gives 172800.
    EXPECT_THAT(std::tuple(chest.current(), chest.remainingTime(), chest.availableCount()), FieldsAre(0, 172800, 0));
}

}
