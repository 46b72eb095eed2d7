#include "game/clans/ClanJourney.h"
#include "game/view/windows/clanInfo/ClanInfoWindowData.h"
#include "stage/display/TextureBoxes.h"
#include "stage/text/TextLabel.h"

namespace tests {
namespace {

class ClanWindows : public ClanJourney {
protected:
    void openClan(int id) {
        open(player, WindowId::CLAN_INFO, make<ClanInfoWindowData>(id, false));
        player.play(1);
    }

    void tapInto(Player::Path path, const WindowId& window) {
        player.tap(path);
        player.waitForWindow(window);
    }

    std::string buttons() {
        std::string shown;
        for (const std::string name : {"join", "leave", "edit"})
            if (player.find("clanInfo/" + name + "Button")) shown += name + " ";
        return shown;
    }
};

TEST_F(ClanWindows, JoinsAndLeavesAClan) {
    openClan(JOLLY_GULLS);
    EXPECT_EQ(player.text("clanTitle"), "The Jolly Gulls");
    EXPECT_FALSE(player.find("clanInfo/backButton"));
    look(player, "info");

    player.tap("joinButton");
    waitForClan(player);
    EXPECT_EQ(buttons(), "leave ");
    player.tap("leaveButton");
    waitForClan(player, false);
    EXPECT_EQ(buttons(), "join ");
}

TEST_F(ClanWindows, OffersToJoinOnlyWithTheTrophiesAndNoOtherClan) {
    openClan(JOLLY_GULLS);
    const auto require = [&](int rating) {
        player.receive(R"({"clanInfo": {"id": 3, "requiredRating": )" + std::to_string(rating) + "}}");
        return buttons();
    };
    const int own = player.get<UserManager>().rating();
    EXPECT_EQ(require(own), "join ");
    EXPECT_EQ(require(own + 1), "");
    player.receive(R"({"userClanInfo": {"id": 5, "status": 4}})");
    EXPECT_EQ(require(0), "");
}

TEST_F(ClanWindows, RanksTheMembersInRowsThatKeepNothingOfTheLastClan) {
    openClan(JOLLY_GULLS);
    player.receive(R"({"clanInfo": {"id": 9, "name": "Few", "icon": "lost", "location": "asia", "members": [
        {"id": 1, "name": "C", "rating": 500}, {"id": 2, "name": "A", "rating": 700},
        {"id": 3, "name": "B", "rating": 700}, {"id": 61, "name": "D", "rating": 100}]}})");
    std::string order;
    for (const auto* name : player.findAll("clanInfo/scroll/userName"))
        order += cast<TextLabel>(*name).text();
    EXPECT_THAT(order, testing::AnyOf("ABCD", "BACD")) << "equal ratings come in any order";
    EXPECT_EQ(player.text("membersCountValue"), "4/50");
    EXPECT_EQ(player.findAll("clanInfo/scroll/selection").size(), 1u);
    EXPECT_EQ(player.text("clanInfo/scroll/position"), "4.");
    EXPECT_EQ(cast<ImageBox>(player.element("icon_clan")).texture(), player.get<ClanManager>().getClanGerb(""));
}

TEST_F(ClanWindows, EditsSurviveAPickerButNotAClosedWindow) {
    openClan(foundClan(player));
    EXPECT_EQ(buttons(), "leave edit ");
    look(player, "info-own");
    const auto edit = [&] {
        tapInto("editButton", WindowId::CLAN_EDIT);
        player.tap("clanEdit/clanTypeBox/buttonLeft");
        player.tap("clanEdit/clanPointsBox/buttonRight");
        player.tap("clanEdit/inputText");
        player.pressKey(host::key::END);
        player.type(" Ahoy");
        tapInto("clanEdit/selectLocationBox/buttonBox", WindowId::CLAN_LOCATIONS);
        look(player, "regions");
        player.tapText("Asia");
        player.waitForWindow(WindowId::CLAN_EDIT);
        tapInto("clanEdit/selectBadgeBox/buttonBox", WindowId::CLAN_BADGE);
        look(player, "badges");
        player.tap(*player.findAll("clanBadge/box/icon").at(1)->parent());
        player.waitForWindow(WindowId::CLAN_EDIT);
    };

    edit();
    look(player, "edit");
    tapInto("clanEdit/closeButton", WindowId::CLAN_INFO);
    tapInto("editButton", WindowId::CLAN_EDIT);
    tapInto("applyButton", WindowId::CLAN_INFO);
    EXPECT_EQ(lastRequest("clanUpdate"), R"({"icon":"badge_9","joinType":0,"requiredRating":0,"location":"europe",)"
                                         R"("description":"We keep the lanterns lit."})");
    edit();
    tapInto("applyButton", WindowId::CLAN_INFO);
    EXPECT_EQ(lastRequest("clanUpdate"), R"({"icon":"badge_2","joinType":2,"requiredRating":100,"location":"asia",)"
                                         R"("description":"We keep the lanterns lit. Ahoy"})");
    waitForText(player, "clanTypeValue", "Closed");
}

TEST_F(ClanWindows, TrophiesAreShownAsSentAndRepeatWhileHeld) {
    player.receive(R"({"clanInfo": {"id": 9, "requiredRating": 5000}})");
    open(player, WindowId::CLAN_EDIT);
    EXPECT_EQ(player.text("clanEdit/clanPointsBox/valueLabel"), "3000");
    EXPECT_FALSE(player.element("clanEdit/clanPointsBox/buttonRight").saturated());

    hold(player, "clanEdit/clanPointsBox/buttonLeft", 1.1);
    EXPECT_EQ(player.text("clanEdit/clanPointsBox/valueLabel"), "2400");
}

}
}
