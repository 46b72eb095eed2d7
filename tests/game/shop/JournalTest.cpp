#include "game/locations/LocationModel.h"
#include "game/managers/clans/ClanManager.h"
#include "game/managers/user/UserManager.h"
#include "game/net/ServerRequest.h"
#include "game/view/windows/WindowMediator.h"
#include "journeys/support/WindowJourney.h"
#include "stage/display/SpriteBox.h"

namespace tests {
namespace {

constexpr const char* HOSTILE = "<b>{x}</b> Ёж 🦀 WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";

class Journal : public WindowJourney {
protected:
    Journal() : WindowJourney("journal") {}

    int rowsIn(const std::string& scroll) {
        return player.get<WindowsManager>().getWindow(WindowId::JOURNAL)->ui().box(scroll + "/box").numChildren();
    }
    size_t logsAsked() {
        player.play(0.3);
        return requests("getFightLogs").size();
    }

    static Value clan(int id, const std::string& name) {
        return Value::map().set("id", id).set("name", name).set("icon", "badge_" + std::to_string(id));
    }
    static Value invitation(int clanId, const std::string& name, int age = 0) {
        return Value::map().set("time", age).set("sender", Value::map().set("clanInfo", clan(clanId, name)));
    }
    void receive(const char* packet, const Value& payload) {
        player.receive(toJson(Value::map().set(packet, payload)));
    }

    void receiveFights(int count) {
        Value::Array cards, fights;
        for (int id = 1; id <= 8; ++id)
            cards.push_back(Value::map().set("id", id).set("level", id));
        const auto side = [&](int id, const char* name, int crowns) {
            Value user = Value::map().set("id", id).set("name", name).set("crown", crowns).set("rating", 1200);
            return user.set("clanInfo", clan(4, name)).set("cards", Value::array(cards));
        };
        for (int id = 1; id <= count; ++id) {
            const Value users =
                Value::array({side(player.get<UserManager>().id, "Skipper", id % 3), side(2, HOSTILE, 1)});
            Value fight = Value::map().set("id", id).set("ratingChange", 28).set("time", id * 900);
            fights.push_back(fight.set("available", true).set("users", users));
        }
        receive("combatJournal", Value::map().set("combats", Value::array(fights)));
    }
};

TEST_F(Journal, AFightThatWasFoughtIsListedAndReplayed) {
    ServerRequest& request = player.get<ServerRequest>();
    request.startSearchFight();
    player.waitForScreen(ScreenId::BATTLE);
    player.play(4);
    request.stopFight();
    player.play(0.5);
    player.get<ILocationModel>().dispose();
    player.get<ScreenManager>().showScreen(ScreenId::MAIN);

    player.tap("journalButton");
    player.waitForWindow(WindowId::JOURNAL);
    look(player, "fight");
    player.tap("journal/viewButton");
    EXPECT_FALSE(player.isOpen(WindowId::JOURNAL));
    player.waitForScreen(ScreenId::BATTLE_REPLAY);
    ASSERT_EQ(requests("getFight").size(), 1u);
    EXPECT_FALSE(requests("getFight")[0]["isTV"].toBool());
}

TEST_F(Journal, AsksForTheLogWheneverItsTabComesIntoSight) {
    open(player, WindowId::JOURNAL);
    EXPECT_EQ(logsAsked(), 2u);
    EXPECT_EQ(rowsIn("attackScroll"), 0);
    EXPECT_TRUE(player.find("attackScroll")) << "an empty list, and nothing in its place";
    look(player, "no-fights");
    player.tap("buttonAttack");
    player.tap("buttonInfo");
    look(player, "no-mail");
    player.tap("journal/closeButton");

    open(player, WindowId::JOURNAL);
    EXPECT_EQ(logsAsked(), 2u);
    EXPECT_TRUE(player.find("infoScroll") && !player.find("attackScroll"));
    player.tap("buttonAttack");
    EXPECT_EQ(logsAsked(), 3u);
    player.tap("journal/closeButton");
    open(player, WindowId::JOURNAL);
    EXPECT_EQ(logsAsked(), 4u);
}

TEST_F(Journal, RowsAreBuiltOneAFrameAndANewLogStartsOver) {
    open(player, WindowId::JOURNAL);
    player.play(0.5);
    receiveFights(12);
    for (int frame = 0; frame < 7; ++frame)
        player.step();
    EXPECT_EQ(rowsIn("attackScroll"), 7);
    receiveFights(5);
    look(player, "fights");
    EXPECT_EQ(rowsIn("attackScroll"), 5);
}

TEST_F(Journal, ADoubleTapAnswersOneInvitationOnly) {
    receive("clanInvitations",
            Value::map().set("items", Value::array({invitation(3, "The Jolly Gulls", 118), invitation(5, HOSTILE)})));
    open(player, WindowId::JOURNAL);
    player.tap("buttonInfo");
    receive("clanInvitation", invitation(6, "Latecomers"));
    EXPECT_EQ(rowsIn("infoScroll"), 3);
    EXPECT_TRUE(player.findText(HOSTILE));
    waitForText(player, "infoScroll", "02m 01s ago");
    look(player, "mail");

    const Point reject = Player::centreOf(*player.findAll("rejectButton").front());
    player.tap(reject.x, reject.y);
    player.play(0.15);
    player.tap(reject.x, reject.y);
    EXPECT_EQ(rowsIn("infoScroll"), 2);
    EXPECT_EQ(lastRequest("clanRejectInvitation"), R"({"id":3})");
    EXPECT_EQ(requests("clanRejectInvitation").size(), 1u);
}

TEST_F(Journal, AnAcceptedInvitationBringsThePlayerIntoTheClan) {
    Player& leader = logIn();
    leader.get<ServerRequest>().clanCreate("Night Watch", "badge_9", 0, 0, "europe", "");
    leader.get<ServerRequest>().clanInvitation(player.get<UserManager>().id);
    open(player, WindowId::JOURNAL);
    player.tap("buttonInfo");
    waitForText(player, "infoScroll", "Night Watch");
    player.tap("acceptButton");
    player.waitFor("the membership", [&] { return player.get<ClanManager>().inClan(); });
    EXPECT_EQ(rowsIn("infoScroll"), 0);
}

}
}
