/*
 * Checks what one player's managers announce, send and show when they are called directly or
 * handed a server packet. The fixture loads items, cards and decks through receive and then clears
 * what that caused, so a test compares only its own effects. The managers share one context: a new
 * card changes the decks, a purchase changes the items, and a rating moves the arena. Reading
 * events or requests also uses them up, so the order of the take calls is part of what a test
 * says.
 */
#include "game/data/GameData.h"
#include "game/managers/achievements/AchieveManager.h"
#include "game/managers/arenas/ArenaManager.h"
#include "game/managers/cards/CardManager.h"
#include "game/managers/decks/DeckManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/items/ItemValidatorManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/managers/user/StatsManager.h"
#include "game/managers/user/UserManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/modules/sounds/SoundManager.h"
#include "game/view/windows/buyItem/BuyItemData.h"

using namespace game;

namespace {

// The expected numbers in the tests below are worked out from this account, so changing a count, a
// level or a deck here shifts results in several of them.
struct Player : tests::GameData {
    void SetUp() override {
        GameData::SetUp();
        receive("updateItems", R"({"gems":10,"gold":4})");
        // The three cards differ in what stops an upgrade: card 1 has copies to spare, card 2 has
        // none, and card 3 has plenty but is at its last level. Cards 4 and 5 are not owned,
        // though 4 already stands in two decks.
        receive("cards",
                R"({"cards":[{"id":1,"level":1,"count":5},{"id":2,"level":1},{"id":3,"level":2,"count":99}]})");
        receive("combatDeck", DECKS);
        // Loading raises events of its own; without this call they would turn up in a test's first
        // takeEvents.
        forget();
    }

    CardManager& cards() { return get<CardManager>(); }
    DeckManager& decks() { return get<DeckManager>(); }
    // Returns a copy, so a list taken before a change does not follow it.
    std::vector<int> deck(int index) { return decks().decks().at(index)->cards; }
    // Empty while no such window is open, which is how a test tells that nothing was offered.
    Ref<BuyItemData> shortage() { return get<WindowsManager>().getCurrentData(WindowType::WINDOWS).as<BuyItemData>(); }

    // A 0 is an empty slot: the first deck has two, the second one, the third none.
    static constexpr const char* DECKS = R"({"decks":[{"cards":[0,3,1,0]},{"cards":[4,0]},{"cards":[1,2,3,4]}]})";
};

TEST_F(Player, TheClockTicksEachFrameWithItsDeltaAndTheTimeReadThen) {
    TimerManager& timer = get<TimerManager>();
    std::vector<std::pair<double, double>> ticks;
    // The second number is the event's time minus the clock as read inside the listener. It must
    // be exactly 0, while the delta is allowed a small rounding error.
    timer.addEventListener(TimerEvent::TICK,
                           {this, [&](TimerEvent& e) { ticks.emplace_back(e.delta, e.time - timer.time()); }});
    const double start = timer.time();
    pass(0.25);
    pass(2);
    const auto tick = [](double delta) { return testing::Pair(testing::DoubleNear(delta, 1e-6), 0); };
    EXPECT_THAT(ticks, ElementsAre(tick(0.25), tick(2)));
    EXPECT_NEAR(timer.time() - start, 2.25, 1e-6);

    // A negative time and NaN both count as no time set. The two results are joined, so the
    // expected text is 00:00 written twice.
    for (const double unset : {-1.0, NaN}) {
        EXPECT_EQ(timer.format(unset) + timer.formatWith(unset), "00:0000:00");
        EXPECT_EQ(timer.formatWith(unset, false), "");
        EXPECT_EQ(timer.formatFullTime(unset), "00:00:00");
    }
    EXPECT_EQ(timer.formatDays(2 * 86'400), "2 дня");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the 5 seconds are not shown.
    EXPECT_EQ(timer.formatShortTime(3725, "D", "H", "M", "S"), "01H 02M");
}

TEST_F(Player, StatisticsAreAskedForAgainOnlyOnceAPlayersHaveCome) {
    StatsManager& stats = get<StatsManager>();
    stats.updateLast();
    receive("stats", R"({"wins":3})");
    EXPECT_EQ(takeEvents(), "stats.change") << "announced, though there was nobody to file it under";
    // The packet before named no user, so there is still nobody to ask about. The empty result
    // below covers this call and the one at the start.
    stats.updateLast();
    EXPECT_EQ(takeSent(), "");
    receive("stats", R"({"userInfo":{"id":8},"wins":3})");
    stats.updateLast();
    EXPECT_EQ(takeSent(), R"(getStats{"userId":8})");
    // Asking again does not drop the figures already held; they can be read while the answer is
    // awaited.
    EXPECT_EQ(stats.getStats(8)->wins, 3);
}

TEST_F(Player, TrainingEndsWithTheFourthWin) {
    UserManager& user = get<UserManager>();
    receive("userInfo", R"({"trainingCount":3})");
    EXPECT_TRUE(user.trainingMode());
    forget();
    // The first win takes the count from 3 to 4 and ends the training. The second leaves it at 4
    // and announces nothing, hence the single event below.
    user.onFightWin();
    user.onFightWin();
    EXPECT_FALSE(user.trainingMode());
    EXPECT_EQ(user.trainingCountWin(), 4);
    EXPECT_EQ(takeEvents(), "user.trainingProgress");
}

TEST_F(Player, TheTimeSinceTheLastCardRequestKeepsGrowingUntilItIsSetAgain) {
    UserManager& user = get<UserManager>();
    receive("userInfo", R"({"trainingCount":4,"timeFromLastCardsRequest":30})");
    // The value grows with the game's clock: 30 from the server and 2 seconds passed make 32.
    // Setting it to 0 starts the count anew from there.
    pass(2);
    EXPECT_NEAR(user.timeFromLastCardsRequest(), 32, 1e-6);
    forget();
    user.setTimeFromLastCardsRequest(0);
    EXPECT_EQ(takeEvents(), "user.change");
    pass(1);
    EXPECT_NEAR(user.timeFromLastCardsRequest(), 1, 1e-6);

    // A packet without the field resets the value to NaN instead of keeping the old one. NaN is
    // not equal even to itself, so it has to be tested with isnan.
    receive("userInfo", R"({"trainingCount":4})");
    EXPECT_TRUE(std::isnan(user.timeFromLastCardsRequest())) << "unknown until the server says";
}

TEST_F(Player, NamesAndSettingsAnnounceOnlyARealChange) {
    UserManager& user = get<UserManager>();
    // What "changeSettings" carried, and what had been sent by then.
    std::string announced;
    // Taking the sent requests inside the listener shows the order: had the request gone out
    // first, it would land in this text and be absent from the check after it.
    user.settings().addEventListener(UserEvent::CHANGE_SETTINGS,
                                     {this, [&](UserEvent& event) {
                                          const bool settings = event.data().as<UserSettings>() == &user.settings();
                                          announced = (settings ? "settings, sent " : "?, sent ") + takeSent();
                                      }});
    // Both calls set what the account already holds, so neither an event nor a request may follow.
    user.setName("Finn");
    user.settings().setMusic(true);
    EXPECT_EQ(takeEvents() + takeSent() + announced, "");

    user.setSocialName("Ann");
    user.setName("Gil");
    EXPECT_EQ(takeEvents(), "user.changeSocialName user.changeName");
    // The social name wins over the plain one, even though the plain one was set later.
    EXPECT_EQ(user.userName(), "Ann");

    user.settings().setSounds(false);
    EXPECT_TRUE(get<SoundManager>().fx().mute());
    EXPECT_FALSE(get<SoundManager>().music().mute());
    EXPECT_THAT(takeSent(), EndsWith(R"("sounds":false,"music":true})"));
    EXPECT_EQ(announced, "settings, sent ") << "announced before the request goes";
}

TEST_F(Player, ACountAnnouncesOnlyARealStepButTheServersWordAlways) {
    // The prices fit one gem plus one for each full 400 seconds: 10,800 / 400 is 27, which gives
    // 28.
    for (const auto& [seconds, gems] : {std::pair{0.0, 1}, {399.9, 1}, {400.0, 2}, {10'800.0, 28}, {86'400.0, 217}})
        EXPECT_EQ(ItemManager::getPriceByTime(seconds), gems) << seconds;
    // One gem stands for 25 gold, rounded down, so 24 gold come to 0 gems.
    for (const auto& [gold, gems] : {std::pair{24, 0}, {25, 1}, {1000, 40}})
        EXPECT_EQ(ItemManager::goldToGems(gold), gems) << gold;

    ItemManager& items = get<ItemManager>();
    EXPECT_EQ(items.getItemValue(5), 0);
    EXPECT_EQ(items.increaseItemValue(ItemType::GOLD, 0), 4);
    EXPECT_EQ(takeEvents(), "");
    // 10 gems less 12 leave -2; the call does not refuse and does not stop at 0.
    EXPECT_EQ(items.decreaseItemValue(ItemType::GEM, 12), -2) << "no floor";
    EXPECT_EQ(takeEvents(), "items.itemManagerEvent.change_item items.itemManagerEvent.change");
    // The gems are -2 already, yet they are announced again. Gold is not in the packet and so
    // drops from 4 to 0, which makes two item events before the closing one.
    receive("updateItems", R"({"gems":-2})");
    EXPECT_EQ(takeEvents(),
              "items.itemManagerEvent.change_item items.itemManagerEvent.change_item items.itemManagerEvent.change");
    EXPECT_EQ(items.golds(), 0);

    items.debugSetValue(ItemType::GOLD, 0);
    EXPECT_EQ(takeEvents(), "items.itemManagerEvent.change_item items.itemManagerEvent.change") << "even unchanged";
    const auto storage = make<ItemStorage>();
    int heard = 0;
    storage->addEventListener(ItemManagerEvent::CHANGE, {this, [&] { ++heard; }});
    storage->setItemValue(3, 9);
    // Disposing clears the values and removes the listeners, so 3 reads 0 again and the later set
    // is not heard.
    storage->dispose();
    storage->setItemValue(4, 1);
    EXPECT_THAT(std::tuple(storage->getItemValue(3), heard), FieldsAre(0, 1)) << "disposed, it forgets and is deaf";
}

TEST_F(Player, APaidActionRunsWhenItIsCoveredAndOtherwiseOffersWhatIsMissing) {
    int runs = 0;
    const Listener<> action{this, [&] { ++runs; }};
    ItemValidatorManager& gate = get<ItemValidatorManager>();
    // A price equal to the balance is covered: 10 of 10 gems. The count of 1 after both calls
    // means that one of them neither ran the action nor opened a window.
    gate.validate(ItemType::GEM, 10, action);
    gate.validate(2, 0, action);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(shortage());

    gate.validate(ItemType::GEM, 11, action);
    // For gems the window carries the full price of 11, not the 1 that is missing, and -1 stands
    // where gold does not apply.
    EXPECT_THAT(std::tuple(shortage()->gems, shortage()->golds, shortage()->openShopState), FieldsAre(11, -1, true));
    get<WindowsManager>().closeAll();

    gate.bindValidation(ItemType::GOLD, 78, get<ItemManager>(), ItemManagerEvent::CHANGE, action);
    // Of 78 gold 4 are there, so 74 are missing. At 25 gold a gem that is 2.96, rounded down to 2
    // gems.
    EXPECT_THAT(std::tuple(shortage()->gems, shortage()->golds, shortage()->openShopState), FieldsAre(2, 74, false));
    EXPECT_EQ(runs, 1);
    // The purchase is booked at once, without waiting for an answer: gold goes from 4 to 78 and
    // gems from 10 to 8. The gems also show that the covered action earlier took nothing from the
    // balance by itself.
    get<ItemManager>().buyGold(74);
    shortage()->copyAsShopState()->invoke();
    EXPECT_EQ(takeSent(), R"(buyGold{"count":74})");
    EXPECT_THAT(std::tuple(get<ItemManager>().golds(), get<ItemManager>().gems(), runs), FieldsAre(78, 8, 2));
}

TEST_F(Player, AnUpgradeNeedsCopiesALevelToReachAndOnRequestTheGold) {
    EXPECT_TRUE(cards().availableToUpgrade(1));
    EXPECT_FALSE(cards().availableToUpgrade(1, true));
    EXPECT_FALSE(cards().availableToUpgrade(2)) << "no copies";
    EXPECT_FALSE(cards().availableToUpgrade(3)) << "at its last level";
    EXPECT_FALSE(cards().availableToUpgrade(77));
    EXPECT_FALSE(decks().hasInCurrenDeckCardToUpgrade(true));
    // The upgrade costs 5 gold, so one more than the 4 held makes card 1 affordable. It is found
    // at index 2 of the deck 0, 3, 1, 0.
    get<ItemManager>().increaseItemValue(ItemType::GOLD, 1);
    EXPECT_EQ(decks().getIndexInCurrenDeckCardToUpgrade(true), 2);
    forget();

    int copies = 0;
    cards().addEventListener(CardEvent::COUNT_CHANGE, {this, [&](CardEvent& event) { copies = event.value; }});
    cards().upgradeCard(1);
    EXPECT_EQ(takeSent(), R"(upgradeCard{"cardId":1})");
    EXPECT_EQ(takeEvents(), "cards.countChange cards.levelChange cards.change");
    EXPECT_EQ(takeShown(), "card 1");
    // Two of the five copies are used up. The count event carries the change, -2, and not the new
    // count of 3.
    EXPECT_THAT(std::tuple(cards().getCard(1)->level, cards().getCard(1)->count, copies), FieldsAre(2, 3, -2));
    EXPECT_EQ(get<ItemManager>().golds(), 5) << "the server takes the gold";
}

TEST_F(Player, ANewCardFillsTheFirstEmptySlotOfEachDeckThatHasOne) {
    // The decks are filled before the card events go out, so a listener to those already sees the
    // card in place. Only one empty slot per deck is taken, which leaves the last 0 of the first
    // deck.
    cards().updateItemCount(4, 2);
    EXPECT_EQ(takeEvents(), "decks.change cards.levelChange cards.countChange cards.change");
    EXPECT_THAT(deck(0), ElementsAre(4, 3, 1, 0));
    EXPECT_THAT(deck(1), ElementsAre(4, 4)) << "the first empty slot, whatever the deck holds";
    EXPECT_THAT(deck(2), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(takeSent(), "");

    // The card is no longer new, so the slot still empty in the first deck stays empty.
    cards().updateItemCount(4, 2);
    EXPECT_EQ(takeEvents(), "cards.change");

    cards().updateItemCount(5, 1);
    EXPECT_THAT(deck(0), ElementsAre(4, 3, 1, 5));
    EXPECT_EQ(takeEvents(), "decks.change cards.levelChange cards.countChange cards.change");
    cards().updateItemCount(9, 1);
    EXPECT_EQ(takeEvents(), "cards.levelChange cards.countChange cards.change") << "no deck has an empty slot";
}

TEST_F(Player, TheSelectedDeckOutlastsTheNextListOfDecks) {
    decks().setIndex(2);
    // Choosing the deck already chosen sends nothing, so a single request is expected.
    decks().setIndex(2);
    EXPECT_EQ(takeSent(), R"(selectDeck{"index":2})");
    receive("combatDeck", DECKS);
    EXPECT_EQ(decks().index(), 2);
    EXPECT_EQ(decks().formatedAverageCost(), "3.2");

    // Index 5 lies beyond the one deck that follows, so the selection falls back to 0. That deck
    // holds an empty slot and an unknown card; neither counts, and the average is 0.0 rather than
    // a division by zero.
    receive("userInfo", R"({"selectedDeck":5,"trainingCount":4})");
    receive("combatDeck", R"({"decks":[{"cards":[0,77]}]})");
    EXPECT_EQ(decks().index(), 0);
    EXPECT_EQ(decks().formatedAverageCost(), "0.0");
}

TEST_F(Player, OnlyASwapThatFitsTheDeckIsMade) {
    // Each call breaks one rule: card 1 is already in the deck, card 5 is not there to be
    // replaced, and deck 3 does not exist.
    decks().swap(0, 3, 1);
    decks().swap(0, 5, 2);
    decks().swap(3, 3, 2);
    EXPECT_EQ(takeSent() + takeEvents(), "");
    EXPECT_THAT(decks().opened(), ElementsAre(cards().getCard(2)));
    EXPECT_TRUE(decks().hasInCurrenDeckUpgradedCards());

    // With false as the last argument the request still goes out, but the selection is not
    // announced.
    decks().swap(0, 3, 2, false);
    EXPECT_EQ(takeSent(), R"(swapCards{"deckIndex":0,"cardFromDeckId":3,"cardToDeckId":2})");
    EXPECT_EQ(takeEvents(), "");
    EXPECT_THAT(decks().current(), ElementsAre(0, 2, 1, 0));
    EXPECT_FALSE(decks().hasInCurrenDeckUpgradedCards());
    // Card 3 has left the current deck but is still in the third one, so inDeck looks beyond the
    // current deck.
    EXPECT_TRUE(decks().inDeck(3));
    decks().swap(0, 1, 3);
    EXPECT_EQ(takeEvents(), "decks.select");
}

TEST_F(Player, TheArenaFollowsTheRatingAndTheTable) {
    ArenaManager& arena = get<ArenaManager>();
    EXPECT_EQ(arena.level(), -1);
    // A rating below 0 gives -1, no arena, whereas the arena table itself answers a negative
    // rating with its lowest arena.
    for (const auto& [rating, level] : {std::pair{299, 0}, {300, 1}, {-5, -1}, {1000, 2}}) {
        get<UserManager>().setRating(rating);
        EXPECT_EQ(arena.level(), level);
    }
    EXPECT_FALSE(arena.availableArena(3));
    EXPECT_THAT(arena.getCardIdsByArenaLevel(1), ElementsAre(3, 4));

    // The rating is 1000. The search stops at level 1, which needs 2000, and so never gets to
    // level 2 although that needs just 10. level() keeps its stored 2 until the rating is set
    // again.
    receive("initialization", R"({"arena":[{"level":0},{"level":1,"rating":2000},{"level":2,"rating":10}]})");
    EXPECT_EQ(arena.currentArenaLevel(), 0) << "an arena beyond one that is not reached does not count";
    EXPECT_EQ(arena.level(), 2) << "a new table counts from the next rating";
    get<UserManager>().setRating(1001);
    EXPECT_EQ(arena.level(), 0);
}

TEST_F(Player, AnAchievementShowsTheLevelThatIsNextToClaim) {
    using Row = AchieveItemData;
    // Once a level is claimed the row moves on to the next; after the last claim it stays on that
    // last level. The value is not cut to the goal: 25 of 20 is shown as it is.
    const std::pair<const char*, Row> cases[] = {
        {R"({"id":1,"value":4})", {1, "wins", "one", Row::IN_PROGRESS, 0, 4, 10, 5, 1}},
        {R"({"id":1,"completed":2,"claimed":1,"value":25})", {1, "wins", "two", Row::READY_TO_CLAIM, 1, 25, 20, 6, 2}},
        {R"({"id":1,"completed":2,"claimed":2,"value":25})", {1, "wins", "two", Row::ALL_CLAIMED, 3, 25, 20, 6, 2}},
        {R"({"id":2,"completed":1})", {1, "wins", ""}},
    };
    for (const auto& [progress, row] : cases) {
        // Each packet replaces all progress, so the last case, which names only achievement 2,
        // leaves achievement 1 with a blank row.
        receive("userAchievements", std::string(R"({"items":[)") + progress + "]}");
        EXPECT_THAT(get<AchieveManager>().getAchievements(), ElementsAre(Row{2, "idle", ""}, row)) << progress;
    }
    // The request goes out although the progress held at this point has nothing to claim; the
    // manager does not check.
    get<AchieveManager>().claimAchievement(1);
    EXPECT_EQ(takeSent(), R"(claimAchievement{"id":1})");
}

}
