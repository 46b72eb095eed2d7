/*
 * Walks the tutorial from the first win to its end, through the chest, the deck and the upgrade.
 * WholeTutorial follows the hand from the first launch, once straight through and once with the
 * client restarted between steps. FirstWin skips the fight by editing a veteran's account on the
 * server, so that single steps can be entered with chosen chests, copies and gold; an edit made
 * before launch() is what the next login finds. The last test runs a second TutorialManager beside
 * the game's to see when the end of a chain is announced.
 */
#include "NewPlayer.h"
#include "common/injection/Injector.h"
#include "game/managers/auth/AuthManager.h"
#include "game/managers/decks/DeckManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/items/ItemValidatorManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/managers/tutorial/steps/ChestSteps.h"
#include "game/modules/net/ServerConnection.h"
#include "game/net/ServerRequest.h"
#include "game/records/ShopRecords.h"
#include "game/view/ViewContext.h"
#include "server/world/World.h"

namespace tests {
namespace {

/// Whether the client is restarted at each turn of the tutorial.
class WholeTutorial : public NewPlayer, public testing::WithParamInterface<bool> {
protected:
    // Logs in again on the same device, so the account stays and the tutorial has to find its
    // place from what the server knows. Pointers and listeners taken from the former client are of
    // no use afterwards.
    void perhapsRestart() {
        if (!GetParam()) return;
        player->play(0.1);
        launch();
    }

    // The run with restarts goes through the same steps, so the pictures are taken in the other
    // run alone. look() ends in English at 576 x 1024, and the gesture is followed in that layout.
    void show(int index, const std::string& name) {
        waitForLesson(index);
        if (!GetParam()) look(name);
        follow(index);
    }

    /// These screens have no hand: a touch anywhere goes on, until a button closes them.
    void tapThroughRewards() {
        const ScreenManager& screens = player->get<ScreenManager>();
        // The main screen must go first. Without this wait the loop below could find it still
        // there and end before the rewards had come.
        player->waitFor("the rewards", [&] { return !screens.anyScreen(ScreenId::MAIN); });
        for (int taps = 0; taps < 60 && !screens.anyScreen(ScreenId::MAIN); ++taps) {
            EXPECT_FALSE(player->find("tutorialHand"));
            // A close button is taken as soon as there is one; otherwise the touch goes to (288,
            // 512), the middle of a 576 x 1024 window.
            player->find("closeButton") ? player->tap("closeButton") : player->tap(288, 512);
            pass(1);
        }
    }
};

TEST_P(WholeTutorial, IsPassedByTouchingWhereTheHandPoints) {
    launch();
    waitForLesson(1);
    perhapsRestart();
    waitForLesson(1);
    // Watched once and then repeated at each turn: the drag starts at the same slot, whichever
    // card has moved into it. A hundred turns of three seconds bound the fight.
    const auto playCard = watchGesture();
    for (int turn = 0; turn < 100 && !player->isOpen(WindowId::FIGHT_END); ++turn) {
        imitate(playCard);
        pass(3);
    }
    EXPECT_EQ(lesson(), 2);
    player->tap("fightEnd/closeButton");
    // Step 2 follows a lost fight as well, so the count of wins is what shows that this one was
    // won. Everything after it depends on that.
    ASSERT_EQ(player->get<UserManager>().trainingCountWin(), 1);

    perhapsRestart();
    show(3, "chest");
    show(4, "unlock");
    perhapsRestart();
    waitForLesson(5);
    // Step 5 has begun while the chest is still opening, and shows no hand until then. show(5)
    // below waits for the hand, and so for the chest.
    EXPECT_FALSE(seesHand()) << "the chest is not open yet";
    show(5, "collect");
    tapThroughRewards();

    perhapsRestart();
    show(6, "tab");
    show(7, "card");
    // A restarted client opens on the main screen and no longer on the deck's page, so steps 6 and
    // 7 have to be followed again before step 8 can come.
    if (GetParam()) {
        launch();
        follow(6);
        follow(7);
    }
    show(8, "menu");
    int completions = 0;
    // Added after the last restart before the end, since a new client brings a new manager without
    // this listener.
    player->get<TutorialManager>().addEventListener(Event::COMPLETE, {this, [&] { ++completions; }});
    show(9, "upgrade");
    player->waitFor("the end", [&] { return completions > 0; });
    EXPECT_TRUE(logged("TUTORIAL COMPLETED"));
    tapThroughRewards();

    perhapsRestart();
    pass(1);
    EXPECT_EQ(lesson(), FINISHED);
    EXPECT_FALSE(player->find("tutorialHand"));
    EXPECT_TRUE(player->get<DeckManager>().hasInCurrenDeckUpgradedCards());
    EXPECT_EQ(requests("upgradeCard").size(), 1u);
    // The restart in the middle of the fight makes the new client ask for it once more.
    EXPECT_EQ(requests("startTrainingFight").size(), GetParam() ? 2u : 1u);
}

// Gives two runs, with GetParam() false and then true.
INSTANTIATE_TEST_SUITE_P(WithRestarts, WholeTutorial, testing::Bool());

/// Past the first fight, with nothing in the chest slots and no card to upgrade.
class FirstWin : public NewPlayer {
protected:
    // The login comes first because editAccount() finds the account by the id of the logged-in
    // player. Assigning {card.id} puts all the other fields of a card back to their defaults,
    // which takes away its copies.
    FirstWin() {
        serverOptions.veteran = true;
        launch();
        editAccount([](server::Account& account) {
            account.trainingWins = 1;
            account.chests = {};
            for (server::OwnedCard& card : account.cards)
                card = {card.id};
        });
    }

    // The slot is an index into the selected deck, and the card is found by the id that stands
    // there. Twenty copies make it ready for an upgrade as far as copies go.
    void giveCopies(int slot) {
        editAccount([slot](server::Account& account) {
            for (server::OwnedCard& card : account.cards)
                if (card.id == account.decks[account.selectedDeck][slot]) card.count = 20;
        });
    }

    /// The seconds that each slot's chest still needs: none for a locked one, 0 for one that is open.
    void giveChests(const std::map<int, std::optional<double>>& slots) {
        const server::World& world = server().world();
        // Replaces all the chests. The time of opening is counted from the server's clock: 14
        // gives now + 14000 ms, 0 gives now, and a missing value gives a plain 0, which marks a
        // locked chest.
        editAccount([&](server::Account& account) {
            account.chests = {};
            for (const auto& [slot, seconds] : slots)
                account.chests[slot] = {world.rules.chestFor(server::ChestUse::Prize, 0).id,
                                        seconds ? world.now + server::Millis(*seconds * 1000) : 0};
        });
    }
};

TEST_F(FirstWin, OnlyAChestInTheFirstSlotThatIsSoonOpenIsWaitedFor) {
    // A locked chest counts in slot 0 and not in slot 1. One that needs 14 s is waited for in step
    // 5, while one that needs 25 s is passed over. With slot 0 open and 40 s left in slot 2 there
    // is nothing to wait for either, and step 6 comes.
    const struct {
        std::map<int, std::optional<double>> chests;
        int lesson;
    } cases[] = {
        {{}, 6}, {{{1, {}}}, 6}, {{{0, {}}}, 3}, {{{0, 14}}, 5}, {{{0, 25}}, 6}, {{{0, 0}, {2, 40}}, 6},
    };
    for (const auto& each : cases) {
        giveChests(each.chests);
        launch();
        pass(0.5);
        EXPECT_EQ(lesson(), each.lesson) << "case " << &each - cases;
        EXPECT_EQ(seesHand(), each.lesson == 3);
    }
}

TEST_F(FirstWin, ClosingTheChestsWindowBringsTheHandBackToTheSlot) {
    giveChests({{0, {}}});
    launch();
    follow(3);
    player->waitForWindow(WindowId::CHEST_BOX);
    EXPECT_EQ(lesson(), 4);
    // Closing the window without starting the chest takes the tutorial from step 4 back to 3, so
    // both gestures are needed again.
    player->pressBack();
    follow(3);
    follow(4);
    EXPECT_TRUE(player->get<ChestBoxManager>().hasOpeningChest());
}

TEST_F(FirstWin, TheChestStepsWaitForTheFirstChestList) {
    launch();
    pass(0.5);
    ASSERT_EQ(lesson(), 6);
    const auto locked = make<ChestBoxItem>();
    locked->update(server().world().rules.chestFor(server::ChestUse::Prize, 0).id, false);
    // Step3 points at the chest and Step5 waits for it to open. Both have to tell a list that has
    // not come from a list that is empty.
    for (const Ref<TutorialStep>& step : {Ref<TutorialStep>(make<Step3>()), Ref<TutorialStep>(make<Step5>())}) {
        // Steps over the player's views, with slots of which the server has said nothing yet.
        const auto chests = make<ChestBoxManager>(player->get<TimerManager>(), player->get<ItemManager>(),
                                                  player->get<ItemValidatorManager>(), player->get<ServerRequest>(),
                                                  player->get<ChestRecordMap>());
        // The child injector answers for the chest manager with the fresh one and leaves the rest
        // to the player's. The mapping is borrowed, so chests has to outlive it.
        const auto injector = make<common::injection::Injector>(&player->context().injector());
        injector->mapBorrowed<ChestBoxManager>(*chests);
        injector->inject(*step);
        int ends = 0;
        step->addEventListener(Event::COMPLETE, {this, [&] { ++ends; }});
        const bool pointing = as<Step3>(step.get()) != nullptr;

        step->run();
        pass(0.5);
        EXPECT_EQ(ends, 0) << "it waits, whatever the empty slots say";
        // The first list, with a locked chest in the first slot. Step5 ends at once, as there is
        // no opening to wait for, and Step3 brings up its hand.
        chests->update(ChestBoxManager::NONE, 0, locked, nullptr, nullptr, nullptr);
        player->play(0.6);
        EXPECT_EQ(ends, pointing ? 0 : 1) << "a locked chest is pointed at, and is not soon open";
        EXPECT_EQ(seesHand(), pointing);
        // The chest is gone, so Step3 ends too. Step5 has ended before, and the count of 1 shows
        // that it does not complete twice.
        chests->update(ChestBoxManager::NONE, 0, nullptr, nullptr, nullptr, nullptr);
        player->step();
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(seesHand());
        step->dispose();
    }
}

TEST_F(FirstWin, TheUpgradeWaitsForGoldAndTakesBackWhoeverStrays) {
    // The last slot of the deck has the copies but there is no gold, so step 6 is reached and
    // keeps its hand back until the purse fills.
    giveCopies(7);
    editAccount([](server::Account& account) { account.gold = 0; });
    launch();
    pass(1);
    EXPECT_EQ(lesson(), 6);
    EXPECT_FALSE(seesHand());
    editAccount([](server::Account& account) { account.gold = 1000; });
    player->waitFor("the hand over the deck's tab", [&] { return seesHand(); });
    // One step after the event the hand must still be at full opacity; a hint begun anew would
    // have taken it away first.
    player->get<ItemManager>().dispatchEventWith(ItemManagerEvent::CHANGE);
    player->step();
    EXPECT_TRUE(seesHand()) << "a change of the purse does not start the hint again";
    follow(6);

    waitForLesson(7);
    // Leaving the deck's page takes the tutorial back from step 7 to the tab.
    player->tap("tabBar/battle");
    follow(6);

    waitForLesson(7);
    look("last-card");
    const Point card = fingertip();
    follow(7);
    EXPECT_EQ(lesson(), 8);
    look("last-menu");
    // The second tap on the same card lets go of it, and step 8 falls back to 7. The point is
    // still right because both calls of look() end at the same window size.
    player->tap(card.x, card.y);
    follow(7);

    player->get<WindowsManager>().open(WindowId::SETTINGS);
    player->waitForWindow(WindowId::SETTINGS);
    EXPECT_EQ(lesson(), 7);
    EXPECT_TRUE(seesHand()) << "it stays in the deck's box, under the window";
    player->pressBack();
    // The card is still selected, and the first tap lets go of it.
    follow(7);
    follow(7);

    follow(8);
    player->waitForWindow(WindowId::INFO);
    // Closing the card's window without the upgrade returns from step 9 to 8.
    player->pressBack();
    follow(8);
    follow(9);
    pass(0.5);
    EXPECT_EQ(lesson(), FINISHED);
    EXPECT_EQ(requests("upgradeCard").at(0)["cardId"], Value(player->get<DeckManager>().current()[7]));
}

/// Has nothing to teach.
class PassedStep : public TutorialStep {
public:
    static void describe(Describe<PassedStep>& type) { type.base<TutorialStep>(); }

private:
    // Completes inside run() itself, so the whole chain is over before the manager's first run
    // returns.
    void onRun() override { completeImmediately(); }
};

TEST_F(FirstWin, AChainThatEndsInTheFirstRunIsNotAnnouncedButEveryLaterEndIs) {
    // Started without waiting for it to load, unlike launch(), because the second manager must be
    // there before the views are initialized. The assertion below holds the test to that order.
    stopClient(*player);
    player = &startClient(device);
    ASSERT_FALSE(player->get<ViewContext>().initialized());
    // A manager beside the game's, over the same player and views, whose one step is behind the player.
    const auto manager =
        make<TutorialManager>(player->get<UserManager>(), player->get<ViewContext>(), player->get<AuthManager>());
    manager->enqueue(make<PassedStep>());
    int completions = 0;
    manager->addEventListener(Event::COMPLETE, {this, [&] { ++completions; }});
    ASSERT_TRUE(player->waitUntilLoaded());
    // The chain has one step, with index 0, so 1 means that it is past its end.
    player->waitFor("the chain's first end", [&] { return manager->step() == 1; });
    pass(1);
    EXPECT_EQ(completions, 0) << "it ended inside the manager's first run";

    // The new connection brings a new login and a second run of the chain, and this time its end
    // is heard.
    player->get<ISocketConnection>().reconnect();
    player->waitFor("the chain's second end", [&] { return completions == 1; });
    EXPECT_EQ(manager->step(), 1);
}

}
}
