#include "game/clans/ClanJourney.h"
#include "game/view/windows/clanInfo/ClanInfoWindowData.h"
#include "game/view/windows/playerProfile/PlayerProfileData.h"
#include "server/world/World.h"

namespace tests {
namespace {

// What other players chose to be called, as a server that checks less than ours might pass it on.
const std::string WIDE(40, 'W'), MARKUP = "<b>{1}</b> [i]%s", CYRILLIC = "Ёжик 🦀 чайка";

/// Every other captain and every clan of the world goes by one of those names.
class Strangers : public ClanJourney {
protected:
    Strangers() {
        const std::string names[] = {WIDE, MARKUP, CYRILLIC};
        const server::World& world = server().world();
        for (const server::Account* account : world.store.accounts.all())
            if (account->id != idOf(player))
                server().editAccount(account->id, [&](server::Account& each) { each.name = names[each.id % 3]; });
        for (const server::Clan* clan : world.store.clans.all()) {
            server().editClan(clan->id, [&](server::Clan& each) {
                each.name = names[each.id % 3];
                each.description = MARKUP + " " + WIDE + " " + CYRILLIC;
            });
        }
        aClan = world.store.clans.all().front()->id;
        aMember =
            world.store.accounts.where([&](const auto& each) { return each.membership.clanId == aClan; }).front()->id;
    }

    /// Each name is shown with its markup and braces as typed, and every text keeps inside its box.
    void expectPlain(const std::string& place) {
        player.play(1.5);
        const std::string shown = player.text();
        for (const std::string& part : {std::string("<b>{1}"), std::string("Ёжик"), std::string(8, 'W')})
            EXPECT_THAT(shown, HasSubstr(part)) << place;
        look(player, "strangers-" + place);
    }

    int aClan = 0, aMember = 0;
};

TEST_F(Strangers, AreNamedAsTheyAskedAndKeepInsideTheirBoxes) {
    showClanPage(player);
    expectPlain("clans");

    open(player, WindowId::CLAN_INFO, make<ClanInfoWindowData>(aClan));
    expectPlain("clan");
    player.get<WindowsManager>().closeAll();

    open(player, WindowId::PLAYER_PROFILE, make<PlayerProfileData>(aMember));
    player.play(1);
    look(player, "strangers-profile");
    EXPECT_THAT(player.text("playerProfile"),
                testing::AnyOf(HasSubstr("<b>{1}"), HasSubstr("Ёжик"), HasSubstr("WWWW")));
    player.get<WindowsManager>().closeAll();

    open(player, WindowId::TOP);
    expectPlain("top-players");
    player.tap("buttonClans");
    expectPlain("top-clans");
}

}
}
