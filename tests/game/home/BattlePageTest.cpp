/*
 * Exercises the page from which battles start, with a client that talks to a test server. Taps
 * become requests that the server records, and its answers change screens, windows and texts;
 * other steps edit the account, push a message to the client or set its user directly. The fixture
 * adds shortcuts to the shared home journey, and its sound counter reads a growing log, so only
 * the difference between two counts means anything. Much of what is checked is in motion, so the
 * lengths of the play calls decide which moment is seen.
 */
#include "game/home/HomeJourney.h"
#include "game/managers/arenas/ArenaManager.h"
#include "game/managers/chests/TimedChestManagers.h"
#include "game/managers/localization/LocalizationManager.h"
#include "game/net/ServerRequest.h"
#include "game/records/ArenaRecord.h"
#include "game/view/ViewContext.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/ScreenFit.h"
#include "game/view/windows/WindowMediator.h"
#include "game/view/windows/info/InfoData.h"
#include "stage/animation/Juggler.h"
#include "stage/display/Image.h"
#include "stage/particles/ImageParticles.h"

namespace tests {
namespace {

class BattlePage : public HomeJourney {
protected:
    // Fits only a player with a free chest slot who is past training: otherwise the same button
    // opens a question or starts a training fight.
    void search() {
        player.tap("startBattleUserButton");
        player.waitForScreen(ScreenId::ENEMY_SEARCH);
    }

    // Tells the client alone; the server's account is not edited. Below four wins the page shows
    // training, and at four it turns to the chests.
    void setTrainingWins(int wins) {
        const Value info = Value::map().set("id", user().id).set("name", "Skipper").set("trainingCount", wins);
        player.receive(toJson(Value::map().set("userInfo", info)));
        player.play(0.1);
    }

    // The bounds are in the same space as touches, since slide passes such bounds on to drag.
    double topOf(Player::Path path) { return player.element(path).getBounds(nullptr).y; }

    // Counts plays over the whole log, because the tests need to tell one sound from two and not
    // just whether it was heard.
    static long selectSounds() {
        return std::count_if(logLines().begin(), logLines().end(),
                             [](const std::string& line) { return line.ends_with("[play] sound_select_item"); });
    }
};

TEST_F(BattlePage, ASearchIsStoppedAndTheNextOneWinsAChestAndCrowns) {
    Player& rival = logIn();
    search();
    // Taken after the search has begun, so that the sound of the start button is left out and only
    // that of the stop button counts.
    const long sounds = selectSounds();
    player.tap("stopButton");
    player.waitForScreen(ScreenId::MAIN);
    EXPECT_EQ(selectSounds() - sounds, 1);
    EXPECT_EQ(requests("startSearchFight").size(), 1u);
    EXPECT_EQ(requests("stopSearchFight").size(), 1u);
    EXPECT_EQ(player.text("slot0"), "Chest slot");

    search();
    // With both clients searching, the server pairs them. The rival then gives up, which makes the
    // player the winner.
    rival.tap("startBattleUserButton");
    player.waitForScreen(ScreenId::BATTLE);
    rival.get<ServerRequest>().stopFight();
    player.waitForWindow(WindowId::FIGHT_END);
    stopClient(rival);
    player.tap("fightEnd/closeButton");
    player.waitForScreen(ScreenId::MAIN);
    // The same slot was empty before the battle, so this chest came from the win.
    EXPECT_THAT(player.text("slot0"), HasSubstr("Locked | Arena 3"));
    EXPECT_GT(std::stoi(player.text("ratingContainer")), 600);

    // The crowns wait for the stars that bring them.
    EXPECT_EQ(player.text("crownChest/level"), "0/10");
    player.play(1);
    player.screenshot("home-stars");
    // Waiting for each number in turn shows that the count rises by one per star; a jump straight
    // to 3 would never show "1/10".
    for (const char* shown : {"1/10", "2/10", "3/10"})
        waitForText(player, "crownChest/level", shown);
    // Another second makes sure that the count stops at three.
    player.play(1);
    EXPECT_EQ(player.text("crownChest/level"), "3/10");
}

TEST_F(BattlePage, StarsFlyForTheCrownsThatABattleBroughtAndStopWhereTheyAre) {
    const Juggler& clock = player.get<ViewContext>().getObject<ViewKit>()->juggler();
    const Elements stars = contentLayout(*frame().currentView()).at("starsCrown");
    ScreenManager& screens = player.get<ScreenManager>();
    // The stars depend on the difference from the last known count, so the numbers below hold only
    // when starting from zero.
    ASSERT_EQ(player.get<CrownChestManager>().current(), 0);
    // The stars that fly on the way back from that screen, after which the player holds so many crowns.
    const auto comeBackWith = [&](int crowns, std::string_view from = ScreenId::BATTLE) {
        // The order matters: the crowns must change while the page is away, because the flight is
        // decided on coming back.
        screens.showScreen(from);
        edit([crowns](server::Account& account) { account.crowns = crowns; });
        screens.showScreen(ScreenId::MAIN);
        // Long enough for the flights to be under way and short enough that they have not ended.
        player.play(0.1);
        std::vector<std::string> flying;
        for (const char* star : {"star1", "star2", "star3"})
            if (clock.containsTweens(stars[star])) flying.emplace_back(star);
        return flying;
    };

    // Going from 0 to 2 brings two crowns, and it is the last two stars that fly.
    EXPECT_THAT(comeBackWith(2), ElementsAre("star2", "star3"));
    player.play(0.8);
    EXPECT_THAT(comeBackWith(2), IsEmpty()) << "no crowns this time";
    const DisplayObject& star = stars["star2"];
    // The return without new crowns must have ended the earlier flight. Place and opacity are
    // noted and compared a second later, which would reveal a tween still at work.
    const Point standing = star.position();
    const double alpha = star.alpha();
    player.play(1);
    EXPECT_EQ(star.position(), standing);
    EXPECT_EQ(star.alpha(), alpha);
    EXPECT_GT(alpha, 0) << "it is left where it stood, not hidden";

    EXPECT_THAT(comeBackWith(8), IsEmpty()) << "six crowns are more than a battle brings";
    // From 8 to 10 is two again, although the jump from 2 to 8 showed no stars: that count was
    // still remembered.
    EXPECT_THAT(comeBackWith(10), ElementsAre("star2", "star3"));
    EXPECT_THAT(comeBackWith(10), IsEmpty()) << "the full chest set the count back to 0, and ten are too many";

    // Crowns that come on another screen fly nowhere, and the battle after it brings them too.
    EXPECT_THAT(comeBackWith(8), IsEmpty());
    EXPECT_THAT(comeBackWith(9, ScreenId::SELECT_LOCATION), IsEmpty());
    EXPECT_EQ(player.text("crownChest/level"), "9/10");
    // The ninth crown came without a battle and is still owed, so the difference is 10 - 8 = 2 and
    // not 1.
    EXPECT_THAT(comeBackWith(10), ElementsAre("star2", "star3"));
    // The star that finds nine on the box brings the chest's own count, which completes it.
    waitForText(player, "crownChest", "Open");
    const DisplayObject& chest = player.element("crownChest/chest");
    // The height is polled because the hop passes quickly; a negative y lies above the chest's
    // origin.
    player.waitFor("the full chest to hop", [&] { return chest.y() < -90; });
}

TEST_F(BattlePage, ItsSparklesRunWhileItIsShownAndItsPanelAndArenaFollowThePlayer) {
    const ViewKit& kit = *player.get<ViewContext>().getObject<ViewKit>();
    const Elements page = contentLayout(*frame().currentView());
    const Ref<IAnimatable> sparkles = &cast<stage::particles::ImageParticles>(page["particle"]);
    // The page starts out shown. Each round first checks the opposite state, so the change is tied
    // to the navigation itself: leaving for TV stops the sparkles and coming back starts them.
    for (const auto& [shown, running] : {std::pair{MainScreenId::TV, false}, std::pair{MainScreenId::BATTLE, true}}) {
        EXPECT_EQ(kit.juggler().contains(sparkles), !running);
        player.get<ViewContext>().screenNavigate(shown);
        player.play(1);
        EXPECT_EQ(kit.juggler().contains(sparkles), running) << shown;
    }

    // Read anew at each call, since the texture changes with the rating.
    const auto picture = [&] { return cast<Image>(page["arena"]).texture(); };
    ArenaRecordMap& arenas = player.get<ArenaRecordMap>();
    const auto pictureOf = [&](int level) { return kit.texture(arenas.getByLevel(level)->icon); };
    const int level = player.get<ArenaManager>().level();
    // Levels 0 and 1 are used below as lower arenas, so the player has to start above both.
    ASSERT_GT(level, 1);
    EXPECT_EQ(picture(), pictureOf(level));
    user().setName("Gull");
    EXPECT_EQ(player.text("battle/userName"), "Gull");
    user().setRating(0);
    EXPECT_EQ(picture(), pictureOf(0));
    EXPECT_EQ(player.text("ratingContainer"), "0");
    // The record is changed before the rating leads to it, so the page meets the unknown name when
    // it looks for the new picture.
    arenas.getByLevel(1)->icon = "arena_of_a_later_version";
    user().setRating(arenas.getByLevel(1)->rating);
    EXPECT_EQ(player.get<ArenaManager>().level(), 1);
    EXPECT_EQ(picture(), pictureOf(0)) << "a picture that the build lacks leaves the one there is";
    user().setRating(-1);
    EXPECT_EQ(player.get<ArenaManager>().level(), -1);
    EXPECT_EQ(picture(), pictureOf(0)) << "no arena, and the picture stays";
    // Back at the first rating the picture must follow again, so the two cases that left it alone
    // have not stuck.
    user().setRating(arenas.getByLevel(level)->rating);
    EXPECT_EQ(picture(), pictureOf(level));
}

TEST_F(BattlePage, ALongSearchOffersTraining) {
    const Juggler& clock = player.get<ViewContext>().getObject<ViewKit>()->juggler();
    long sounds = selectSounds();
    // The server is not asked, so that it finds nobody.
    player.get<ScreenManager>().showScreen(ScreenId::ENEMY_SEARCH);
    player.waitForScreen(ScreenId::ENEMY_SEARCH);
    // Subtracts the old count and stores the new one in a single step. The order in which the two
    // sides are evaluated does not matter, as nothing is logged between the two calls.
    EXPECT_EQ(selectSounds() - std::exchange(sounds, selectSounds()), 1);
    const Elements search = contentLayout(cast<ContentView>(*player.get<ScreenManager>().activeScreen()));
    const DisplayObject& offer = search["startBattleButton"];
    const Ref<IAnimatable> particles = &cast<stage::particles::ImageParticles>(search["particle"]);
    EXPECT_TRUE(clock.contains(particles));
    // Small steps stop within the 29th second, just before the offer appears.
    while (player.text("enemySearch/time") != "29s")
        player.step(100);
    // The offer is still transparent, so the place where it will be is tapped. No request may come
    // of it.
    player.tap(Player::centreOf(offer).x, Player::centreOf(offer).y);
    EXPECT_EQ(lastRequest("startTrainingFight"), "none");
    EXPECT_EQ(offer.alpha(), 0);
    player.play(1);
    look(player, "search");
    EXPECT_EQ(offer.alpha(), 1);

    // A double tap, whose second half comes too soon to count. Only the client runs, so the server has not answered
    // the first one yet.
    sounds = selectSounds();
    const Point at = Player::centreOf(offer);
    // Each press and each release gets one step of the client, so both taps are handled before any
    // answer can change the screen.
    for (int i = 0; i < 2; ++i) {
        player.press(at.x, at.y);
        player.TestHost::step();
        player.lift(at.x, at.y);
        player.TestHost::step();
    }
    player.waitForScreen(ScreenId::BATTLE);
    EXPECT_EQ(selectSounds() - sounds, 1);
    std::vector<std::string> asked;
    // Other requests are left out, so the list shows the order of these two and that the double
    // tap sent each just once: the search is given up before training is asked for.
    for (const server::ReceivedRequest& request : server().requests())
        if (request.name == "stopSearchFight" || request.name == "startTrainingFight") asked.push_back(request.name);
    EXPECT_THAT(asked, ElementsAre("stopSearchFight", "startTrainingFight"));
    EXPECT_FALSE(clock.contains(particles)) << "off the stage, the particles stand still";

    player.get<ScreenManager>().showScreen(ScreenId::ENEMY_SEARCH);
    // Stays under one second, so the clock of a new search must still read zero, whatever the last
    // search had reached.
    player.play(0.9);
    EXPECT_EQ(player.text("enemySearch/time"), "00s");
    EXPECT_EQ(offer.alpha(), 0);

    // A search left while its offer fades in does not show it, dead, at the start of the next.
    while (player.text("enemySearch/time") != "30s")
        player.step(100);
    // Leaves partway through the fade. If that fade ran on, the 0.4 seconds away and the 0.9 after
    // the return would make the offer visible in a new search.
    player.play(0.3);
    player.get<ScreenManager>().showScreen(ScreenId::MAIN);
    player.play(0.4);
    player.get<ScreenManager>().showScreen(ScreenId::ENEMY_SEARCH);
    player.play(0.9);
    EXPECT_EQ(player.text("enemySearch/time"), "00s");
    EXPECT_EQ(offer.alpha(), 0);

    // From a minute on, minutes and seconds each carry their letter, with a blank between.
    while (player.text("enemySearch/time") != "59s")
        player.step(250);
    // Waits for the label to change to anything else, so a wrong format fails the next check
    // instead of keeping the loop waiting.
    while (player.text("enemySearch/time") == "59s")
        player.step(100);
    EXPECT_EQ(player.text("enemySearch/time"), "01m 00s");
}

TEST_F(BattlePage, FullSlotsAndTrainingAreAskedAbout) {
    // Four chests fill the slots, which is what makes the start button ask first.
    giveChests({TIN, TIN, BRASS, CORAL});
    auto& language = player.get<LocalizationManager>();
    struct Question {
        const char* opener;
        const WindowId* id;
        const char* description;
    };
    // The cross and a tap beside the panel close either window and send nothing.
    for (const auto& [opener, id, description] :
         {Question{"startBattleUserButton", &WindowId::ASK_BATTLE, Texts::WARNING_CHESTS_ARE_NOT_AVAILABLE_IN_BATTLE},
          Question{"testBattleButton", &WindowId::ASK_TRAIN, Texts::TRAINING_HELP}}) {
        // The window's id as text is also the first part of the path to its elements.
        const std::string name = id->toString();
        for (const bool byCross : {true, false}) {
            player.tap(opener);
            player.waitForWindow(*id);
            EXPECT_EQ(player.text(name), language.localize(Texts::ATTENTION) + " | " + language.localize(description) +
                                             " | " + language.localize(Texts::YES));
            // The result is dropped on purpose: asking once uses up an earlier closing sound, so
            // the check below can only be met by this closing.
            heard(Sounds::SOUND_CLOSE_POPUP);
            if (byCross)
                player.tap(name + "/closeButton");
            else
                player.tap(10, 10);
            player.play(0.5);
            EXPECT_FALSE(player.isOpen(*id)) << name << byCross;
            EXPECT_TRUE(heard(Sounds::SOUND_CLOSE_POPUP)) << name << byCross;
        }
    }
    // Eight openings and closings, two ways for each window and twice over, would have left a
    // request here if a refusal counted as consent.
    EXPECT_THAT(requests("startSearchFight"), IsEmpty());
    EXPECT_THAT(requests("startTrainingFight"), IsEmpty());

    player.tap("startBattleUserButton");
    player.waitForWindow(WindowId::ASK_BATTLE);
    look(player, "ask-battle");
    const std::string yes = player.text("askBattle/button");
    // The language changes while the window is open, which separates texts written at opening from
    // texts that follow the language. The window has to be opened again to show the new one.
    language.setLanguage("ru");
    EXPECT_EQ(player.text("askBattle/button"), yes) << "its texts are written at each opening";
    player.tap("askBattle/closeButton");
    player.tap("startBattleUserButton");
    player.waitForWindow(WindowId::ASK_BATTLE);
    EXPECT_EQ(player.text("askBattle/description"),
              language.localize(Texts::WARNING_CHESTS_ARE_NOT_AVAILABLE_IN_BATTLE));
    EXPECT_EQ(player.text("askBattle/button"), language.localize(Texts::YES));
    // Makes sure that the two languages differ here; with equal words the checks around it would
    // prove nothing.
    EXPECT_NE(player.text("askBattle/button"), yes);
    player.play(1.2);
    player.screenshot("home-ask-battle-opened-ru");
    player.tap("askBattle/closeButton");
    player.tap("testBattleButton");
    player.waitForWindow(WindowId::ASK_TRAIN);
    player.play(1.2);
    player.screenshot("home-ask-training-opened-ru");
    player.tap("askTrain/closeButton");
    language.setLanguage("en");

    player.tap("startBattleUserButton");
    player.tap("askBattle/button");
    player.waitForScreen(ScreenId::ENEMY_SEARCH);
    EXPECT_FALSE(player.isOpen(WindowId::ASK_BATTLE));
    EXPECT_EQ(requests("startSearchFight").size(), 1u);
    // Ends the search, so that the page is back for the training button.
    player.tap("stopButton");

    player.tap("testBattleButton");
    player.waitForWindow(WindowId::ASK_TRAIN);
    look(player, "ask-training");
    std::vector<std::string> shown;
    // Added only once the question is open, so that the list holds nothing but the screens that
    // follow the consent.
    player.get<ScreenManager>().addEventListener(
        ScreenEvent::CHANGE, {this, [&](ScreenEvent& event) { shown.emplace_back(event.screenId()); }});
    player.tap("askTrain/button");
    player.waitForScreen(ScreenId::BATTLE);
    EXPECT_EQ(requests("startTrainingFight").size(), 1u);
    EXPECT_THAT(shown, ElementsAre(ScreenId::BATTLE)) << "the main screen stays until the fight arrives";
}

TEST_F(BattlePage, InTrainingItsProgressTakesThePlaceOfTheChests) {
    // The slots are full on purpose: at the end a start in training must go to the fight without
    // the question about chests.
    giveChests({TIN, TIN, TIN, TIN});
    setTrainingWins(3);
    EXPECT_EQ(player.text("progressValue"), "3/4");
    // Three wins of four fill 0.75 of the background's width.
    EXPECT_DOUBLE_EQ(player.element("progress").width(), 0.75 * player.element("progressBackground").width());
    EXPECT_FALSE(player.find("freeChests") || player.find("crownChest"));
    look(player, "training");

    setTrainingWins(4);
    EXPECT_FALSE(player.find("trainingBox"));
    EXPECT_TRUE(player.find("freeChests") && player.find("crownChest"));

    // Going back from four wins to one shows that the page follows the number both ways.
    setTrainingWins(1);
    player.tap("startBattleUserButton");
    player.waitForScreen(ScreenId::BATTLE);
    EXPECT_EQ(requests("startTrainingFight").size(), 1u);
    EXPECT_THAT(requests("startSearchFight"), IsEmpty());
}

TEST_F(BattlePage, ThePanelShowsAClanByItsOwnNameAndEachButtonOpensItsWindow) {
    // Fetches the element each time, so each check sees the picture now shown.
    const auto flag = [&] { return cast<ImageBox>(player.element("battle/clanIcon")).texture(); };
    const ViewKit& kit = *player.get<ViewContext>().getObject<ViewKit>();
    EXPECT_EQ(player.text("battle/clanName"), "No clan");
    EXPECT_EQ(flag(), kit.texture("icon_clan_gerb"));
    player.receive(R"({"userClanInfo": {"id": 3, "name": "victory", "icon": "badge_9"}})");
    EXPECT_EQ(player.text("battle/clanName"), "victory");
    EXPECT_EQ(flag(), kit.texture("badge_9"));
    // Only the icon differs from the message before, so a kept picture comes from the failed
    // lookup and not from an unchanged clan.
    player.receive(R"({"userClanInfo": {"id": 3, "name": "victory", "icon": "badge_of_a_later_version"}})");
    EXPECT_EQ(flag(), kit.texture("badge_9")) << "a flag that the build lacks leaves the one there is";
    player.receive(R"({"userClanInfo": {"id": 3, "name": "victory", "icon": ""}})");
    EXPECT_EQ(flag(), kit.texture("icon_clan_gerb"));
    EXPECT_FALSE(player.find("fullScreenButton"));
    player.tap("ratingContainer");
    // The result is not used; the lookup stands as the check that the bubble is there.
    player.element("bubble");

    for (const auto& [button, window] : {std::pair{"settingsButton", &WindowId::SETTINGS},
                                         {"ratingButton", &WindowId::TOP},
                                         {"achieveButton", &WindowId::ACHIEVE}}) {
        player.tap(button);
        player.waitForWindow(*window);
        // Closes the window, so that the next button can be reached.
        player.pressBack();
    }
    player.tap(contentLayout(*frame().currentView())["icon"]);
    player.waitForWindow(WindowId::PLAYER_PROFILE);
}

TEST_F(BattlePage, ItsButtonsTakeAPressThatMovedAndTheArenaAndTrophiesOnlyOneThatStayed) {
    // Down and up 30 units lower, both over it: further than a tap may move.
    const auto slide = [&](Player::Path path) {
        const Rect box = player.element(path).getBounds(nullptr);
        // The path is 30 units long and centred: a height of 34 would put its ends 2 units inside
        // each edge. When the check fails it ends only this helper, not the test.
        ASSERT_GT(box.height, 34) << path;
        const double x = box.x + box.width / 2, y = box.y + (box.height - 30) / 2;
        player.drag(x, y, x, y + 30, 0.2);
        player.play(0.5);
    };
    slide("ratingContainer");
    EXPECT_FALSE(player.find("bubble"));
    slide("battle/arena");
    EXPECT_EQ(player.get<ScreenManager>().activeScreenID(), ScreenId::MAIN);

    for (const auto& [button, window] :
         {std::pair{"ratingButton", &WindowId::TOP}, std::pair{"journalButton", &WindowId::JOURNAL}}) {
        slide(button);
        player.waitForWindow(*window);
        player.pressBack();
        player.play(0.5);
    }
    // Comes last because it leads away from the page that the other slides need.
    slide("startBattleUserButton");
    player.waitForScreen(ScreenId::ENEMY_SEARCH);
}

TEST_F(BattlePage, TheArenaListOpensAtThePlayersArenaAndKeepsLaterCardsBack) {
    player.tap("battle/arena");
    player.waitForScreen(ScreenId::SELECT_LOCATION);
    // The player is in arena 3, so its row has to stand at the top edge when the list opens.
    EXPECT_NEAR(topOf("arena3"), 0, 1);
    EXPECT_EQ(player.text("arena3/myArenaTitle"), "Your arena");
    // Rows out of view are not drawn, so these are read from the list.
    const Elements list =
        contentLayout(cast<ContentView>(*player.get<ScreenManager>().activeScreen())).at("scrollContainer/box");
    const auto text = [&](const std::string& path) { return list.text(path).text(); };
    const auto card = [&](int level) -> DisplayObject& {
        // The first child stands for the level's first card, which the id in the info window is
        // compared with.
        return *list.box("arena" + std::to_string(level) + "/cardContainer").children().front();
    };
    const auto& arenas = player.get<ArenaRecordMap>().collection();
    for (const Ref<ArenaRecord>& arena : arenas) {
        const std::string row = "arena" + std::to_string(arena->level);
        // Arenas up to the player's own are in full colour, and later ones are not.
        EXPECT_EQ(list[row + "/cardContainer"].saturated(), arena->level <= 3) << row;
        EXPECT_EQ(list[row + "/icon"].saturated(), arena->level <= 3) << row;
    }
    auto& language = player.get<LocalizationManager>();
    const std::string firstName = language.localize(arenas.front()->name);
    EXPECT_EQ(text("arena0/arenaNumberText"), firstName) << "the first arena goes by its name";
    for (const char* hidden : {"titleRibbon", "arenaTitle", "needTrophy", "needTrophyIcon"})
        EXPECT_FALSE(list[std::string("arena0/") + hidden].visible()) << hidden;
    // Indexing by level works because the collection is ordered by level from 0 without gaps.
    EXPECT_EQ(text("arena3/needTrophy"), std::to_string(arenas[3]->rating) + "+");
    look(player, "arenas");
    // The list stays open during the change, so texts written when it was built keep their
    // language while a bound one follows.
    language.setLanguage("ru");
    EXPECT_EQ(text("arena3/arenaNumberText"), "Arena 3") << "written once";
    EXPECT_EQ(text("arena0/arenaNumberText"), firstName);
    EXPECT_EQ(text("arena3/arenaTitle"), language.localize(arenas[3]->name)) << "bound";
    EXPECT_NE(language.localize(arenas.front()->name), firstName);
    language.setLanguage("en");
    // Four cards a row, 334 units high and 5 apart.
    for (const Ref<ArenaRecord>& arena : arenas) {
        const int cards = int(player.get<ArenaManager>().getCardIdsByArenaLevel(arena->level).size());
        // Rounds up to whole rows: 5 cards give (5 + 3) / 4 = 2 rows and 2 * 334 + 5 = 673 units.
        // With no cards the max keeps the height at 0, where the gap would otherwise make it -5.
        const int rows = (cards + 3) / 4;
        EXPECT_EQ(list["arena" + std::to_string(arena->level) + "/cardContainer"].height(),
                  rows * 334 + std::max(rows - 1, 0) * 5)
            << arena->level;
    }

    player.tap(card(3));
    player.waitForWindow(WindowId::INFO);
    const Ref<InfoData> info = player.get<WindowsManager>().getWindow(WindowId::INFO)->data<InfoData>();
    EXPECT_EQ(info->id, player.get<ArenaManager>().getCardIdsByArenaLevel(3).front());
    // The card is presented at level 1 and without an upgrade, whatever the player holds of it.
    EXPECT_EQ(info->level, 1);
    EXPECT_FALSE(info->upgradeAvailable);
    player.pressBack();
    player.play(0.5);

    // Below every arena there is no row to go to.
    long sounds = selectSounds();
    player.tap("selectLocation/closeButton");
    player.waitForScreen(ScreenId::MAIN);
    EXPECT_EQ(selectSounds() - sounds, 1);
    user().setRating(-5);
    // Counted afresh, because opening the list by itself must also make exactly one sound.
    sounds = selectSounds();
    player.get<ScreenManager>().showScreen(ScreenId::SELECT_LOCATION);
    player.waitForScreen(ScreenId::SELECT_LOCATION);
    EXPECT_EQ(selectSounds() - sounds, 1);
    // With no arena of the player's own the list starts at its first row, where even arena 0 has
    // lost its colour.
    EXPECT_NEAR(topOf("arena0"), 0, 1);
    EXPECT_FALSE(player.find("myArenaTitle"));
    EXPECT_FALSE(player.element("arena0/cardContainer").saturated());
    // A card out of reach answers with a message that names the arena, and no window opens.
    player.tap(card(0));
    waitForText(player, "", "Found in <<Arena 0>> or higher");
    EXPECT_FALSE(player.isOpen(WindowId::INFO));

    // Pushes a row out of place, so that the check below can tell whether the new rating lays the
    // rows out again while the list is shown.
    list["arena2"].setX(40);
    user().setRating(0);
    EXPECT_TRUE(player.element("arena0/cardContainer").saturated());
    EXPECT_EQ(list["arena2"].x(), 0) << "the rows are stacked against the left";
    look(player, "first-arena");
}

}
}
