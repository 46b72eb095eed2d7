/*
 * Drives a whole client through staged fights and replays and checks what the player sees and
 * hears: the heads-up display, the hand of cards, the banners, the replay's buttons and the result
 * window. A test usually stages a battle, lets it run, sends the packet that finishes it and then
 * reads texts, visibility and the sound log. The fixture's helpers look up the current screen,
 * window and location at each call, because these change as battles come and go. Many checks
 * concern order: what is still loaded, open or already sent at the moment when the main screen
 * appears.
 */
#include "game/view/screens/battle/BattleScreen.h"
#include "game/configurations/Configuration.h"
#include "game/locations/LocationModel.h"
#include "game/locations/fights/LocationFightManager.h"
#include "game/locations/fights/TowerManagers.h"
#include "game/locations/fights/info/FightInfo.h"
#include "game/managers/arenas/ArenaManager.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/managers/user/UserManager.h"
#include "game/modules/fullscreens/FullScreenManager.h"
#include "game/modules/sounds/SoundManager.h"
#include "game/records/ArenaRecord.h"
#include "game/records/ShopRecords.h"
#include "game/view/ViewContext.h"
#include "game/view/screens/battle/NotificationMediator.h"
#include "game/view/screens/battle/deck/DeckMediator.h"
#include "game/view/screens/replay/ReplayScreen.h"
#include "game/view/windows/WindowMediator.h"
#include "game/view/windows/fightEnd/FightEndWindow.h"
#include "journeys/support/StagedFight.h"
#include "stage/display/Stage.h"
#include "support/TestLog.h"

namespace {

using namespace game;
using testing::ElementsAre;

class BattleScreens : public tests::StagedFight {
protected:
    // The callback edits the fight's description before the client receives it, so the client sees
    // this type from the start.
    void stageFightOfType(int type) {
        stageFight([&](Value& info) { info.set("type", type); });
    }

    /// A replay ends with its last action, and a building loses hit points all the while.
    void stageLongReplay() {
        stageReplay(30, [&] { skirmish->deploy("cannon", BOTTOM, 9, 22); });
    }

    /// The user, who then is in training for as long as the wins are fewer than four.
    void enterWithTrainingWins(int wins) {
        enter();
        Value info = Value::map().set("id", user().id).set("name", "Skipper").set("trainingCount", wins);
        receive("userInfo", info);
        ASSERT_EQ(user().trainingCountWin(), wins);
    }

    UserManager& user() const { return player->get<UserManager>(); }
    WindowsManager& windows() const { return player->get<WindowsManager>(); }
    ScreenManager& screens() const { return player->get<ScreenManager>(); }
    bool loaded() const { return player->get<ILocationModel>().loaded(); }
    /// The heads-up display of a fight, or the buttons of a replay.
    const Elements& hud() const {
        // The answer belongs to the screen that is active now. After a switch between fight and
        // replay it has to be asked for again, unless a test wants to go on watching the old
        // screen.
        const DisplayObject& screen = *screens().activeScreen();
        const auto* fight = as<BattleScreenView>(&screen);
        return fight ? fight->deck() : cast<ReplayScreenView>(screen).ui();
    }
    battle::DeckMediator& hand() const {
        return cast<BattleScreenMediator>(location().get<IBaseBattleScreenMediator>()).deck();
    }
    const Elements& window(const WindowId& id = WindowId::FIGHT_END) const { return windows().getWindow(id)->ui(); }

    /// Whether the sound was started since the last time that this was asked.
    bool heard(std::string_view id, const Channel& channel = Channel::FX) const {
        // Stopping the sound is what resets the answer: a second call without a new start in
        // between gives false.
        SoundController& sound = player->get<SoundManager>().getChannel(channel).getBy(id);
        const bool playing = sound.isPlaying();
        sound.stop();
        return playing;
    }

    void tap(const DisplayObject& element) {
        player->tap(element);
        run(0.6);
    }

    // Brings down towers of that side by having the other side, 1 - side, drop twelve rockets on
    // each. The towers stand at y 6.5 for TOP and at 32 - 6.5 = 25.5 for BOTTOM. The eight seconds
    // give the rockets time to land.
    void fell(int side, std::initializer_list<double> towersAtX) {
        for (const double x : towersAtX)
            for (int i = 0; i < 12; ++i)
                skirmish->deploy("spell_rocket", 1 - side, x, side == TOP ? 6.5 : 25.5);
        run(8);
    }

    /// Ends the fight as it stands, and runs until the result is up.
    void finish(int ratingChange = 0, int gold = 0, int chestId = -1) {
        // The packet names the step that the staged fight has reached, so the client ends it there
        // and not earlier or later. The defaults stand for a result without any prize, with -1 for
        // no chest.
        receive("finishBattle", Value::map()
                                    .set("step", skirmish->step())
                                    .set("ratingChange", ratingChange)
                                    .set("gold", gold)
                                    .set("chestId", chestId));
        ASSERT_TRUE(runUntil([&] { return windows().isOpen(WindowId::FIGHT_END); }));
        run(2);
    }

    /// How many effects have been started so far.
    static long effectsPlayed() {
        // Counts lines of the log, so a test has to compare two counts to learn what was played in
        // between.
        return std::count_if(tests::logLines().begin(), tests::logLines().end(), [](const std::string& line) {
            return line.find("SoundChannel][play] sound_") != line.npos;
        });
    }

    // Gives the same chest at each call, so a test can send this id and look up the expected name
    // and icon afterwards.
    int anyChestId() const { return player->get<ChestRecordMap>().collection().front()->id; }

    /// Checks the result's texts in both languages and shapes, and keeps its screenshots where they are kept.
    void lookAtResult(const std::string& name) {
        // Four passes, two languages by two window sizes. The last one leaves the client in
        // English at 576 by 1024, and whatever a test does afterwards runs in that state.
        for (const char* language : {"ru", "en"})
            for (const host::Size size : {host::Size{768, 1024}, {576, 1024}}) {
                player->get<LocalizationManager>().setLanguage(language);
                player->window().resize(size);
                run(0.1);
                EXPECT_THAT(player->problemsOnScreen(), ElementsAre()) << language << " " << size.width;
                player->screenshot(formatString("fight-end-{0}-{1}-{2}", name, language, size.width));
            }
    }
};

TEST_F(BattleScreens, ThePanelShowsEachOpponentAfresh) {
    // The first three rows share one owner id and differ in the clan alone, so a panel that kept
    // what it knew about an owner would fail. An icon that the kit does not have, or none, falls
    // back to icon_clan_gerb. Owner -1 has no clan and no rating to show.
    const struct {
        int ownerId;
        const char *clan, *clanName, *icon;
        bool rated;
    } opponents[] = {
        {7, R"({"name": "Gulls", "icon": "badge_3"})", "Gulls", "badge_3", true},
        {7, R"({"name": "Terns", "icon": "badge_of_a_later_version"})", "Terns", "icon_clan_gerb", true},
        {7, R"({"name": "Skuas", "icon": ""})", "Skuas", "icon_clan_gerb", true},
        {-1, "null", "No clan", "icon_clan_gerb", false},
    };
    for (const auto& opponent : opponents) {
        SCOPED_TRACE(opponent.clan);
        // The second player is copied, changed and put back into a new list; the first stays as
        // staged.
        stageFight([&](Value& info) {
            Value other = info["players"][1];
            other.set("ownerId", opponent.ownerId).set("clanInfo", parseJson(opponent.clan));
            info.set("players", Value::array({info["players"][0], other}));
        });
        const Elements panel = hud().at("user");
        EXPECT_EQ(panel.text("name").text(), "Old Salt");
        EXPECT_EQ(panel.text("rating").text(), "420");
        EXPECT_EQ(panel.text("clanName").text(), opponent.clanName);
        EXPECT_EQ(panel.get<ImageBox>("clanIcon").texture(), panel.kit().texture(opponent.icon));
        EXPECT_EQ(panel["rating"].visible(), opponent.rated);
        EXPECT_EQ(panel["ratingIcon"].visible(), opponent.rated);
    }

    // With the second player left out there is nothing to fill the panel from, so the texts of the
    // last row above have to stay.
    stageFight([&](Value& info) { info.set("players", Value::array({info["players"][0]})); });
    EXPECT_EQ(hud().text("user/name").text(), "Old Salt") << "a battle without an opponent leaves the panel";
    EXPECT_EQ(hud().text("user/clanName").text(), "No clan");
}

TEST_F(BattleScreens, TheTimerShowsTheTimeLeftOfARunningFight) {
    stageFight();
    const auto& fight = location().get<LocationFightManager>();
    const std::string shown = hud().text("timer/time").text();
    EXPECT_EQ(shown, player->get<TimerManager>().formatWith(fight.remainingTime()));
    run(3);
    EXPECT_NE(hud().text("timer/time").text(), shown);
    EXPECT_EQ(hud().text("timer/time").text(), player->get<TimerManager>().formatWith(fight.remainingTime()));
}

TEST_F(BattleScreens, TheEdgeGroupsFollowTheScreensEdges) {
    for (const bool replay : {false, true}) {
        SCOPED_TRACE(replay);
        replay ? stageLongReplay() : stageFight();
        // A narrow, a usual and a wide window. The left group has its origin at 0 and the right
        // group at the full width, while the whole stays centred: 1600 wide gives a middle of 800.
        for (const host::Size size : {host::Size{540, 1024}, {768, 1024}, {1600, 900}}) {
            player->window().resize(size);
            run(0.1);
            EXPECT_NEAR(hud()["left"].localToGlobal().x, 0, 0.01);
            EXPECT_NEAR(hud()["right"].localToGlobal().x, size.width, 0.01);
            EXPECT_NEAR(hud().root().bounds().center().x, size.width / 2.0, 1);
        }
    }
}

TEST_F(BattleScreens, EachScreenAndBannerFitsItsTextsInBothLanguagesAndShapes) {
    for (const bool replay : {false, true}) {
        replay ? stageLongReplay() : stageFight();
        run(7);
        // The fight stands still under its banners; the replay plays, and shows so.
        if (!replay) location().pause();
        IBattleNotifications& banners = *location().get<IBaseBattleScreenMediator>().notifications();
        banners.setTimeLeftNotificationText(30);
        banners.setTimeCounterNotificationText(7);
        banners.setExtraTimeNotificationNumberText(60);
        // The banners share one parent, so reaching it through the splash gives the list of them
        // all for the loop below.
        const Container& layer = *banners.splashScreen().parent();
        for (const char* language : {"ru", "en"})
            for (const host::Size size : {host::Size{768, 1024}, {576, 1024}}) {
                player->get<LocalizationManager>().setLanguage(language);
                player->window().resize(size);
                run(0.1);
                const std::string shape = formatString("{0}-{1}", language, size.width);
                EXPECT_THAT(player->problemsOnScreen(), ElementsAre()) << shape;
                player->screenshot((replay ? "replay-" : "battle-") + shape);
                // A replay gets an empty list here, so banners are shown one by one for a fight
                // only. Each is hidden again before the next, or texts of two banners would
                // overlap and count as a problem.
                for (const Ref<DisplayObject>& banner : replay ? Container::Children() : layer.children()) {
                    banner->setVisible(true);
                    // A banner may have been faded out, and being visible alone would then show
                    // nothing.
                    banner->setAlpha(1);
                    EXPECT_THAT(player->problemsOnScreen(), ElementsAre()) << banner->name() << " " << shape;
                    player->screenshot(formatString("banner-{0}-{1}", banner->name(), shape));
                    banner->setVisible(false);
                }
            }
    }
}

TEST_F(BattleScreens, ACrownSoundsWhenItIsWonAndNotWhenABattleLoads) {
    stageFight();
    fell(TOP, {3.5});
    EXPECT_EQ(hud().text("right/userStars").text(), "1");
    EXPECT_EQ(hud().text("right/enemyStars").text(), "0");
    EXPECT_TRUE(heard(Sounds::SOUND_GET_STAR));
    // Repeats the event by hand without any change in the counts. The sound has to hang on a
    // higher count and not on the event itself.
    location().get<LocationStarsManager>().dispatchEventWith(Event::CHANGE);
    EXPECT_FALSE(heard(Sounds::SOUND_GET_STAR)) << "the counts are as they were";

    // A new battle takes the count back from 1 to 0. That is a change too, but no crown was won,
    // so it has to stay silent.
    stageFight();
    EXPECT_EQ(hud().text("right/userStars").text(), "0");
    EXPECT_FALSE(heard(Sounds::SOUND_GET_STAR));
}

TEST_F(BattleScreens, BothScreensFollowAReplayAndItsCrownSoundsOnce) {
    stageFight();
    const Elements fightHud = hud();
    // Counts starts in the log, because heard() tells whether a sound was started but not how
    // often. Two screens listen here, and both might have played it.
    const auto crownsHeard = [] {
        return std::count_if(tests::logLines().begin(), tests::logLines().end(), [](const std::string& line) {
            return line.ends_with(std::string("[play] ") + Sounds::SOUND_GET_STAR);
        });
    };

    stageReplay(20, [&] {
        // The same rockets as in fell(), but placed while the replay is being recorded, so that
        // the tower falls during playback.
        for (int i = 0; i < 12; ++i)
            skirmish->deploy("spell_rocket", 1 - TOP, 3.5, 6.5);
    });
    ASSERT_EQ(screens().activeScreenID(), ScreenId::BATTLE_REPLAY);
    const long before = crownsHeard();
    ASSERT_TRUE(runUntil([&] { return hud().text("right/userStars").text() == "1"; }));
    EXPECT_EQ(fightHud.text("right/userStars").text(), "1") << "the fight's screen follows the replay too";
    EXPECT_EQ(crownsHeard() - before, 1);
}

TEST_F(BattleScreens, OnlyAPractisedPlayerMayLeaveATrainingFight) {
    // Three wins are one short of the four that end training, so the single win added below
    // crosses the line.
    enterWithTrainingWins(3);
    stageFightOfType(FightType::TRAINING);
    EXPECT_FALSE(hud()["closeButton"].visible());
    user().onFightWin();
    stageFightOfType(FightType::BATTLE);
    EXPECT_FALSE(hud()["closeButton"].visible());
    player->get<Configuration>().forseExitFromFight = true;
    stageFightOfType(FightType::BATTLE);
    EXPECT_TRUE(hud()["closeButton"].visible());
    // Taken back so that the training fight below shows its button because of the four wins and
    // not because of this setting.
    player->get<Configuration>().forseExitFromFight = false;

    stageFightOfType(FightType::TRAINING);
    run(1);
    tap(hud()["closeButton"]);
    ASSERT_TRUE(windows().isOpen(WindowId::CONFIRMATION));
    const Elements question = window(WindowId::CONFIRMATION);
    const auto& words = player->get<LocalizationManager>();
    EXPECT_EQ(question.text("title").text(), words.localize(Texts::FIGHT_EXIT_UP));
    EXPECT_EQ(question.text("description").text(), words.localize(Texts::FIGHT_EXIT_TEXT));
    EXPECT_EQ(question.text("button/title").text(), words.localize(Texts::YES));
    // The question alone must not end anything: the request may leave only after the confirming
    // tap.
    EXPECT_TRUE(requests("stopFight").empty());

    // The request leaves before the main screen shows, and the battle is disposed after that.
    const auto stopsSent = [] {
        return std::count_if(tests::logLines().begin(), tests::logLines().end(),
                             [](const std::string& line) { return line.ends_with("<-OUT-stopFight"); });
    };
    const long before = stopsSent();
    bool stoppedFirst = false, loadedAtMain = false;
    // The listener notes the state at the very moment of the switch. Looking after the tap would
    // be too late, since by then the battle is gone and the order can no longer be told.
    screens().addEventListener(ScreenEvent::CHANGE, {this, [&] {
                                                         stoppedFirst = stopsSent() > before;
                                                         loadedAtMain = loaded();
                                                     }});
    tap(question["button"]);
    EXPECT_TRUE(stoppedFirst);
    EXPECT_TRUE(loadedAtMain);
    EXPECT_EQ(requests("stopFight").size(), 1u);
    EXPECT_EQ(screens().activeScreenID(), ScreenId::MAIN);
    EXPECT_FALSE(loaded());
    EXPECT_TRUE(heard(Sounds::SOUND_RETURN_SCENE));
}

/// The battle is paused, so that its driver says nothing and the test speaks to the hand alone.
class Hand : public BattleScreens {
protected:
    void SetUp() override {
        stageFight();
        run(1);
        location().pause();
        // The glow fills half of the bar at this point, so its width divided by 0.5 is the width
        // of a full bar. share() measures the other bars against it, and 1 means full.
        fullWidth = hud()["elixir/progressGlow"].width() / 0.5;
    }

    double share(const char* bar) const { return hud().at("elixir")[bar].width() / fullWidth; }

    double fullWidth = 0;
};

TEST_F(Hand, ASelectedCardRisesAndMarksItsCostOnce) {
    std::vector<int> announced;
    hand().addEventListener(Event::TRIGGERED, {this, [&](Event& event) { announced.push_back(event.data().toInt()); }});
    // Card 0 costs more than the bar of 10 can show, so its mark has to stop at a share of 1. Card
    // 2 marks 4 / 10 = 0.4, and 0.6 once its cost changes to 6 while it is selected.
    hand().updateCardCost(0, 12);
    hand().updateCardCost(2, 4);

    // Selecting nothing while nothing is selected announces nothing, and neither does selecting
    // card 2 a second time. That leaves 0, 2 and the -1 of unselect in the list.
    hand().select(-1);
    hand().select(0);
    EXPECT_DOUBLE_EQ(share("selectCardelExir"), 1);
    hand().select(2);
    hand().select(2);
    EXPECT_DOUBLE_EQ(share("selectCardelExir"), 0.4);
    EXPECT_EQ(hand().card(0).y(), hand().card(0).initY());
    EXPECT_EQ(hand().card(2).y(), hand().card(2).initY() - 30);
    hand().updateCardCost(2, 6);
    EXPECT_DOUBLE_EQ(share("selectCardelExir"), 0.6);

    hand().unselect();
    EXPECT_FALSE(hud()["elixir/selectCardelExir"].visible());
    EXPECT_THAT(announced, ElementsAre(0, 2, -1));

    hand().hideCard(3);
    EXPECT_FALSE(hand().card(3).visible());
    hand().visibleAt(3, true);
    EXPECT_TRUE(hand().card(3).visible());
}

TEST_F(Hand, TheBarSpringsOnTheBattlesClockWhileSweepAndShakeGoOn) {
    const DisplayObject &sweep = hud()["elixir/elixirFull"], &icon = hud()["card1/card1/icon"];
    // The ghost bar runs ahead of the whole points by the fraction already regenerated: (5 + 0.7)
    // / 10 = 0.57.
    hand().setElixir(5, 10, 0.7);
    EXPECT_DOUBLE_EQ(share("progressGhost"), 0.57);

    hand().setElixir(10, 10, 0);
    EXPECT_TRUE(sweep.visible());
    EXPECT_EQ(sweep.width(), 1);
    hand().shake(true);
    // Taken before time moves, to compare against. play() advances the client but not the paused
    // battle, so sweep and shake move on while the bar waits at 0.5 for the hand's own
    // advanceTime.
    const double start = sweep.x(), tilt = icon.rotation();
    player->play(0.1);
    EXPECT_EQ(hud().text("elixir/value").text(), "10");
    EXPECT_DOUBLE_EQ(share("progressComplete"), 0.5);
    EXPECT_NE(icon.rotation(), tilt);
    // After 0.1 s the sweep has covered a twentieth of its way, which makes a run two seconds
    // long. At 3.9 s in all it is therefore close to the end of its second run.
    EXPECT_NEAR(sweep.width(), (fullWidth + 300) / 20, 0.5);
    player->play(3.8);
    EXPECT_NEAR(sweep.bounds().right(), start + fullWidth, 0.5) << "in its second run it shrinks into the end";
    hand().advanceTime(0.3);
    EXPECT_DOUBLE_EQ(share("progressComplete"), 1) << "the overshoot is not drawn";
    EXPECT_GT(hand().targetValue(), 10) << "the spring overshoots";
    hand().advanceTime(1);
    EXPECT_DOUBLE_EQ(hand().targetValue(), 10);
    EXPECT_EQ(hand().fullElixirImage(), 0);

    // Falling below the maximum does not cut the sweep off; playing 2.1 s lets the run that is
    // under way finish, and no new one follows.
    hand().setElixir(6, 10, 0);
    hand().shake(false);
    hand().advanceTime(0.5);
    player->play(2.1);
    EXPECT_DOUBLE_EQ(share("progressComplete"), 0.6);
    EXPECT_FALSE(sweep.visible());
    EXPECT_EQ(icon.rotation(), 0);
}

TEST_F(Hand, ADearCardFillsClockwiseFromTheTop) {
    DisplayObject& colour = hud()["card1/card1/iconHidden"];
    // Tests one point 60 pixels from the middle, at an angle counted clockwise from the top.
    // Because y grows downwards, 0 degrees is (0, -60) and 90 degrees is (60, 0). The hit test
    // finds nothing where the coloured picture is cut away.
    const auto filledAt = [&](double degrees) {
        const double angle = degrees * std::acos(-1) / 180;
        return colour.hitTest(colour.localBounds().center() + Point{std::sin(angle), -std::cos(angle)} * 60) != nullptr;
    };
    const auto& icon = hud().get<ImageBox>("card1/card1/icon");
    // With 1.5 of 4 the filled part is 1.5 / 4 * 360 = 135 degrees, so 132 lies inside and 138
    // outside. The points at 3 and 357 show on which side of the top the filling begins.
    hand().cardEnabled(0, false, 4, 1.5);
    EXPECT_TRUE(colour.visible());
    EXPECT_FALSE(icon.saturated());
    EXPECT_EQ(icon.color(), 0xFFFFFFu) << "grey, and not darkened as well";
    EXPECT_TRUE(filledAt(3) && filledAt(132));
    EXPECT_FALSE(filledAt(138) || filledAt(357));

    // More than is needed, 9 of 4, has to stop at a full circle and not start a second one.
    hand().cardEnabled(0, false, 4, 9);
    EXPECT_TRUE(filledAt(357));
    hand().cardEnabled(0, true, 0, 0);
    EXPECT_FALSE(colour.visible());
}

TEST_F(Hand, FadesInOnceAfterEachResetAndTakesNoTouchesUntilThen) {
    hand().setElixir(10, 10, 0);
    hand().resetElixir();
    // Time alone must not bring the hand back, neither the battle's nor the client's. The fade
    // waits for a card to be updated, which the loop below does.
    hand().advanceTime(5);
    player->play(2.1);
    EXPECT_EQ(hand().view().alpha(), 0);
    EXPECT_FALSE(hud()["elixir/elixirFull"].visible());

    EXPECT_TRUE(hand().view().touchable()) << "hidden, but untouchable only once it fades in";
    // The fade takes one second, so steps of 0.5 give 0.5 and then 1. The hand is updated before
    // every step, and the third round shows that this does not start the fade again.
    for (const double alpha : {0.5, 1.0, 1.0}) {
        hand().updateCard(0, 1, 1);
        hand().advanceTime(0.5);
        EXPECT_EQ(hand().view().alpha(), alpha);
        EXPECT_EQ(hand().view().touchable(), alpha == 1);
    }
}

TEST_F(Hand, ShowsTheWaitForTheNextCardAndExtraTime) {
    // The wait is rounded up to whole seconds, so 1.5 reads "02s" and the display does not reach
    // zero before the card is there.
    hand().setTime(1.5);
    EXPECT_EQ(hud().text("next/time").text(), "02s");
    hand().setTime(0);
    EXPECT_FALSE(hud()["next/time"].visible());
    hand().updateNext(nullptr, false, 7);
    EXPECT_EQ(hand().nextCost(), "7");
    EXPECT_FALSE(hud()["next"].saturated());
    EXPECT_EQ(hud().text("elixir/max").text(), "Max 10");

    hand().setAvailableRedBackground(true);
    EXPECT_TRUE(hud()["timer/redBackground"].visible());
    EXPECT_EQ(hud().text("timer/remainingTime").text(), "Extra time");
}

TEST_F(BattleScreens, TheHandsFullScreenButtonShowsOffAPhoneAndSwitchesFullScreen) {
    for (const auto& [profile, shown] : {std::pair{host::Profile::Phone, false}, {host::Profile::Desktop, true}}) {
        // A client's profile is set when it starts, so the second round needs a new client. In the
        // first round there is none to stop yet.
        if (player) stopClient(*player);
        if (profile == host::Profile::Phone) {
            enter();
        } else {
            // A desktop asks first which server to play on.
            player = &startClient({.size = {768, 1024}, .profile = profile});
            ASSERT_TRUE(player->waitUntilLoaded());
            player->waitForWindow(WindowId::START_DEBUG);
            player->tap("startDebug/button");
            player->waitFor("the login", [&] { return user().initialized(); });
            player->play(1.5);
        }
        stageFight();
        const DisplayObject& button = hud()["left/fullScreenButton"];
        ASSERT_EQ(button.visible(), shown);
        // The button is tapped only where it is shown, so `shown` is also the expected state of
        // full screen: the phone stays as it was.
        if (shown) tap(button);
        EXPECT_EQ(player->get<FullScreenManager>().fullScreen(), shown);
    }
}

TEST_F(BattleScreens, BannersStartHiddenTakeNoTouchesAndFollowTheLanguage) {
    stageLongReplay();
    IBattleNotifications& banners = *location().get<IBaseBattleScreenMediator>().notifications();
    const Elements ui(banners.splashScreen().parent());
    EXPECT_FALSE(ui.root().touchable());
    for (const Ref<DisplayObject>& banner : ui.root().children())
        EXPECT_FALSE(banner->visible()) << banner->name();

    // Set before the language changes, to show that the numbers and the player's name survive the
    // switch while the fixed words are translated.
    banners.setExtraTimeNotificationNumberText(60);
    banners.setTimeLeftNotificationText(30);
    banners.setTimeCounterNotificationText(7);
    player->get<LocalizationManager>().setLanguage("ru");
    EXPECT_EQ(ui.text("extraTimeNotification/numberText").text(), "+60");
    EXPECT_EQ(ui.text("timeLeftNotification/numbersTextShadow").text(), "30");
    EXPECT_EQ(ui.text("timeCounterNotification/text").text(), "7");
    EXPECT_EQ(ui.text("timeCounterNotification/textShadow").text(), "7");
    EXPECT_EQ(ui.text("fightNotification/text").text(), "В бой!");
    EXPECT_EQ(ui.text("playersScreen/attackerNameLabel").text(), "Old Salt");
}

TEST_F(BattleScreens, TheSplashNamesTheArenaOrTrainingAndAReplayOpensWithoutIt) {
    enter();
    const auto& arenas = player->get<ArenaRecordMap>();
    const Ref<ArenaRecord> arena = arenas.getByLevel(player->get<ArenaManager>().currentArenaLevel());
    ASSERT_TRUE(arena);
    const std::string arenaName = player->get<LocalizationManager>().localize(arena->name);
    // Makes sure that the name is a key with a translation; otherwise the comparison below would
    // also pass for a splash that shows the bare key.
    ASSERT_NE(arenaName, arena->name);
    const struct {
        int type;
        std::string splash;
    } fights[] = {
        {FightType::BATTLE, arenaName}, {FightType::CLAN, arenaName}, {FightType::TRAINING, "Training battle"}};
    for (const auto& fight : fights) {
        SCOPED_TRACE(fight.type);
        stageFightOfType(fight.type);
        // Looked up again for each fight, since the location and its mediator are those of the
        // battle just staged.
        IBattleNotifications& banners = *location().get<IBaseBattleScreenMediator>().notifications();
        EXPECT_TRUE(banners.splashScreen().visible());
        EXPECT_EQ(Elements(&banners.splashScreen()).text("text").text(), fight.splash);
    }
    player->get<LocalizationManager>().setLanguage("ru");
    IBattleNotifications& banners = *location().get<IBaseBattleScreenMediator>().notifications();
    EXPECT_EQ(Elements(&banners.splashScreen()).text("text").text(), "Training battle") << "kept until set again";

    stageLongReplay();
    IBattleNotifications& replay = *location().get<IBaseBattleScreenMediator>().notifications();
    EXPECT_FALSE(replay.splashScreen().visible());
    EXPECT_FALSE(replay.playersScreen().visible());
}

TEST_F(BattleScreens, AWonRankedFightShowsItsCrownsAndPrizesUntilItIsClosed) {
    stageFight();
    // Two towers of the enemy and one of the user give two blue stars and one red. They light up
    // from the left, then the right, and the centre stays grey.
    fell(TOP, {3.5, 14.5});
    fell(BOTTOM, {3.5});
    finish(25, 40, anyChestId());

    const auto won = [&](const std::string& stars) {
        std::vector<bool> coloured;
        for (const char* place : {"Left", "Right", "Center"})
            coloured.push_back(window()[stars + place].saturated());
        return coloured;
    };
    EXPECT_THAT(won("playerStarContainer/starBlue"), ElementsAre(true, true, false));
    EXPECT_THAT(won("enemyStarContainer/starRed"), ElementsAre(true, false, false));
    EXPECT_EQ(window().text("playerName").text(), "Skipper");
    EXPECT_EQ(window().text("enemyClanName").text(), "No clan");
    EXPECT_EQ(window().text("trophyContainer/trophyValue").text(), "25");
    EXPECT_EQ(window().text("rewardContainer/rewards/goldContainer/coinsContainer/goldValue").text(), "40");
    const Ref<ChestRecord> chest = player->get<ChestRecordMap>().getById(anyChestId());
    const auto& words = player->get<LocalizationManager>();
    EXPECT_EQ(window().text("rewardContainer/rewards/chestContainer/rewardName").text(), words.localize(chest->name));
    EXPECT_EQ(window().get<ImageBox>("rewardContainer/rewards/chestContainer/chest").texture(),
              window().kit().texture(chest->icon));
    EXPECT_EQ(window().text("VS").text(), words.localize(Texts::VS));
    EXPECT_EQ(window().text("trophyContainer/trophyText").text(), words.localize(Texts::TROPHIES));
    EXPECT_EQ(window().text("rewardContainer/rewardText").text(), words.localize(Texts::REWARDS));
    EXPECT_TRUE(heard(Sounds::MUSIC_WIN, Channel::MUSIC));
    lookAtResult("won");

    // A tap in the corner, outside the window, must not close the result.
    player->tap(5, 5);
    EXPECT_TRUE(windows().isOpen(WindowId::FIGHT_END));
    // The window closes first, the main screen shows with the battle still loaded, and the battle goes after it.
    bool closedFirst = false, loadedAtMain = false;
    screens().addEventListener(ScreenEvent::CHANGE, {this, [&] {
                                                         closedFirst = !windows().isOpen(WindowId::FIGHT_END);
                                                         loadedAtMain = loaded();
                                                     }});
    // Marks where the log stands before the tap, so that sounds from earlier in the test stay out
    // of the list below.
    const std::size_t linesBefore = tests::logLines().size();
    tap(window()["closeButton"]);
    EXPECT_TRUE(closedFirst);
    EXPECT_TRUE(loadedAtMain);
    EXPECT_FALSE(windows().isOpen(WindowId::FIGHT_END));
    EXPECT_EQ(screens().activeScreenID(), ScreenId::MAIN);
    EXPECT_FALSE(loaded());
    std::vector<std::string> effects;
    // The text searched for has 20 characters before "sound_", so the cut at + 20 keeps the whole
    // name of the effect. Other effects may be in the list as well, which is why the check asks
    // for a superset.
    for (std::size_t i = linesBefore; i < tests::logLines().size(); ++i)
        if (const std::size_t at = tests::logLines()[i].find("SoundChannel][play] sound_"); at != std::string::npos)
            effects.push_back(tests::logLines()[i].substr(at + 20));
    EXPECT_THAT(effects, testing::IsSupersetOf({"sound_close_popup", "sound_return_scene"}));
    // back() on an empty vector is undefined, hence the test for empty first.
    EXPECT_EQ(effects.empty() ? "" : effects.back(), "sound_return_scene") << "the return is heard last";
}

// A press that slides off springs the button back to where it stood: below the prizes, whatever the last result held.
TEST_F(BattleScreens, ThePressedCloseButtonStaysBelowThePrizesOfALaterResult) {
    stageFight();
    // This first result has neither gold nor a chest, so its layout differs from that of the
    // second one, where the button has to find its new place.
    finish(-20);
    tap(window()["closeButton"]);

    stageFight();
    finish(25, 40, anyChestId());
    const Elements result = window();
    const Point centre = tests::Player::centreOf(result["closeButton"]);
    player->press(centre.x, centre.y);
    run(0.1);
    // Lifting 40 pixels to the side makes this a slide, which releases the button without pressing
    // it.
    player->lift(centre.x + 40, centre.y);
    run(1);
    ASSERT_TRUE(windows().isOpen(WindowId::FIGHT_END)) << "a press that moved is no tap";
    EXPECT_GE(result["closeButton"].getBounds(nullptr).y, result["rewardContainer"].getBounds(nullptr).bottom());
    player->screenshot("fight-end-after-a-slid-press");
    tap(result["closeButton"]);
    EXPECT_FALSE(windows().isOpen(WindowId::FIGHT_END));
}

// The battle screen's settings may still be open as the match ends: the result then waits for them to close.
TEST_F(BattleScreens, AResultWaitsForTheWindowThatIsOpenAsTheMatchEnds) {
    stageFight();
    tap(hud()["left/settingButton"]);
    ASSERT_TRUE(windows().isOpen(WindowId::SETTINGS));
    // Sent by hand, because finish() demands that the result opens, and here it must not yet.
    receive("finishBattle", Value::map()
                                .set("step", skirmish->step())
                                .set("ratingChange", 25)
                                .set("gold", 40)
                                .set("chestId", anyChestId()));
    // The window exists as soon as it has been asked for, even while it waits. isOpen() is the
    // stricter question and stays false until the settings are closed.
    ASSERT_TRUE(runUntil([&] { return windows().getWindow(WindowId::FIGHT_END); })) << "the result was asked for";
    run(2);
    EXPECT_FALSE(windows().isOpen(WindowId::FIGHT_END));
    EXPECT_TRUE(windows().isOpen(WindowId::SETTINGS));

    player->pressBack();
    ASSERT_TRUE(runUntil([&] { return windows().isOpen(WindowId::FIGHT_END); }));
    run(2);
    EXPECT_EQ(window().text("trophyContainer/trophyValue").text(), "25");
    EXPECT_TRUE(loaded()) << "the battle waits behind its result";
    tap(window()["closeButton"]);
    EXPECT_EQ(screens().activeScreenID(), ScreenId::MAIN);
}

TEST_F(BattleScreens, BackOnTheResultLeavesTheBattle) {
    enter();
    stageFight();
    finish();
    player->pressBack();
    EXPECT_FALSE(windows().isOpen(WindowId::FIGHT_END));
    EXPECT_EQ(screens().activeScreenID(), ScreenId::MAIN);
    EXPECT_FALSE(loaded());
}

TEST_F(BattleScreens, PrizesAndTheTrainingWinDependOnTheKindOfFight) {
    constexpr int DRAW = -1;
    // The rows run in this order on one client, and the wins add up: a ranked win counts too and
    // takes 2 to 3, the training win makes 4, and then the count stands still. The chest
    // disappears for practice, which begins with four wins already. Gold shows for a battle that
    // brought some, trophies for a battle of any outcome.
    const struct {
        const char* name;
        int type, loser, gold;
        bool trophiesShown, goldShown, chestShown;
        int trainingWins;
    } fights[] = {
        {"drawn", FightType::BATTLE, DRAW, 0, true, false, true, 2},
        {"lost", FightType::BATTLE, BOTTOM, 9, true, true, true, 2},
        {"ranked", FightType::BATTLE, TOP, 9, true, true, true, 3},
        {"training-drawn", FightType::TRAINING, DRAW, 9, false, false, true, 3},
        {"training-won", FightType::TRAINING, TOP, 9, false, false, true, 4},
        {"practice", FightType::TRAINING, TOP, 9, false, false, false, 4},
    };
    enterWithTrainingWins(2);
    for (const auto& fight : fights) {
        SCOPED_TRACE(fight.name);
        stageFightOfType(fight.type);
        EXPECT_FALSE(windows().isOpen(WindowId::FIGHT_END)) << "the last result went with its battle";
        if (fight.loser != DRAW) skirmish->surrender(fight.loser);
        run(0.3);
        finish(-3, fight.gold, anyChestId());
        // Checking four combinations for each row takes time, so it is done only when the
        // environment asks for screenshots.
        if (std::getenv("GULLHAVEN_SCREENSHOTS")) lookAtResult(fight.name);

        const Elements rewards = window().at("rewardContainer/rewards");
        EXPECT_EQ(window()["trophyContainer"].visible(), fight.trophiesShown);
        EXPECT_EQ(rewards["goldContainer"].visible(), fight.goldShown);
        EXPECT_EQ(rewards["chestContainer"].visible(), fight.chestShown);
        EXPECT_EQ(window()["rewardContainer"].visible(), fight.chestShown);
        if (fight.goldShown) {
            const DisplayObject &chest = rewards["chestContainer"], &gold = rewards["goldContainer"];
            // The middle of the pair is half way between the left edge of the chest and the right
            // edge of the gold, and that has to be the middle of the container.
            EXPECT_NEAR((chest.x() + gold.x() + gold.width()) / 2, rewards.root().width() / 2, 1)
                << "the chest and the gold stand side by side in the middle, whatever the last result held";
        }
        // The user plays against TOP, so any other outcome, a draw included, gets the music of a
        // loss.
        EXPECT_EQ(heard(Sounds::MUSIC_LOOSE, Channel::MUSIC), fight.loser != TOP);
        EXPECT_EQ(user().trainingCountWin(), fight.trainingWins);
    }
}

TEST_F(BattleScreens, AWonReplayBringsNeitherPrizesNorATrainingWin) {
    enterWithTrainingWins(2);
    // The same replay twice, once of the user's own fight and once of a fight between others. The
    // surrender at its end makes a winner, so prizes would show if a replay gave any.
    for (const bool ofOthers : {false, true}) {
        SCOPED_TRACE(ofOthers);
        stageReplay(
            2, [&] { skirmish->surrender(TOP); }, ofOthers);
        ASSERT_TRUE(runUntil([&] { return windows().isOpen(WindowId::FIGHT_END); }));
        EXPECT_TRUE(window()["playerStarContainer/starBlueCenter"].saturated());
        EXPECT_FALSE(window()["trophyContainer"].visible());
        EXPECT_FALSE(window()["rewardContainer"].visible());
        EXPECT_EQ(user().trainingCountWin(), 2);
        EXPECT_EQ(heard(Sounds::MUSIC_WIN, Channel::MUSIC), !ofOthers) << "music only for the user's own fight";
        EXPECT_FALSE(heard(Sounds::MUSIC_LOOSE, Channel::MUSIC));
    }
}

// A lost connection disposes of the battle behind its result. The result goes too: left up, it would cover the
// battle loaded next, the first fight that the tutorial asks for again at the next log-in, and its close button would
// end that battle.
TEST_F(BattleScreens, AResultGoesWhenALostConnectionTakesItsBattle) {
    stageFight();
    finish();
    stopServer();
    ASSERT_TRUE(player->playUntil([&] { return !loaded(); }));
    EXPECT_FALSE(windows().isOpen(WindowId::FIGHT_END));
    EXPECT_EQ(screens().activeScreenID(), ScreenId::MAIN);
}

TEST_F(BattleScreens, AResultWithoutItsFinishShowsNoPrizesAndSetsItsTextsAtEachOpening) {
    stageFight();
    // Opened without the packet that finishes a fight, so the window has no data about the outcome
    // and has to leave its prize parts hidden.
    windows().open(WindowId::FIGHT_END);
    run(1);
    ASSERT_TRUE(windows().isOpen(WindowId::FIGHT_END));
    EXPECT_FALSE(cast<FightEndWindowMediator>(*windows().getWindow(WindowId::FIGHT_END)).fightData());
    EXPECT_FALSE(window()["trophyContainer"].visible());
    EXPECT_FALSE(window()["rewardContainer"].visible());
    EXPECT_EQ(window().text("enemyClanName").text(), "No clan");
    player->get<LocalizationManager>().setLanguage("ru");
    EXPECT_EQ(window().text("closeButton/label").text(), "Close") << "written once per opening";
    // Closing and opening anew is what makes the window write its texts in the new language, as
    // the checks after the next fight show.
    tap(window()["closeButton"]);

    stageFight([&](Value& info) {
        Value other = info["players"][1];
        other.set("clanInfo", parseJson(R"({"name": "Gulls", "icon": ""})"));
        info.set("players", Value::array({info["players"][0], other}));
    });
    finish(3, 0, anyChestId());
    EXPECT_EQ(window().text("closeButton/label").text(), "Закрыть");
    EXPECT_EQ(window().text("enemyClanName").text(), "Gulls");
    EXPECT_EQ(window().text("playerClanName").text(), "Без клана");
    EXPECT_TRUE(window()["rewardContainer/rewards/chestContainer"].visible());
    // A result with no gold shrinks the gold to nothing while the chest stays visible.
    EXPECT_EQ(window()["rewardContainer/rewards/goldContainer"].scale(), 0);
}

TEST_F(BattleScreens, AResultWithoutItsBattleDoesNotOpen) {
    enter();
    // The result is drawn from a battle, and here the user has only entered, so the request to
    // open has to be refused.
    windows().open(WindowId::FIGHT_END);
    EXPECT_FALSE(windows().isOpen(WindowId::FIGHT_END));
}

TEST_F(BattleScreens, AReplayPausesChangesSpeedAndIsLeftWithoutARequest) {
    enter();
    // Shown without a replay to play, so there is nothing to speed up or pause. Both taps must
    // leave the buttons as they are.
    screens().showScreen(ScreenId::BATTLE_REPLAY);
    run(1);
    // Kept for the whole test: the same buttons are read again after the replay has been left and
    // another one staged.
    const Elements buttons = hud().at("left");
    tap(buttons["speedButton"]);
    tap(buttons["playPauseButton"]);
    EXPECT_EQ(buttons.text("speedButton/title").text(), "x1") << "no battle yet";
    EXPECT_TRUE(buttons["playPauseButton/play"].visible());

    stageLongReplay();
    ASSERT_EQ(screens().activeScreenID(), ScreenId::BATTLE_REPLAY);
    const auto& view = cast<ReplayScreenView>(*screens().activeScreen());
    // The last child is drawn on top. From there down the order has to be banners, buttons and
    // battlefield, or the battlefield would cover the buttons.
    const int top = view.numChildren() - 1;
    EXPECT_EQ(view.getChildIndex(*view.notifications()), top);
    EXPECT_EQ(view.getChildIndex(view.ui().root()), top - 1);
    EXPECT_EQ(view.getChildIndex(*view.content()), top - 2) << "the battlefield lies under both layers";

    std::vector<std::string> titles;
    // Five taps go once round the four speeds and one further, which shows that x0.5 follows x4
    // and leads back to x1.
    for (int i = 0; i < 5; ++i) {
        tap(buttons["speedButton"]);
        titles.push_back(buttons.text("speedButton/title").text());
    }
    EXPECT_THAT(titles, ElementsAre("x2", "x4", "x0.5", "x1", "x2"));

    // Ends paused, and the speed stands at x2, so the replay is left in an unusual state. The next
    // replay has to begin at x1 and playing all the same.
    for (const bool paused : {true, false, true}) {
        tap(buttons["playPauseButton"]);
        EXPECT_EQ(location().isPaused(), paused);
        EXPECT_EQ(buttons["playPauseButton/pause"].visible(), paused);
        EXPECT_EQ(buttons["playPauseButton/play"].visible(), !paused);
    }

    // Counted after the taps on the other buttons, so that only the way out is measured.
    const long effects = effectsPlayed();
    tap(buttons["closeButton"]);
    EXPECT_EQ(screens().activeScreenID(), ScreenId::MAIN);
    EXPECT_FALSE(loaded());
    EXPECT_TRUE(requests("stopFight").empty());
    EXPECT_EQ(effectsPlayed(), effects) << "leaving a replay is silent";
    // Gives a late result time to show up; a replay that was left early must not bring one.
    run(5);
    EXPECT_FALSE(windows().isOpen(WindowId::FIGHT_END));

    stageLongReplay();
    EXPECT_EQ(buttons.text("speedButton/title").text(), "x1");
    EXPECT_TRUE(buttons["playPauseButton/play"].visible());
}

}
