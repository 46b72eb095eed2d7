#pragma once

#include "game/managers/user/UserManager.h"
#include "game/view/screens/main/MainScreenView.h"
#include "journeys/support/WindowJourney.h"
#include "server/world/World.h"

namespace tests {

/// A veteran on the battle page.
class HomeJourney : public WindowJourney {
protected:
    /// The chests' types.
    static constexpr int TIN = 3, BRASS = 4, CORAL = 5;

    HomeJourney() : WindowJourney("home") {
        player.waitFor("the loading view to go", [this] { return !player.find("loading"); });
    }

    UserManager& user() const { return player.get<UserManager>(); }
    MainScreenView& frame() const { return cast<MainScreenView>(*player.get<ScreenManager>().getView(ScreenId::MAIN)); }

    /// Changes the account on the server, and runs until the client has heard of it.
    void edit(const std::function<void(server::Account&)>& change) {
        server().editAccount(user().id, change);
        player.play(0.2);
    }

    /// Locked chests of these types, from the left.
    void giveChests(const std::vector<int>& types, int arena = 3) {
        edit([&](server::Account& account) {
            for (size_t i = 0; i < types.size(); ++i)
                account.chests.at(i) = {server().world().rules.chestOfType(types[i], arena).id};
        });
    }

    /// Lets that time pass in one frame.
    void skip(double seconds) {
        step(seconds * 1000);
        player.play(0.1);
    }
};

}
