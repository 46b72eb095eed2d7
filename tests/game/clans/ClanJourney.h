#pragma once

#include "base/Json.h"
#include "game/managers/clans/ClanManager.h"
#include "game/managers/localization/LocalizationManager.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/managers/user/UserManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/net/ServerRequest.h"
#include "game/view/ViewContext.h"
#include "game/view/screens/main/ui/clans/ClanMediator.h"
#include "journeys/support/Journey.h"
#include "stage/display/Stage.h"

#include <gmock/gmock.h>

namespace tests {

using namespace game;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not;

/// A veteran in no clan, on the main screen.
class ClanJourney : public Journey {
protected:
    /// One of the bots' clans, which takes anybody.
    static constexpr int JOLLY_GULLS = 3;

    static int idOf(Player& who) { return who.get<UserManager>().id; }

    static void open(Player& who, const WindowId& id, Ref<WindowData> data = nullptr) {
        who.get<WindowsManager>().open(id, std::move(data));
        who.waitForWindow(id);
    }

    static void showClanPage(Player& who) {
        ViewContext& views = who.get<ViewContext>();
        ScrollView& page = views.load<ClanMediator>()->view();
        views.screenNavigate(page.id());
        // Until the main screen has its pager.
        if (!page.parent()) {
            auto& screen = cast<ContentView>(*who.get<ScreenManager>().getView(ScreenId::MAIN));
            const auto fit = [&page, &screen] {
                page.setWidth(screen.width());
                page.setHeight(screen.height());
            };
            screen.insert(&page);
            screen.stage()->addEventListener(stage::Event::ENTER_FRAME, {&page, fit});
        }
        who.play(1);
    }

    static void waitForText(Player& who, Player::Path path, std::string_view part) {
        who.waitFor(std::string(path) + " to show " + std::string(part),
                    [&] { return who.find(path) && who.text(path).find(part) != std::string::npos; });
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

    static void join(Player& who, int clanId) {
        who.get<ServerRequest>().clanJoin(clanId);
        waitForClan(who);
    }

    /// The fields of the latest request of that name, as JSON.
    std::string lastRequest(std::string_view name) {
        player.play(0.1);
        const std::vector<Value> all = requests(name);
        return all.empty() ? "none" : toJson(all.back());
    }

    /// Checks the texts on the screen, in Russian on a tablet and then in English on a phone.
    static void look(Player& who, const std::string& name) {
        who.play(1.2);
        for (const auto& [language, width] : {std::pair("ru", 768), std::pair("en", 576)}) {
            who.get<LocalizationManager>().setLanguage(language);
            who.window().resize({width, 1024});
            who.play(0.1);
            EXPECT_THAT(who.problemsOnScreen(), IsEmpty()) << name << " in " << language;
            who.screenshot("clans-" + name + "-" + language);
        }
    }

    Player& player = logIn();
};

}
