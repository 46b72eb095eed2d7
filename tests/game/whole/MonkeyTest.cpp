// Random input against the local server. GULLHAVEN_MONKEY_EVENTS and GULLHAVEN_MONKEY_SEED make longer and other runs.

#include "game/managers/auth/AuthManager.h"
#include "game/managers/cards/CardManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/user/UserManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/modules/net/ServerConnection.h"
#include "journeys/support/Journey.h"
#include "server/world/World.h"

#include <random>

namespace {

using namespace game;

constexpr double FRAME_MILLISECONDS = 50;
// With the default of 2000 events the holdings are compared four times, after events 500, 1000,
// 1500 and 2000.
constexpr int EVENTS_A_ROUND = 500;
constexpr host::Size SIZES[] = {{576, 1024}, {768, 1024}, {360, 800}, {1000, 600}, {180, 320}};
constexpr int KEYS[] = {host::key::BACK, host::key::ENTER, host::key::BACKSPACE, host::key::LEFT, '1', '2', '3', '4'};
// Text that may upset input, formatting or layout: Cyrillic, a lone space, a placeholder, a markup
// tag, a character of four UTF-8 bytes, and a very wide word.
constexpr const char* WORDS[] = {"gull", "Чайка", " ", "{0}", "<b>", "😀", "7", "WWWWWWWWWWWWWWWWWWWWWWWW"};

int setting(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? toInt(parseInt(text, 10)) : otherwise;
}

class Monkey : public tests::Journey {
protected:
    void act() {
        struct Deed {
            int weight;
            void (Monkey::*run)();
        };
        // The weights must add up to the 1000 that the lot is drawn from, or the loop below could
        // run past the end of the table. A lot of 700 leaves 180 after the first deed and 60 after
        // the second, then falls below zero at the third, so it drags.
        static constexpr Deed DEEDS[] = {
            {520, &Monkey::tapElement}, {120, &Monkey::tapAnywhere}, {170, &Monkey::drag}, {30, &Monkey::twoFingers},
            {20, &Monkey::turnWheel},   {60, &Monkey::pressKey},     {40, &Monkey::type},  {30, &Monkey::wait},
            {5, &Monkey::resize},       {3, &Monkey::draw},          {2, &Monkey::cutLink}};
        int lot = below(1000);
        const Deed* deed = DEEDS;
        while ((lot -= deed->weight) >= 0)
            ++deed;
        (this->*deed->run)();
        frames(1);
    }

    /// With what a person would try: Back, a tap, and patience.
    void goHome() {
        const auto atHome = [&] {
            const auto& windows = player->get<WindowsManager>();
            return player->get<ScreenManager>().anyScreen(ScreenId::MAIN) && player->get<AuthManager>().authorized() &&
                   !windows.hasQueue(WindowType::WINDOWS) && !windows.hasQueue(WindowType::POPUP);
        };
        // Home has to be seen at two checks in a row, with 20 frames of 50 ms, or one second,
        // before each and no input between them. A window that opens late or a lost login sets the
        // count back to 0.
        for (int tries = 0, calm = 0; calm < 2; ++tries) {
            // A failed assertion leaves only this method, not the test; the caller still compares
            // the holdings once, and its loop then ends on HasFailure.
            ASSERT_LT(tries, 400) << "stuck on screen '" << player->get<ScreenManager>().activeScreenID() << "', "
                                  << (player->get<AuthManager>().authorized() ? "authorized" : "not authorized")
                                  << ", window " << describe(WindowType::WINDOWS) << ", pop-up "
                                  << describe(WindowType::POPUP) << ", with: " << player->text();
            frames(20);
            calm = atHome() ? calm + 1 : 0;
            if (calm) continue;
            // Back first, as a button may well open another window: a card's information from its offer, say. Back
            // does not leave a screen, though, and on one the exit pop-up covers the way out.
            if (tries % 4) {
                player->pressBack();
                continue;
            }
            if (player->isOpen(WindowId::EXIT)) {
                player->pressBack();
                frames(20);
            }
            // The exit pop-up's own button would end the game.
            if (const DisplayObject* button = findEither("closeButton", "button");
                button && !player->isOpen(WindowId::EXIT))
                tapAt(player->centreOf(*button));
            else
                tapAt(anywhere());
        }
    }

    const DisplayObject* findEither(std::string_view first, std::string_view second) const {
        const DisplayObject* found = player->find(first);
        return found ? found : player->find(second);
    }

    std::string describe(const WindowType& layer) const {
        const WindowId* id = player->get<WindowsManager>().getCurrentId(layer);
        return id ? "'" + id->toString() + "'" : "none";
    }

    void expectTheServersHoldings() {
        const server::Account& account = server().world().account(player->get<UserManager>().id);
        EXPECT_EQ(player->get<ItemManager>().golds(), account.gold);
        EXPECT_EQ(player->get<ItemManager>().gems(), account.gems);
        EXPECT_EQ(player->get<CardManager>().openedCount(), int(account.cards.size()));
        for (const server::OwnedCard& owned : account.cards) {
            // Level and count are compared as a pair, so a failure prints both together with the
            // card's id.
            const Ref<Card> card = player->get<CardManager>().getCard(owned.id);
            EXPECT_EQ(std::pair(card->level, card->count), std::pair(owned.level, owned.count)) << "card " << owned.id;
        }
    }

    // Kept for the whole run, because frames() logs in with the same options when the player has
    // left the game.
    tests::TestHostOptions options;
    // A pointer, as frames() may replace the client. Do not keep a reference to the player, or to
    // anything in it, across a call that runs frames.
    tests::Player* player = nullptr;
    // The deeds and their points are drawn from this one generator, so another draw added anywhere
    // changes the whole run that a seed gives.
    std::mt19937 random{unsigned(setting("GULLHAVEN_MONKEY_SEED", 1))};

private:
    // Gives 0 to count - 1. The count must not be 0, as the remainder would be undefined;
    // somewhereOfInterest therefore checks for an empty list first.
    int below(std::size_t count) { return int(random() % count); }

    template <class List>
    auto oneOf(const List& list) {
        return list[below(std::size(list))];
    }

    Point anywhere() {
        const host::Size size = player->window().size();
        // Braces evaluate from left to right, so x is drawn before y with any compiler and a seed
        // keeps its meaning.
        return {double(below(size.width)), double(below(size.height))};
    }

    /// Buttons are small, and deep windows lie behind several of them.
    Point somewhereOfInterest() {
        const std::vector<DisplayObject*> targets = player->touchTargets();
        return targets.empty() ? anywhere() : player->centreOf(*oneOf(targets));
    }

    /// A player who has left the game comes back.
    void frames(int count) {
        while (count-- > 0)
            step(FRAME_MILLISECONDS);
        // Checked once all the frames have run, and also when count is 0. Without a new login,
        // later input would go to a client that has ended.
        if (!player->exitCode()) return;
        stopClient(*player);
        player = &logIn(options);
    }

    void tapAt(Point point) {
        player->press(point.x, point.y);
        // No frame or one frame between press and lift, so that both a touch within a single frame
        // and a longer one occur.
        frames(below(2));
        player->lift(point.x, point.y);
    }

    void tapElement() { tapAt(somewhereOfInterest()); }
    void tapAnywhere() { tapAt(anywhere()); }

    void drag() {
        const Point from = somewhereOfInterest(), to = anywhere();
        player->drag(from.x, from.y, to.x, to.y, (1 + below(4)) / 60.0);
    }

    void twoFingers() {
        const Point first = somewhereOfInterest(), second = somewhereOfInterest();
        // The last argument tells the two touches apart, and each lift must carry the number of
        // its press.
        player->press(first.x, first.y, 1);
        player->press(second.x, second.y, 2);
        frames(1);
        player->lift(first.x, first.y, 1);
        player->lift(second.x, second.y, 2);
    }

    void turnWheel() {
        const Point point = anywhere();
        // From -10 to 10, with 0 included.
        player->window().wheel({point.x, point.y, below(21) - 10.0});
    }

    void pressKey() { player->pressKey(oneOf(KEYS)); }
    void type() { player->type(oneOf(WORDS)); }
    void wait() { frames(below(30)); }
    void resize() { player->window().resize(oneOf(SIZES)); }
    void draw() { player->drawFrame(); }
    // Nothing here restores the link; the game has to do it, and goHome waits until the player is
    // authorized again.
    void cutLink() { player->get<ISocketConnection>().abandon(); }
};

TEST_F(Monkey, BreaksNothingAndEndsWithWhatTheServerSaysHeHas) {
    // He goes on tapping when he has cut the link.
    const tests::ExpectedError offline("send to not connected socket", true);
    serverOptions.speed = 4;
    player = &logIn(options);
    for (int event = 1, last = setting("GULLHAVEN_MONKEY_EVENTS", 2000); event <= last && !HasFailure(); ++event) {
        SCOPED_TRACE("event " + std::to_string(event));
        act();
        // The last event is checked too, even in the middle of a round: 1200 events give checks
        // after 500, 1000 and 1200.
        if (event % EVENTS_A_ROUND != 0 && event != last) continue;
        goHome();
        expectTheServersHoldings();
    }
}

}
