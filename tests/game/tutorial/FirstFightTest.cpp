/*
 * Plays the tutorial's opening fight against a real client and server and checks when the pointing
 * hand and its caption come, yield and return. The FirstFight fixture launches a new player and
 * waits for step 1 in its constructor, so its tests begin inside the fight with the hint not yet
 * shown. From there they advance time past or short of Step1::DELAY, imitate the hand's gesture,
 * and read the step number and the recorded requests. Tests that need other server options use
 * NewPlayer directly and launch themselves.
 */
#include "NewPlayer.h"
#include "game/locations/Location.h"
#include "game/locations/LocationModel.h"
#include "game/locations/fights/deck/LocationDeckManager.h"
#include "game/managers/tutorial/steps/BattleSteps.h"
#include "game/modules/skeletons/SkeletonFactory.h"
#include "game/net/ServerRequest.h"
#include "game/records/CardRecord.h"
#include "game/records/Codes.h"
#include "game/view/layers/ILayers.h"
#include "game/view/tutorial/TutorialView.h"
#include "stage/skeleton/Armature.h"

namespace tests {
namespace {

/// Deals a first hand that opens with a spell.
constexpr std::uint64_t SPELL_FIRST_SEED = 1;

// The options of the server must be set before launch, so a test that changes them cannot use this
// fixture: its constructor has logged in already.
class FirstFight : public NewPlayer {
protected:
    FirstFight() {
        launch();
        waitForLesson(1);
    }

    /// The caption has these words in every language.
    bool seesCaption() const {
        return player->findText("Выберите карту") && player->findText("Уничтожь башни противника!");
    }
    // The launch in the constructor already accounts for one request, so a test that brings about
    // one more fight expects 2.
    std::size_t fightsAskedFor() const { return requests("startTrainingFight").size(); }

    // Leaves the touch down. The first small move and the step let the client take the press as a
    // drag before the caller moves on to the board.
    void liftCard(Point card) {
        player->press(card.x, card.y);
        player->moveTo(card.x, card.y - 20);
        player->step();
    }
};

TEST_F(FirstFight, TheHintComesAfterAWhileAndGivesWayToADraggedCard) {
    // Half a second short of the delay and then one second more puts the two checks 0.5 s on
    // either side of it.
    pass(Step1::DELAY - 0.5);
    EXPECT_FALSE(seesHand() || seesCaption());
    pass(1);
    EXPECT_TRUE(seesHand() && seesCaption());
    look("fight");

    const auto [card, board] = watchGesture();
    liftCard(card);
    player->moveTo(board.x, board.y);
    player->play(0.3);
    EXPECT_FALSE(seesHand() || seesCaption());
    // Brought back to its place before the finger is lifted, the card is not played. The single
    // "useCard" counted at the end therefore belongs to follow(1).
    player->moveTo(card.x, card.y);
    player->lift(card.x, card.y);
    player->play(0.5);
    EXPECT_TRUE(seesHand() && seesCaption());

    follow(1);
    pass(1);
    EXPECT_EQ(lesson(), 2);
    EXPECT_FALSE(seesHand() || seesCaption());
    EXPECT_EQ(requests("useCard").size(), 1u);
}

TEST_F(FirstFight, TheHintComesInItsTimeEvenWhileACardIsBeingPlaced) {
    // seesHand() looks at opacity alone, so a hand that stands still would pass it. This reaches
    // the armature inside the overlay and asks whether its animation runs.
    const auto handPlays = [&] {
        const Container& layer = cast<Container>(player->get<ILayers>().getLayer(LayerIndex::TUTORIAL));
        const auto& overlay = cast<TutorialView>(layer.getChildAt(0));
        return cast<stage::Armature>(*overlay.content()).isPlaying();
    };
    pass(Step1::DELAY - 0.5);
    // The place comes from the card itself, since watchGesture() would wait for a hand that is not
    // due yet.
    const Point card = Player::centreOf(player->element("card1"));
    liftCard(card);
    player->moveTo(card.x, card.y - 350);
    player->play(0.1);
    EXPECT_FALSE(seesHand() || seesCaption());
    // With 0.1 s already played while the card was held, this ends about 0.6 s after the delay.
    // The card is still held then, and the hint has to show all the same.
    pass(1);
    EXPECT_TRUE(seesHand() && seesCaption() && handPlays()) << "its five seconds ran out";
}

TEST_F(FirstFight, ALostFightIsFollowedByAnother) {
    pass(Step1::DELAY + 1);
    player->tap("settingButton");
    player->waitForWindow(WindowId::SETTINGS);
    EXPECT_TRUE(seesHand() && seesCaption()) << "the tutorial's layer lies over the windows";
    player->pressBack();
    // Nobody plays a card, so the fight is lost by itself. The limit of 300 turns of one second
    // keeps a fight that never ends from hanging the test.
    for (int seconds = 0; seconds < 300 && lesson() == 1; ++seconds)
        pass(1);
    player->waitForWindow(WindowId::FIGHT_END);
    EXPECT_EQ(lesson(), 2);
    EXPECT_FALSE(seesCaption());

    // Step 2 lasts as long as the window of the fight's end; after a loss, closing it leads back
    // to step 1 and a new fight.
    player->tap("fightEnd/closeButton");
    waitForLesson(1);
    follow(1);
    EXPECT_EQ(lesson(), 2);
    EXPECT_EQ(fightsAskedFor(), 2u);
}

TEST_F(FirstFight, AFightThatIsLeftIsAskedForAgain) {
    // Leaves the fight from the client's side: the server is told, the model is emptied, and the
    // main screen is shown. The tutorial then falls back to step 0 and asks for a fight again.
    player->get<ServerRequest>().stopFight();
    player->get<ILocationModel>().dispose();
    player->get<ScreenManager>().showScreen(ScreenId::MAIN);
    EXPECT_EQ(lesson(), 0);
    waitForLesson(1);
    EXPECT_EQ(fightsAskedFor(), 2u);
}

TEST_F(FirstFight, ASecondDescriptionOfTheFightIsNotAnsweredWithAThirdRequest) {
    // Sent past the tutorial, this is the second request after the launch's own. A third would
    // mean that the tutorial had answered the new description with a request.
    player->get<ServerRequest>().startTrainingFight();
    pass(2);
    EXPECT_EQ(fightsAskedFor(), 2u);
    follow(1);
    EXPECT_EQ(lesson(), 2);
}

TEST_F(FirstFight, ALostConnectionTakesTheHintAwayUntilTheNextLogin) {
    pass(Step1::DELAY + 1);
    stopServer();
    player->waitForWindow(WindowId::CONNECTION_LOST);
    EXPECT_EQ(lesson(), -1);
    // find() instead of seesHand(), because the hand must be gone from the display and not merely
    // faded.
    EXPECT_FALSE(player->find("tutorialHand") || seesCaption());

    startServer();
    player->tapText("Reconnect");
    follow(1);
    EXPECT_EQ(lesson(), 2);
    EXPECT_EQ(fightsAskedFor(), 1u);
}

TEST_F(NewPlayer, TheHandPlaysTheFirstCardOfTheHandWhateverItIs) {
    serverOptions.seed = SPELL_FIRST_SEED;
    launch();
    waitForLesson(1);
    // The expected card is read from the client's own model, whose first slot is the element
    // "card1" on the screen.
    const auto& hand = *player->get<ILocationModel>().location()->get<LocationDeckManager>().getUserDeck();
    ASSERT_EQ(player->get<CardRecordMap>().getById(hand.getId(0))->actorType, ActorType::SPELL)
        << "the seed must open the hand with a spell";

    const auto gesture = watchGesture();
    EXPECT_TRUE(player->element("card1").getBounds(nullptr).contains(gesture.first));
    imitate(gesture);
    player->play(0.5);
    // An assertion, since the next line reads the first request and there must be one.
    ASSERT_EQ(requests("useCard").size(), 1u);
    EXPECT_EQ(requests("useCard").at(0)["cardId"], Value(hand.getId(0)));
    EXPECT_EQ(lesson(), 2);
}

TEST_F(NewPlayer, AVeteranIsLeftAlone) {
    serverOptions.veteran = true;
    launch();
    pass(1);
    EXPECT_EQ(lesson(), -1);
    EXPECT_THAT(requests("startTrainingFight"), IsEmpty());
}

TEST_F(FirstFight, TheFactoryBuildsAHandWithEveryAnimationAndRefusesWhatItDoesNotKnow) {
    auto& factory = player->get<ISkeletonFactory>();
    const auto byName = factory.buildFastFigure("step0");
    const auto byFile = factory.buildFigure(EmbeddedFile{"embeds/skeleton/step0.json"});
    EXPECT_NE(byName, byFile);
    // Eight slots with two animations each, from "selectCard0" to "upgradeCard7".
    for (int slot = 0; slot < 8; ++slot)
        for (const std::string animation : {"selectCard", "upgradeCard"})
            EXPECT_TRUE(byFile->hasAnimation(animation + std::to_string(slot))) << animation << slot;

    // A text that names no known figure is parsed as a skeleton, so a wrong name ends as a syntax
    // error. Well-formed XML gets past the parser and stops at the missing atlas instead.
    EXPECT_THROW(factory.buildFigure("step1"), SyntaxError);
    EXPECT_THROW(factory.buildFigure(R"( {"armatures": [{}]})"), SyntaxError) << "it is read as XML";
    EXPECT_THAT([&] { factory.buildFigure(R"(<skeleton><armature name="step0"/></skeleton>)"); },
                testing::ThrowsMessage<ArgumentError>(HasSubstr("SkeletonFactory][registerAtlas]")));
    // A name with a skeleton and no atlas fails at each build.
    player->get<SkeletonFactory>().map("bare", EmbeddedFile{"embeds/skeleton/step0.json"});
    // Built twice, to show that the first failure leaves nothing behind that would let the second
    // one through.
    for (int build = 0; build < 2; ++build)
        EXPECT_THAT([&] { factory.buildFigure("bare"); },
                    testing::ThrowsMessage<ArgumentError>(HasSubstr("SkeletonFactory][registerAtlas]")));
}

}
}
