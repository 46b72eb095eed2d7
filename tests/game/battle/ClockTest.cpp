/*
 * Drives the battle clock with server packets and frames of chosen length, and checks what runs
 * when. `queue` hands in actions for a step, `frame` lets time go by, and the elixir count shows
 * which gifts have run, which is why such tests start with none. A step is a tenth of a second. A
 * live fight plays a second behind its news, hurries when the newest step is further ahead, and
 * pauses after ten steps without any; a replay neither hurries nor pauses. The later tests follow
 * the same clock into banners, sounds, crowns and the end of the battle.
 */
#include "base/Json.h"
#include "game/Texts.h"
#include "game/battle/ScriptedFight.h"
#include "game/locations/fights/TowerManagers.h"
#include "game/locations/layers/LayerManagers.h"
#include "game/managers/arenas/ArenaManager.h"
#include "game/managers/localization/ILocalizeProvider.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/records/ArenaRecord.h"
#include "game/view/kit/Elements.h"
#include "game/view/screens/battle/BaseBattleScreen.h"
#include "game/view/screens/battle/BattleScreen.h"
#include "game/view/screens/battle/NotificationMediator.h"
#include "stage/display/Container.h"

namespace tests {
namespace {

using common::system::text::formatString;

class BattleClock : public ScriptedFight {
protected:
    std::string gift() const { return formatString("{'actionType':'giveElixir', 'ownerId':{0}}", userId()); }
    IBattleNotifications& banners() const { return *get<IBaseBattleScreenMediator>().notifications(); }
    bool redTimer() const {
        const auto& screen = cast<game::BattleScreenView>(*player->get<game::ScreenManager>().activeScreen());
        return screen.deck()["timer/redBackground"].visible();
    }
    // A chestId of -1 is also what the clock holds before any result has come.
    void finishAt(int step) const { send("finishBattle", Value::map({{"step", step}, {"chestId", -1}})); }
};

TEST_F(BattleClock, RunsStepsASecondLateAndInOrder) {
    load({.elixir = 0});
    // The capitalised name and the bare 5 are no actions the clock knows. The gift behind them
    // still has to run, so step 0 gives two.
    queue(0, gift() + ", {'actionType':'GiveElixir'}, {'actionType':'actorDie', 'objectId':1}, 5, " + gift());
    queue(3, gift());
    frame(0.95);
    EXPECT_EQ(elixir(), 0);

    // The frame that ends the second's wait counts in full: 0.35 s runs steps 0, 1 and 2, and
    // step() then names the next one to run, 3. That is why the gift of step 3 is not in yet and
    // the time left is 180 - 0.35.
    frame(0.35);
    EXPECT_EQ(clock().step(), 3);
    EXPECT_EQ(elixir(), 2) << "what is unknown stops nothing";
    EXPECT_TRUE(actor(OWN_KING));
    EXPECT_NEAR(clock().remainingTime(), 179.65, 1e-6);

    location().setTimeScale(2);
    // At double speed this frame is worth 0.5 s; with the 0.35 before it that makes 0.85, so eight
    // steps.
    frame(0.25);
    EXPECT_EQ(clock().step(), 8);
    EXPECT_EQ(elixir(), 3);

    // Going back must not repeat what has run: the first gift of step 3 is counted already, and
    // only the new one raises the count from 3 to 4.
    queue(3, gift());
    EXPECT_EQ(clock().step(), 3) << "late news takes the clock back";
    frame(0.05);
    EXPECT_EQ(elixir(), 4);
}

TEST_F(BattleClock, TakesAListAsItsBatchesAndNothingFromLooseActorPackets) {
    load({.elixir = 0});
    const Value loose = parseJson(formatString(
        R"({"objectId":{0}, "amount":0, "coords":{"x":900, "y":900}, "ownerId":{1}, "actorId":1, "hp":9, "maxHp":9,
            "objects":[{"id":20, "coords":{"x":900, "y":2000}}]})",
        int(OWN_KING), userId()));
    for (const char* packet : {"actorSpawn", "actorAttack", "actorDie", "actorMove", "actorChangeHp"})
        send(packet, loose);
    const auto batch = [&](int step, int gifts) {
        Value actions = Value::array();
        for (int gift = 0; gift < gifts; ++gift)
            actions.push(Value::map({{"actionType", "giveElixir"}, {"ownerId", userId()}}));
        return Value::map({{"step", step}, {"actions", actions}});
    };
    send("actionsList", Value::map({{"actions", Value::array({batch(0, 1), batch(1, 0), batch(2, 2)})}}));
    frame(0.95);
    EXPECT_EQ(elixir(), 0);
    frame(0.35);
    EXPECT_EQ(clock().step(), 3) << "the empty batch keeps the clock going";
    EXPECT_EQ(elixir(), 3);
    EXPECT_TRUE(actor(OWN_KING));
    EXPECT_FALSE(actor(20));
}

TEST_F(BattleClock, StallsWithoutNewsAndThenCatchesUp) {
    begin();
    spawn(10, card::SWORDSMAN, userId(), {900, 2000});
    drag(0, onCell({5, 20}));
    for (int frames = 0; frames < 30; ++frames)
        frame(0.05);
    ASSERT_TRUE(location().isPaused());
    EXPECT_THAT(ghosts(), IsEmpty()) << "the pause calls off the drag";
    // Nothing can be played while the battle is paused, so the elixir stays at 10. The same drop
    // after the catch-up costs 3.
    drop(1, onCell({5, 20}));
    EXPECT_EQ(elixir(), 10);

    const int stalled = clock().step();
    for (int step = 0; step < 60; ++step)
        queue(stalled + step, formatString("{'actionType':'actorMove', 'objectId':10, 'angle':90, "
                                           "'coords':{'x':900, 'y':{0}}}",
                                           2000 - 10 * step));
    EXPECT_FALSE(location().isPaused());
    // The newest step is stalled + 59, and the clock hurries to ten before it. The last move run
    // is then the one with step = 48, 2000 - 480 = 1520, or 15.2 cells; the rest are played at
    // normal speed down to 1410.
    EXPECT_NEAR(clock().step(), stalled + 49, 1);
    EXPECT_NEAR(actor(10)->positionFloat().y, 15.2, 0.3);

    pass(1.5);
    EXPECT_THAT(actor(10)->positionFloat(), isNear({9, 14.1}));
    drop(1, onCell({5, 20}));
    EXPECT_EQ(elixir(), 7);
}

TEST_F(BattleClock, AnEmptyPacketIsNewsAndTheNextStepComesASecondLater) {
    load({.elixir = 0});
    // No news has come yet, so there is no second to wait out: 1.05 s is ten steps at once.
    frame(1.05);
    ASSERT_TRUE(location().isPaused()) << "ten steps without news";
    EXPECT_EQ(clock().step(), 10);
    queue(10, "");
    EXPECT_FALSE(location().isPaused());
    frame(0.95);
    EXPECT_EQ(clock().step(), 10);
    frame(0.1);
    EXPECT_EQ(clock().step(), 11);
}

TEST_F(BattleClock, CatchesUpWithAFightItJoinsAndWaitsThereForNews) {
    // Each step of the catch-up is a tenth of a second taken off what is left, so that it ends where the fight is.
    const std::pair<int, bool> joins[] = {{5, false}, {10, true}, {14, true}};
    // Ten is the limit itself: five steps without news leave the battle running, ten already pause
    // it. The last entry matters, as the lines after the loop go on with that fight at step 14.
    for (const auto& [currentStep, stalled] : joins) {
        SCOPED_TRACE(currentStep);
        load({.currentStep = currentStep, .elixir = 0});
        EXPECT_EQ(clock().step(), currentStep);
        EXPECT_NEAR(clock().remainingTime(), 180 - currentStep * 0.1, 1e-9);
        EXPECT_EQ(location().isPaused(), stalled);
    }
    queue(14, gift());
    EXPECT_FALSE(location().isPaused());
    frame(0.95);
    EXPECT_EQ(elixir(), 0) << "a second's wait after the stall";
    frame(0.1);
    EXPECT_EQ(elixir(), 1);
}

TEST_F(BattleClock, AFightJoinedInExtraTimeGetsNoMore) {
    // At most half a second is left, and with equal towers normal time would be extended at its
    // end. The flag in the start data has to prevent a second grant.
    load({.currentStep = 3, .timeLeft = 500, .isAdditionalTime = true});
    int grants = 0;
    clock().addEventListener(LocationEvent::ADDITIONAL_TIME, {this, [&] { ++grants; }});
    EXPECT_TRUE(clock().isAdditionalTime());
    pass(1);
    EXPECT_EQ(clock().remainingTime(), 0);
    EXPECT_EQ(grants, 0) << "the towers are equal";
}

TEST_F(BattleClock, ABattleThatItsFinishEndsTakesNoMoreOfTheBatch) {
    begin({.elixir = 0});
    clock().addEventListener(LocationEvent::FINISH, {this, [this] { model().dispose(); }});
    finishAt(clock().step() + 3);
    // This packet is 30 steps ahead, so the clock hurries within the call, passes the finish and
    // has its model disposed by the listener. The loop that runs the steps must stop there and
    // leave the rest of the batch alone.
    queue(clock().step() + 30, gift() + ", " + gift());
    EXPECT_FALSE(model().loaded());
}

TEST_F(BattleClock, BeatsOnceAnAdvanceAndRunsNothingAfterTheEnd) {
    load({.elixir = 0});
    std::vector<std::pair<std::string, double>> beats;
    for (const std::string_view key : {StepEvent::PRE_STEP, StepEvent::POST_STEP})
        clock().addEventListener(key,
                                 {this, [&, key](const StepEvent& event) { beats.emplace_back(key, event.time()); }});
    for (int step = 0; step < 5; ++step)
        queue(step, gift());
    frame(0.95);
    EXPECT_THAT(beats, IsEmpty());
    frame(0.1);
    EXPECT_EQ(clock().step(), 1);
    // Three steps run in this frame, yet the listeners hear one pair of beats, which carries the
    // whole 0.35 and not 0.1 for each step.
    frame(0.35);
    EXPECT_EQ(clock().step(), 4);
    EXPECT_THAT(beats, ElementsAre(testing::Pair("stepEvent.preStep", testing::DoubleEq(0.1)),
                                   testing::Pair("stepEvent.postStep", testing::DoubleEq(0.1)),
                                   testing::Pair("stepEvent.preStep", testing::DoubleEq(0.35)),
                                   testing::Pair("stepEvent.postStep", testing::DoubleEq(0.35))));

    // The packet lifts the pause, but the clock stays at 4. A running battle would have gone to
    // ten steps before the newest, 29 - 10 = 19.
    location().pause();
    queue(clock().step() + 25, gift());
    EXPECT_EQ(clock().step(), 4) << "a paused battle does not hurry";
    EXPECT_FALSE(location().isPaused());

    EXPECT_EQ(clock().chestId(), -1);
    send("finishBattle", Value::map({{"step", 0}, {"chestId", 5}}));
    EXPECT_EQ(clock().chestId(), 5);
    frame(0.3);
    EXPECT_FALSE(clock().isFinished()) << "step 0 ends nothing";

    int finishes = 0;
    clock().addEventListener(LocationEvent::FINISH, {this, [&] { ++finishes; }});
    finishAt(clock().step() - 2);
    frame(0.1);
    EXPECT_EQ(finishes, 1) << "a passed step ends the fight after the next";
    EXPECT_FALSE(get<stage::animation::Juggler>().contains(&clock()));
    const int gifts = elixir(), last = clock().step();
    // Packets after the end change neither step nor elixir, not even one 30 steps ahead, which
    // would have made a running clock hurry.
    queue(last + 1, gift());
    queue(last + 30, gift());
    frame(1);
    EXPECT_EQ(elixir(), gifts);
    EXPECT_EQ(clock().step(), last);
}

TEST_F(BattleClock, TakesNoTimeOverAStepFarAhead) {
    begin({.elixir = 0});
    spawn(10, card::FREEZE, ENEMY, {900, 2000});
    spawn(11, card::SWORDSMAN, ENEMY, {900, 2000});
    queue(clock().step() + 5, gift());
    // The gap has to be jumped and not counted through step by step, while batches waiting in it,
    // such as the one at +5, still run.
    queue(2'000'000'000, gift());
    EXPECT_NEAR(clock().step(), 2'000'000'000 - 10, 1);
    EXPECT_EQ(elixir(), 1) << "the steps on the way have run";
    queue(std::numeric_limits<int>::max(), gift());
    frame(5);
    EXPECT_EQ(elixir(), 2);

    load({.currentStep = 2'000'000'000});
    EXPECT_TRUE(location().isPaused());
}

TEST_F(BattleClock, AnnouncesTheLastMinuteAndGrantsExtraTimeOnce) {
    load({.timeLeft = 68'000});
    EXPECT_TRUE(banners().splashScreen().visible());
    pass(5.5);
    EXPECT_TRUE(banners().fightNotification().visible());

    auto& regeneration = get<LocationFightElixirManager>();
    // Starts from an empty bar, so the share reached gives the speed: 0.25 in 0.7 s is 2.8 s for
    // one elixir, and 0.5 in the last minute is 1.4 s.
    const auto fillIn = [&](double seconds) {
        regeneration.resetRegeneration();
        pass(seconds);
        return regeneration.percentToNextOne();
    };
    EXPECT_NEAR(fillIn(0.7), 0.25, 1e-6);
    pass(3);
    EXPECT_TRUE(banners().timeLeftNotification().visible());
    EXPECT_NEAR(fillIn(0.7), 0.5, 1e-6);
    pass(2);
    EXPECT_TRUE(banners().elixirNotification().visible());

    pass(58);
    EXPECT_EQ(played("sound_minute_left"), 1);
    EXPECT_NEAR(played("sound_second_left"), 9.5, 0.5);
    EXPECT_TRUE(clock().isAdditionalTime());
    EXPECT_TRUE(banners().extraTimeNotification().visible());
    pass(2);
    EXPECT_TRUE(banners().suddenDeathNotification().visible());
    EXPECT_TRUE(redTimer());

    frame(60);
    pass(2);
    EXPECT_EQ(clock().remainingTime(), 0);
    EXPECT_TRUE(redTimer()) << "until the next battle";
    load({});
    EXPECT_FALSE(redTimer());
}

TEST_F(BattleClock, ALateJoinShowsBothTimeBannersAtOnceAndExtraTimeTheHalfMinuteAgain) {
    const auto timeLeft = [this] {
        return game::Elements(&banners().timeLeftNotification()).text("numbersTextShadow").text();
    };
    const auto passUntil = [this](auto done) {
        // The limit of 2000 frames, 100 s in all, makes a condition that does not come true fail
        // in the checks instead of hanging the test.
        for (int frames = 0; !done() && frames < 2000; ++frames)
            pass(0.05);
    };
    const auto left = [this](double seconds) { return [this, seconds] { return clock().remainingTime() <= seconds; }; };
    // 25 s is past both marks, 60 and 30, so the one banner is filled twice, while its sound plays
    // once.
    begin({.timeLeft = 25'000});
    EXPECT_TRUE(banners().timeLeftNotification().visible());
    EXPECT_EQ(timeLeft(), "30") << "the half minute is written over the minute";
    EXPECT_EQ(played("sound_minute_left"), 1);

    passUntil([this] { return clock().isAdditionalTime(); });
    ASSERT_TRUE(clock().isAdditionalTime());
    const int ticks = played("sound_second_left");
    passUntil(left(31));
    EXPECT_FALSE(banners().timeLeftNotification().visible());
    passUntil(left(29.5));
    EXPECT_TRUE(banners().timeLeftNotification().visible());
    EXPECT_EQ(timeLeft(), "30");
    passUntil(left(0));
    EXPECT_EQ(played("sound_minute_left"), 1);
    EXPECT_EQ(played("sound_second_left"), ticks) << "extra time has no countdown";
}

TEST_F(BattleClock, ASplashNamesTheTrainingOrTheArenaAndAReplayShowsOnlyItsEnd) {
    load({.type = FightType::REPLAY, .elixir = 0});
    EXPECT_FALSE(banners().splashScreen().visible());
    queue(20, gift());
    finishAt(22);
    // One long frame is enough, as a replay does not pause for want of news and stops at its
    // finish.
    frame(100);
    EXPECT_TRUE(banners().matchOverNotification().visible());
    pass(2.5);
    EXPECT_TRUE(showsResults()) << "a replay ends in the same window";

    const auto splash = [this] { return game::Elements(&banners().splashScreen()).text("text").text(); };
    const auto& localizer = player->get<game::ILocalizeProvider>();
    load({.type = FightType::TRAINING});
    EXPECT_TRUE(banners().splashScreen().visible());
    EXPECT_EQ(splash(), localizer.localize(game::Texts::FIGHT_TRAIN));
    load({});
    const int arena = player->get<game::ArenaManager>().currentArenaLevel();
    EXPECT_EQ(splash(), localizer.localize(player->get<game::ArenaRecordMap>().getByLevel(arena)->name));
}

TEST_F(BattleClock, CountsCrownsAndEndsWhereTheServerSays) {
    begin({.timeLeft = 3000});
    const auto& stars = get<LocationStarsManager>();
    setHp(ENEMY_RIGHT, 0);
    EXPECT_EQ(stars.getStars(userId()), 1);
    EXPECT_EQ(played("sound_get_star1"), 1);
    pass(0.5);
    EXPECT_NE(layers().container().position(), Point());
    pass(2);
    EXPECT_EQ(layers().container().position(), Point());
    EXPECT_FALSE(clock().isAdditionalTime()) << "the towers are not equal";

    setHp(OWN_KING, 0);
    EXPECT_EQ(stars.getStars(ENEMY), 3);
    // The sum is still 1: the king's tower that fell is the user's own, and the crowns it gives
    // the enemy come without a sound.
    EXPECT_EQ(played("sound_get_star1") + played("sound_get_star3"), 1);

    const int last = clock().step() + 30;
    finishAt(last);
    // 25 steps without news would pause a battle whose end is unknown. Here the end is 30 steps
    // off, so the clock runs on and stops exactly there, though 3.5 s would make 35.
    frame(2.5);
    EXPECT_FALSE(location().isPaused()) << "no more news is due";
    frame(1);
    EXPECT_EQ(clock().step(), last);
    EXPECT_TRUE(banners().matchOverNotification().visible());
    pass(2.5);
    EXPECT_TRUE(showsResults());
}

TEST_F(BattleClock, CountsTowersAsTheyComeAndGoAndCrownsOnlyTheUsersBlows) {
    for (const bool watching : {false, true}) {
        SCOPED_TRACE(watching);
        begin({.watching = watching});
        const auto& towers = get<LocationTowersManager>();
        const auto& stars = get<LocationStarsManager>();
        const int bottom = location().bottomPlayerId(), top = location().topPlayerId();
        EXPECT_TRUE(towers.equalsUsersTowersCount());
        EXPECT_EQ(towers.getVantorTowerCount(top), 3);
        EXPECT_EQ(stars.getStars(bottom) + stars.getStars(top), 0);
        const int sounds = played("sound_get_star1");

        setHp(ENEMY_LEFT, 0);
        EXPECT_FALSE(towers.equalsUsersTowersCount());
        // One of three towers fell and 1 remains: this number leaves out the king's tower, while
        // getVantorTowerCount includes it, as the 2 further down shows.
        EXPECT_EQ(towers.getRemainingVantorTower(top), 1);
        EXPECT_EQ(stars.getStars(bottom), 1);
        EXPECT_EQ(played("sound_get_star1"), sounds + (watching ? 0 : 1));
        setHp(OWN_RIGHT, 0);
        EXPECT_TRUE(towers.equalsUsersTowersCount()) << "one each";
        EXPECT_EQ(stars.getStars(top), 1);
        EXPECT_EQ(played("sound_get_star1"), sounds + (watching ? 0 : 1)) << "no crown for the user's own tower";
        EXPECT_DOUBLE_EQ(get<LocationShakeManager>().remainingTime(), 1) << "every fall shakes the board";

        const int kings = played("sound_get_star3");
        setHp(ENEMY_KING, 0);
        EXPECT_EQ(stars.getStars(bottom), 3) << "the king's tower is worth all three";
        EXPECT_EQ(played("sound_get_star3"), kings + (watching ? 0 : 1));

        get<LocationBuildingManager>().removeAll();
        EXPECT_EQ(towers.getVantorTowerCount(bottom), 2) << "the end's clearing changes no count";
        EXPECT_EQ(stars.getStars(bottom), 3);
        // An id of neither side is not refused; it gets 3 here, not 0.
        EXPECT_EQ(stars.getStars(ENEMY + 2), 3) << "nobody of this fight";
    }
}

TEST_F(BattleClock, PlaysAReplayToItsLastAction) {
    load({.type = FightType::REPLAY, .elixir = 0});
    EXPECT_EQ(screen(), "battleReplay");
    queue(50, gift());
    EXPECT_EQ(clock().step(), 0) << "a replay does not hurry";
    frame(100);
    EXPECT_TRUE(clock().isFinished());
    // The last action is at 50; the clock runs one step past it, 51, and then names 52 as the
    // next.
    EXPECT_EQ(clock().step(), 52);
    EXPECT_EQ(elixir(), 1);

    load({.type = FightType::REPLAY});
    // A live fight would go on to wait for news here; an empty replay is over after its first
    // step.
    frame(1.2);
    EXPECT_TRUE(clock().isFinished()) << "nothing to play";
    EXPECT_EQ(clock().step(), 1);
}

}
}
