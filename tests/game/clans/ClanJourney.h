#pragma once

#include "game/managers/clans/ClanManager.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/managers/user/UserManager.h"
#include "game/net/ServerRequest.h"
#include "game/view/ViewContext.h"
#include "game/view/screens/main/ui/clans/ClanMediator.h"
#include "journeys/support/WindowJourney.h"
#include "stage/display/Stage.h"

namespace tests {

/// A veteran in no clan, on the main screen.
class ClanJourney : public WindowJourney {
protected:
    /// One of the bots' clans, which takes anybody.
    static constexpr int JOLLY_GULLS = 3;

    ClanJourney() : WindowJourney("clans") {}

    static int idOf(Player& who) { return who.get<UserManager>().id; }

    static void showClanPage(Player& who) {
        who.get<ViewContext>().screenNavigate(MainScreenId::CLAN);
        who.play(1);
    }

    static void waitForClan(Player& who, bool inClan = true) {
        who.waitFor("the membership to change", [&] { return who.get<ClanManager>().inClan() == inClan; });
        who.play(0.1);
    }

    static int foundClan(Player& who) {
        who.get<ServerRequest>().clanCreate("Night Watch", "badge_9", 0, 0, "europe", "We keep the lanterns lit.");
        waitForClan(who);
        return who.get<ClanManager>().userClanInfo()->id;
    }

    /// Presses a button, holds it so long and lets it go.
    static void hold(Player& who, Player::Path button, double seconds) {
        const Point centre = Player::centreOf(who.element(button));
        who.press(centre.x, centre.y);
        who.play(seconds);
        who.lift(centre.x, centre.y);
        who.step();
    }

    /// How far `part` has faded in half a second after an answer, half a second after the same answer again, and half
    /// a second later.
    static std::vector<double> fadeOver(Player& who, Player::Path part, const std::string& answer) {
        who.receive(answer);
        who.play(0.5);
        const DisplayObject& faded = who.element(part);
        const double first = faded.alpha();
        who.receive(answer);
        who.play(0.5);
        const double second = faded.alpha();
        who.play(0.5);
        return {first, second, faded.alpha()};
    }

    static void join(Player& who, int clanId) {
        who.get<ServerRequest>().clanJoin(clanId);
        waitForClan(who);
    }
};

}
