/*
 * Plays the chests of the home screen as a player would: the slots, the free chest and the crown
 * chest. A test sets up the account with giveChests or edit, taps elements by their path, then
 * compares the drawn text, the requests the server got and the sounds. Time is moved in two ways:
 * skip jumps the waits of chests by seconds, while play and step run the animations. A bare call
 * of heard sets aside what sounded before, so that the check after the next action speaks for that
 * action alone.
 */
#include "game/Sounds.h"
#include "game/Texts.h"
#include "game/csv/CSVMaps.h"
#include "game/home/HomeJourney.h"
#include "game/managers/chests/ChestBoxManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/localization/LocalizationManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/records/ShopRecords.h"
#include "game/view/ViewContext.h"
#include "game/view/kit/Elements.h"
#include "game/view/kit/ViewKit.h"
#include "stage/animation/Juggler.h"
#include "stage/particles/ImageParticles.h"
#include "stage/text/TextLabel.h"

namespace tests {
namespace {

// Opening a chest passes through card screens and a contents screen before home returns. The
// helpers split that path, so that a test can stop at the contents or go the whole way.
class HomeChests : public HomeJourney {
protected:
    // Fits a slot whose tap brings up the window. A ready chest is opened by the tap itself and an
    // empty slot has no window, so tests tap those directly.
    void openSlot(Player::Path slot) {
        player.tap(slot);
        player.waitForWindow(WindowId::CHEST_BOX);
    }

    /// Taps through the new cards of the chest that was just opened, up to what it gave.
    void reachContents() {
        // The main screen has to be gone first. Right after the tap it is still up and no card is
        // shown, so the loop would end at once and miss the cards that come later.
        const ScreenManager& screens = player.get<ScreenManager>();
        player.waitFor("the rewards", [&] { return !screens.anyScreen(ScreenId::MAIN); });
        // A chest may bring no new card, and then the loop does not run.
        while (screens.anyScreen(ScreenId::OPEN_CARD))
            player.tap("openCard/icon");
        player.waitForScreen(ScreenId::CHEST);
    }

    /// Taps through the new cards and the contents of the chest that was just opened.
    void leaveRewards() {
        reachContents();
        player.tap("chest/closeButton");
        player.waitForScreen(ScreenId::MAIN);
    }

    uint32_t priceColor() { return cast<TextLabel>(player.element("buyButton/title")).color(); }
    // This is the client's own count, so a check of it also shows that the result of a purchase
    // has arrived there.
    int gems() const { return player.get<ItemManager>().gems(); }
};

TEST_F(HomeChests, AChestIsUnlockedWaitedForAndCollected) {
    giveChests({BRASS, TIN, CORAL}, 1);
    heard(Sounds::SOUND_SELECT_ITEM);
    // Three chests fill slots 0 to 2, so slot3 is empty: it answers with the plain select sound
    // and no window.
    player.tap("slot3");
    EXPECT_TRUE(heard(Sounds::SOUND_SELECT_ITEM));
    EXPECT_FALSE(player.isOpen(WindowId::CHEST_BOX));

    openSlot("slot1");
    EXPECT_TRUE(heard("sound_chest_select")) << "the sound of the chest's kind";
    EXPECT_THAT(player.text("chestBox"), HasSubstr("Tin Chest | Arena 1 | Gold"));
    // Nothing is being unlocked yet, so the window offers no gem price, and a plain chest lists
    // neither rare nor epic cards.
    EXPECT_FALSE(player.find("buyButton") || player.find("chestBox/rare") || player.find("chestBox/epic"));
    EXPECT_EQ(player.text("minimum"), "");
    look(player, "plain-chest");
    heard(Sounds::SOUND_START_TIMER);
    player.tap("unlockButton");
    EXPECT_TRUE(heard(Sounds::SOUND_START_TIMER));
    // Positions count from 0, as the slot names do.
    EXPECT_EQ(lastRequest("startOpen"), R"({"position":1})");
    EXPECT_FALSE(player.isOpen(WindowId::CHEST_BOX));
    // The last number is the price in gems of opening it now. GemsOpenAChestAtOnceOrAreAskedFor
    // pays the same 3 for this kind.
    EXPECT_EQ(player.text("slot1"), "14m 59s | Tin Chest | 3");
    // Each look's sparkles run only while it shows.
    const Juggler& clock = player.get<ViewContext>().getObject<ViewKit>()->juggler();
    // A Ref is kept, and not the path, because the element is looked for in the juggler after the
    // slot has changed its look.
    const auto sparkles = [&](Player::Path look) {
        return Ref<IAnimatable>(&cast<stage::particles::ImageParticles>(player.element(look)));
    };
    const Ref<IAnimatable> unlocking = sparkles("slot1/open/particle");
    EXPECT_TRUE(clock.contains(unlocking));
    // 14m 59s is 899 seconds; 899 - 500 = 399, which is 6m 39s. The price falls with the time
    // left, from 3 to 1.
    skip(500);
    EXPECT_EQ(player.text("slot1"), "06m 39s | Tin Chest | 1");
    // 399 seconds were left, so 400 more end the wait, and the slot changes without a tap.
    skip(400);
    EXPECT_EQ(player.text("slot1"), "Open!");
    const Ref<IAnimatable> unlocked = sparkles("slot1/opened/particle");
    EXPECT_TRUE(clock.contains(unlocked));
    EXPECT_FALSE(clock.contains(unlocking));
    // With its sparkles, the ready chest's title bobs: 15 units down over a second, and back.
    const DisplayObject& title = player.element("slot1/opened/titleContainer");
    EXPECT_TRUE(clock.containsTweens(title));
    const double rest = title.y();
    // Half a second is still on the way down, so the title must be below its rest and no more than
    // 15 units from it.
    player.play(0.5);
    EXPECT_GT(title.y(), rest);
    EXPECT_LE(title.y(), rest + 15);
    auto& language = player.get<LocalizationManager>();
    // No frame is played between the change of language and the checks: the slots must be
    // rewritten by the change itself.
    language.setLanguage("ru");
    EXPECT_EQ(player.text("slot1"), language.localize(game::Texts::CHEST_OPEN));
    EXPECT_THAT(player.text("slot3"), HasSubstr(language.localize(game::Texts::CHEST_PLACE)));
    EXPECT_EQ(player.text("slot0/closed/time"),
              player.get<TimerManager>().formatWith(
                  player.get<ChestRecordMap>().getById(player.get<ChestBoxManager>().getChest(0)->id)->time))
        << "the letters of a locked chest's time are the language's too";
    // The texts below are compared in English.
    language.setLanguage("en");

    openSlot("slot2");
    EXPECT_TRUE(heard("sound_chest_select_rich"));
    EXPECT_EQ(player.text("minimum"), player.get<LocalizationManager>().localize(game::Texts::CONTAINS));
    EXPECT_TRUE(player.find("chestBox/rare"));
    EXPECT_THAT(player.text("chestBox/rare/count"), testing::StartsWith("x "));
    look(player, "locked-chest");
    // The chest in slot1 is ready but not yet collected. It no longer counts as being unlocked, so
    // slot2 may start.
    player.tap("unlockButton");
    edit([](server::Account& account) { account.crowns = 7; });
    look(player, "battle");

    // A ready chest skips the window: the tap on its slot sends the request.
    player.tap("slot1");
    EXPECT_EQ(lastRequest("openChest"), R"({"position":1})");
    leaveRewards();
    EXPECT_EQ(player.text("slot1"), "Chest slot");
    // The emptied slot must take its animations off the clock too, or they would run on for a look
    // that is no longer shown.
    EXPECT_FALSE(clock.contains(unlocked));
    EXPECT_FALSE(clock.containsTweens(title));
}

// What the window offers depends on the state of the other slots, so the test changes those while
// it is open. Tin lies in slot0 and brass, whose whole wait costs 19 gems, in slot1.
TEST_F(HomeChests, TheWindowFollowsTheSlotsAndOnlyItsPriceFollowsTheClock) {
    giveChests({TIN, BRASS, CORAL});
    // Another device of the player's starts unlocking the first chest: the window that offered to unlock the second
    // now asks for gems, and its button can no longer spend them unasked.
    openSlot("slot1");
    EXPECT_TRUE(player.find("unlockButton"));
    const server::World& world = server().world();
    edit([&world](server::Account& account) {
        server::ChestSlot& first = account.chests.at(0);
        // The rules give a chest's time in seconds, while readyAt is in the unit of world.now,
        // hence the factor.
        first.readyAt = world.now + world.rules.chest(first.chestId).time * server::SECOND;
    });
    EXPECT_FALSE(player.find("unlockButton") || player.find("unlockTime"));
    EXPECT_TRUE(player.find("unlockAnotherTitle"));
    EXPECT_EQ(player.text("buyButton"), "19");
    player.pressBack();
    // The next taps aim at the slots, so going on with the window still open would make the later
    // failures meaningless.
    ASSERT_FALSE(player.isOpen(WindowId::CHEST_BOX));

    // While another is unlocking, the price is that of the whole wait, and its colour that of the gems at opening.
    for (const auto& [gemsHeld, colour] :
         {std::pair{18, Elements::UNAFFORDABLE_COLOR}, std::pair{19, Elements::AFFORDABLE_COLOR}}) {
        // The capture gives the structured binding a name of its own, since before C++20 a lambda
        // cannot capture one directly.
        edit([gemsHeld = gemsHeld](server::Account& account) { account.gems = gemsHeld; });
        openSlot("slot1");
        EXPECT_EQ(player.text("buyButton"), "19");
        EXPECT_EQ(priceColor(), colour);
        EXPECT_TRUE(player.find("unlockAnotherTitle"));
        EXPECT_FALSE(player.find("unlockButton") || player.find("unlockTime"));
        // The colour was chosen when the window opened. In the first round 40 gems would pay the
        // 19, and the price still keeps the colour for 18.
        edit([](server::Account& account) { account.gems = 40; });
        EXPECT_EQ(priceColor(), colour);
        player.pressBack();
        ASSERT_FALSE(player.isOpen(WindowId::CHEST_BOX));
    }
    // With exactly 19 gems held, the later checks of 19 show that neither the unlocking nor the
    // opening took one.
    edit([](server::Account& account) { account.gems = 19; });
    openSlot("slot1");
    look(player, "waiting-chest");

    // The other slot is done, and the window offers to start unlocking this one instead of gems.
    skip(900);
    EXPECT_FALSE(player.find("buyButton") || player.find("unlockAnotherTitle"));
    player.tap("unlockButton");
    EXPECT_EQ(lastRequest("startOpen"), R"({"position":1})");
    EXPECT_EQ(gems(), 19);

    openSlot("slot1");
    look(player, "unlocking-chest");
    const std::string shownTime = player.text("unlockTime");
    EXPECT_FALSE(player.find("unlockAnotherTitle"));
    // Most of the wait is over, so the price has come down from 19 to 1, while the time is still
    // the one written at opening.
    skip(7000);
    EXPECT_EQ(player.text("unlockTime"), shownTime) << "only the price follows the clock";
    EXPECT_EQ(player.text("buyButton"), "1");
    skip(200);
    EXPECT_EQ(player.text("buyButton"), "1") << "the price keeps its last value once the chest is unlocked";
    // The label still reads 1, but the chest is ready by now: the request goes out and the gems
    // stay as they were.
    player.tap("buyButton");
    EXPECT_EQ(lastRequest("openChest"), R"({"position":1})");
    EXPECT_EQ(gems(), 19) << "an unlocked chest costs nothing";
    leaveRewards();
}

TEST_F(HomeChests, TheWindowClosesWhenItsChestIsGone) {
    giveChests({TIN, CORAL});
    // A kind of chest that has no sound of its own opens its window all the same.
    player.get<ChestSoundCsvMap>().parse("chestType;select;open\nint;String;String\n5;sound_chest_select_rich;x\n");
    heard(Sounds::SOUND_SELECT_ITEM);
    // The new table has a row for kind 5 alone. The tin chest finds none and falls back to the
    // plain select sound, while the coral one below still has its own.
    openSlot("slot0");
    EXPECT_FALSE(heard("sound_chest_select"));
    EXPECT_TRUE(heard(Sounds::SOUND_SELECT_ITEM));
    player.tap("unlockButton");
    openSlot("slot1");
    EXPECT_TRUE(heard("sound_chest_select_rich"));
    // Another device of the player's has bought it.
    edit([](server::Account& account) { account.chests.at(1) = {}; });
    // The window closes on the change of the slot, without a tap from this player.
    EXPECT_FALSE(player.isOpen(WindowId::CHEST_BOX));
    EXPECT_EQ(player.text("slot1"), "Chest slot");
}

TEST_F(HomeChests, TheRewardScreenOpensAChestWithTheSoundOfItsKindOrThePlainOne) {
    giveChests({TIN, CORAL});
    edit([](server::Account& account) { account.gems = 100; });
    player.get<ChestSoundCsvMap>().parse(
        "chestType;select;open\nint;String;String\n5;sound_chest_select_rich;sound_open_chest_rich\n");
    // The pair shows that one of the two sounds played and the other did not. It is read at the
    // contents, when the chest has been opened on the reward screen.
    const auto opened = [&] {
        reachContents();
        return std::pair(heard(Sounds::SOUND_OPEN_CHEST), heard("sound_open_chest_rich"));
    };
    // While slot0 is unlocking, the window of slot1 offers the buy button that this test needs.
    // Slot0 itself can be bought afterwards, in the middle of its wait.
    openSlot("slot0");
    player.tap("unlockButton");
    heard(Sounds::SOUND_OPEN_CHEST);
    openSlot("slot1");
    player.tap("buyButton");
    EXPECT_EQ(opened(), std::pair(false, true));
    // The check above stopped at the contents, so the way home is finished here.
    player.tap("chest/closeButton");
    player.waitForScreen(ScreenId::MAIN);
    openSlot("slot0");
    player.tap("buyButton");
    EXPECT_EQ(opened(), std::pair(true, false)) << "a kind without a row";
}

TEST_F(HomeChests, AChestThatTheGameDoesNotKnowIsAnEmptySlot) {
    // No chest record has this id, so the slot is drawn and tapped like an empty one instead of
    // failing on the lookup.
    edit([](server::Account& account) { account.chests.at(2) = {9999}; });
    EXPECT_EQ(player.text("slot2"), "Chest slot");
    heard(Sounds::SOUND_SELECT_ITEM);
    player.tap("slot2");
    EXPECT_TRUE(heard(Sounds::SOUND_SELECT_ITEM));
    // Gives a window that opens late the time to appear before its absence is checked.
    player.play(0.5);
    EXPECT_FALSE(player.isOpen(WindowId::CHEST_BOX));
}

TEST_F(HomeChests, GemsOpenAChestAtOnceOrAreAskedFor) {
    giveChests({TIN, CORAL});
    edit([](server::Account& account) { account.gems = 10; });
    openSlot("slot0");
    player.tap("unlockButton");
    openSlot("slot1");
    // Ten gems do not pay for the coral chest, so the tap leads to the offer of gems and nothing
    // is sent.
    player.tap("buyButton");
    player.waitForWindow(WindowId::BUY_ITEM);
    EXPECT_EQ(lastRequest("openChest"), "none");
    player.pressBack();

    openSlot("slot0");
    player.tap("buyButton");
    EXPECT_EQ(lastRequest("openChest"), R"({"position":0})");
    // The tin chest costs 3 while its wait has hardly begun: 10 - 3 = 7.
    EXPECT_EQ(gems(), 7);
}

TEST_F(HomeChests, TheFreeChestGivesItsTwoChargesAndThenCountsDown) {
    // The reference is held through both openings, so the same object is checked in the hop and at
    // rest. Upwards is negative: it rests at -18 and rises past -50.
    const DisplayObject& hopping = player.element("freeChests/chest2");
    player.waitFor("a hop", [&] { return hopping.y() < -50; });
    player.tap("freeChests");
    leaveRewards();
    // The first charge greys chest1, and chest2 keeps its colour for the one that is left.
    EXPECT_FALSE(player.element("freeChests/chest1").saturated());
    EXPECT_TRUE(hopping.saturated());
    // Its last charge is taken in the middle of a hop.
    player.waitFor("a hop", [&] { return hopping.y() < -50; });
    // Proves that the chest is squashed at this moment. Otherwise the checks of 0.7 below would
    // pass without anything having been reset.
    EXPECT_NE(hopping.scaleY(), 0.7);
    player.tap("freeChests");
    leaveRewards();
    EXPECT_THAT(player.text("freeChests"), HasSubstr("Next in | 03h 59m"));
    EXPECT_EQ(hopping.y(), -18);
    EXPECT_DOUBLE_EQ(hopping.scaleX(), 0.7) << "not left squashed";
    EXPECT_DOUBLE_EQ(hopping.scaleY(), 0.7);

    // Without a charge the tap explains itself in a bubble, and the count of requests stays at
    // two.
    player.tap("freeChests");
    waitForText(player, "", "The tide brings a free crate");
    EXPECT_EQ(requests("openFreeChest").size(), 2u);
    // One charge takes four hours to come back, and one is enough to open.
    skip(4 * 3600);
    EXPECT_EQ(player.text("freeChests"), "Free crate | Open!");
}

// The pulse has to follow readiness both ways: it starts when the box becomes ready, and on the
// way back it leaves neither a tween nor a stretched background behind.
TEST_F(HomeChests, AReadyBoxPulsesOnTheInterfaceClockUntilItIsReadyNoMore) {
    const Juggler& clock = player.get<ViewContext>().getObject<ViewKit>()->juggler();
    const server::World& world = server().world();
    // Each box comes with the edit that makes it ready or not. For the free chest 0 means that its
    // charges are full, and 8 hours ahead that both four-hour charges are missing. The crown chest
    // needs ten crowns, so 7 leave it closed.
    const std::pair<const char*, std::function<void(server::Account&, bool)>> boxes[] = {
        {"freeChests", [&world](server::Account& account,
                                bool ready) { account.freeChestsFullAt = ready ? 0 : world.now + 8 * server::HOUR; }},
        {"crownChest", [](server::Account& account, bool ready) { account.crowns = ready ? 10 : 7; }},
    };
    for (const auto& [box, makeReady] : boxes) {
        edit([&makeReady = makeReady](server::Account& account) { makeReady(account, true); });
        const DisplayObject& background = player.element(std::string(box) + "/background");
        EXPECT_TRUE(clock.containsTweens(background)) << box;
        // Out to 1.05 by 0.95 over 1.5 s, evenly, and back.
        double widest = 1, flattest = 1, lopsided = 0;
        // The extremes are gathered frame by frame, as the peak may fall between two frames; hence
        // the tolerance of 0.002. Evenly means that width gains what height loses: 1.025 goes with
        // 0.975, and the difference is 0.
        for (int frame = 0; frame < 200; ++frame) {
            player.step();
            widest = std::max(widest, background.scaleX());
            flattest = std::min(flattest, background.scaleY());
            lopsided = std::max(lopsided, std::abs(background.scaleX() - 1 - (1 - background.scaleY())));
        }
        EXPECT_NEAR(widest, 1.05, 0.002) << box;
        EXPECT_NEAR(flattest, 0.95, 0.002) << box;
        EXPECT_LT(lopsided, 1e-9) << box;

        edit([&makeReady = makeReady](server::Account& account) { makeReady(account, false); });
        // The frames may have stopped in the middle of a pulse, so taking the tween away is not
        // enough: the scale must be back at exactly 1.
        EXPECT_FALSE(clock.containsTweens(background)) << box;
        EXPECT_EQ(background.scaleX(), 1) << box;
        EXPECT_EQ(background.scaleY(), 1) << box;
    }
}

TEST_F(HomeChests, TheCrownChestTakesTenCrownsAndACharge) {
    edit([](server::Account& account) { account.crowns = 7; });
    EXPECT_EQ(player.text("crownChest"), "Captain's Chest | Win crowns to open | 7/10");
    auto& language = player.get<LocalizationManager>();
    language.setLanguage("ru");
    EXPECT_EQ(player.text("crownChest/toOpen"), language.localize(game::Texts::CHEST_TO_OPEN))
        << "the line keeps its meaning in another language";
    language.setLanguage("en");
    const Elements bar(&cast<Container>(player.element("crownChest/level")));
    // 7 of 10 crowns fill 0.7 of the complete bar, to within half a unit.
    EXPECT_NEAR(bar["bar"].width(), 0.7 * bar["barComplete"].width(), 0.5);
    player.tap("crownChest");
    waitForText(player, "", "Win 10 crowns in battle");

    // Ten crowns are given anew for each of the two charges, as one chest needs both.
    for (int charge = 0; charge < 2; ++charge) {
        edit([](server::Account& account) { account.crowns = 10; });
        EXPECT_EQ(player.text("crownChest"), "Captain's Chest | Open");
        player.tap("crownChest");
        leaveRewards();
    }
    EXPECT_THAT(player.text("crownChest"), HasSubstr("Next in | 23h 59m"));
    // Makes the free chest count down as well, so that the picture has both countdowns.
    edit([&](server::Account& account) { account.freeChestsFullAt = account.crownChestsFullAt; });
    look(player, "countdowns");

    // Ten crowns without a charge are not enough: the tap explains the wait, and no third request
    // is sent.
    edit([](server::Account& account) { account.crowns = 10; });
    player.tap("crownChest");
    waitForText(player, "", "A new Captain's Chest comes");
    EXPECT_EQ(requests("openFreeVantorChest").size(), 2u);
    look(player, "crown-chest");

    // A charge comes back: the bar takes the countdown's place, and the tick still writes the hidden time.
    edit([](server::Account& account) { account.crowns = 0; });
    EXPECT_THAT(player.text("crownChest"), HasSubstr("Next in"));
    // Taken while the countdown shows, so that the label can still be read once it is hidden.
    const auto& countdown = cast<TextLabel>(player.element("crownChest/time"));
    skip(24 * 3600);
    EXPECT_THAT(player.text("crownChest"), HasSubstr("Win crowns to open | 0/10"));
    EXPECT_FALSE(countdown.visible());
    EXPECT_EQ(countdown.text(), player.get<TimerManager>().formatWith(0));
}

}
}
