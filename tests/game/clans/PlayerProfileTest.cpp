/*
 * Opens the profile window through the player's client and checks what it shows, offers and leads
 * to. Some tests play through the server, with a second client or a clan that the world already
 * has; the others hand the client a made-up "stats" answer with receive(). Such an answer comes
 * after openProfile(), and its userInfo id has to be that of the open profile, or the window
 * leaves it out. The results are then read back from the window by element name, once step() or
 * play() has let time pass.
 */
#include "game/clans/ClanJourney.h"
#include "game/records/ArenaRecord.h"
#include "game/records/CardRecord.h"
#include "game/view/windows/playerProfile/PlayerProfileData.h"
#include "stage/controls/ScrollPane.h"
#include "stage/text/TextLabel.h"

namespace tests {
namespace {

class PlayerProfile : public ClanJourney {
protected:
    void openProfile(int userId) {
        open(player, WindowId::PLAYER_PROFILE, make<PlayerProfileData>(userId));
        player.play(1);
    }

    // Lists the buttons that are there at the moment, in the fixed order of the loop and not in
    // screen order. Each name brings a space after it, so expected strings end in one, as in
    // "promote kick ", and no button at all gives "".
    std::string actions() {
        player.step();
        std::string shown;
        for (const std::string name : {"invite", "promote", "demote", "kick"})
            if (player.find("playerProfile/" + name + "Button")) shown += name + " ";
        return shown;
    }

    // Taps an action and agrees to it in the pop-up. The profile has to be open already, and it
    // stays open afterwards, so calls can follow one another.
    void confirm(Player::Path button) {
        player.tap(button);
        player.waitForWindow(WindowId::CONFIRMATION);
        // The pop-up's button ignores a second tap for two seconds.
        player.play(2);
        player.tapText("Yes");
        player.play(0.3);
    }
};

TEST_F(PlayerProfile, ALeaderInvitesPromotesDemotesAndExpels) {
    Player& mate = logIn();
    const int clanId = foundClan(player);
    openProfile(idOf(mate));
    player.tap("inviteButton");
    // The invitation reaches the other client by way of the server, so the test waits for it there
    // before that client joins.
    mate.waitFor("the invitation", [&] { return !mate.get<ClanManager>().invitationsCollection().empty(); });
    // Inviting closes the window, which is why the profile is opened again after the join.
    EXPECT_FALSE(player.isOpen(WindowId::PLAYER_PROFILE));
    join(mate, clanId);

    openProfile(idOf(mate));
    EXPECT_EQ(actions(), "promote kick ");
    confirm("promoteButton");
    EXPECT_EQ(player.text("playerProfile/clanStatus"), "Elder");
    look(player, "profile");
    // The promotion is taken back before the expulsion because kick is offered against the lowest
    // rank: the table in the next test has no kick for a target of status 3, even for a viewer of
    // status 4.
    confirm("demoteButton");
    confirm("kickButton");
    // The profile is still open here. Once the other player is out of the clan, the same window
    // has to change its buttons from those for a clan mate to "invite ".
    waitForClan(mate, false);
    EXPECT_EQ(actions(), "invite ");
}

TEST_F(PlayerProfile, OffersWhatTheViewersRankAllows) {
    openProfile(5);
    // The viewer is in clan 1 with ownStatus; the other three numbers describe the player shown,
    // where clanId 0 stands for no clan. Neighbouring rows differ in little, to pin the limits: an
    // invitation needs level 3 (level 2 gets none) and a viewer of status 2 (status 1 gets none).
    const struct {
        int ownStatus, clanId, status, level;
        const char* offered;
    } cases[] = {
        {3, 1, 1, 5, "promote kick "},
        {4, 1, 3, 5, "promote demote "},
        {3, 1, 3, 5, ""},
        {4, 2, 1, 5, ""},
        {2, 0, 0, 3, "invite "},
        {2, 0, 0, 2, ""},
        {1, 0, 0, 5, ""},
    };
    for (const auto& one : cases) {
        player.receive(formatString(R"({"userClanInfo": {"id": 1, "status": {0}}})", one.ownStatus));
        Value shown = Value::map().set("id", 5).set("status", one.status).set("level", one.level);
        // A player without a clan is described by leaving clanInfo out, not by sending an id of 0.
        if (one.clanId) shown.set("clanInfo", Value::map().set("id", one.clanId));
        player.receive(toJson(Value::map().set("stats", Value::map().set("userInfo", shown))));
        EXPECT_EQ(actions(), one.offered) << "row " << &one - cases;
    }
}

TEST_F(PlayerProfile, NeverShowsTheLastPlayerForAnother) {
    openProfile(5);
    player.tap("playerProfile/closeButton");
    // The server does not answer for a player that it does not know.
    openProfile(4000);
    // An answer for player 5 that comes late, while the window waits for 4000. It must be dropped,
    // so not even the name field may appear.
    player.receive(R"({"stats": {"userInfo": {"id": 5}}})");
    player.play(1);
    EXPECT_FALSE(player.find("playerProfile/userName"));

    player.receive(R"({"stats": {"userInfo": {"id": 4000, "name": "Ghost"}, "mostPlayedCard": 9999,
                                  "fightDeck": [{"id": 9999}]}})");
    player.play(1);
    EXPECT_EQ(player.text("playerProfile/userName"), "Ghost");
    EXPECT_FALSE(player.find("card0"));
    auto& language = player.get<LocalizationManager>();
    EXPECT_EQ(player.text("favoriteValue"), language.localize(Texts::NO)) << "a card that the game does not know";
    EXPECT_EQ(player.text("playerProfile/clanName"), language.localize(Texts::NO_CLAN));
    // The button is greyed but still takes taps: it answers with a notice instead of opening the
    // clan window.
    EXPECT_FALSE(player.element("clanButton").saturated());
    look(player, "profile-clanless");
    player.tap("clanButton");
    EXPECT_EQ(player.text("notifications/text"), language.localize(Texts::NO_CLAN));
    EXPECT_EQ(cast<TextLabel>(player.element("notifications/text")).color(), 0xFF1010u) << "as an error";
    player.play(0.5);
    EXPECT_FALSE(player.isOpen(WindowId::CLAN_INFO));
    cast<ScrollPane>(player.element("playerProfile/scrollContainer")).setVerticalScrollPosition(1000);
    // The answer gave no level, so there is none to look tower values up for, and the field stays
    // blank.
    EXPECT_EQ(player.text("hitpointValue"), "");
}

TEST_F(PlayerProfile, LaysTheDeckOutInTwoCentredRowsInTileOrder) {
    std::vector<int> known;
    for (const Ref<CardRecord>& card : player.get<CardRecordMap>().collection())
        if (!card->hide && card->vantorTowerType == 0 && known.size() < 8) known.push_back(card->id);
    // first() counts forward from the beginning without a check, so fewer than eight cards would
    // take it past the end. The assertion stops the test before that.
    ASSERT_EQ(known.size(), 8u);
    const auto first = [&](size_t count) { return std::vector<int>(known.begin(), known.begin() + count); };
    // The upper row takes the larger half: 7 tiles make 4 and 3, 5 make 3 and 2. In the last case
    // the unknown card at index 1 keeps its number but is not shown, so six tiles remain,
    // "023456", in two rows of 3.
    const struct {
        std::vector<int> deck;
        std::vector<size_t> rows;
        /// The tiles shown, in the order in which they are read, row by row.
        std::string tiles;
    } cases[] = {
        {first(8), {4, 4}, "01234567"},
        {first(7), {4, 3}, "0123456"},
        {first(6), {3, 3}, "012345"},
        {first(5), {3, 2}, "01234"},
        {{}, {}, ""},
        {{known[0], 9999, known[1], known[2], known[3], known[4], known[5]}, {3, 3}, "023456"},
    };
    // The window is opened once for all cases, so each deck also has to clear away the one before
    // it; the empty deck follows one of five cards.
    openProfile(5);
    for (const auto& one : cases) {
        Value deck = Value::array();
        for (const int id : one.deck)
            deck.push(Value::map().set("id", id).set("level", 3));
        player.receive(toJson(
            Value::map().set("stats", Value::map().set("userInfo", Value::map().set("id", 5)).set("fightDeck", deck))));
        player.play(1);

        // Keyed by y, so the rows come out from top to bottom. A row exists only once a tile is in
        // it, which front() and back() below rely on; an empty deck gives no rows.
        std::map<double, std::vector<const DisplayObject*>> rows;
        std::string tiles;
        const auto& box = cast<SpriteBox>(*player.find("playerProfile/cardsContainer"));
        for (int i = 0; i < box.numChildren(); ++i)
            if (const DisplayObject& tile = box.getChildAt(i); tile.visible()) {
                rows[tile.y()].push_back(&tile);
                tiles += std::to_string(i);
            }
        std::vector<size_t> counts;
        for (const auto& [y, row] : rows) {
            counts.push_back(row.size());
            const double left = row.front()->x(), right = row.back()->x() + row.back()->width();
            const double step = row.front()->width() + 25;
            // Inside the box a row sits 25 left of the middle of 1120. With four tiles 200 wide,
            // step is 225 and left is (1120 - 900 - 25) / 2 = 97.5, while the right edge at 972.5
            // leaves 147.5. The box's own x has to make up for this, as the next check demands.
            EXPECT_NEAR(left, (1120 - step * double(row.size()) - 25) / 2, 1)
                << "row at " << y << " of case " << &one - cases;
            const double panel = box.parent()->width();
            EXPECT_NEAR(box.x() + left, panel - (box.x() + right), 1) << "in the middle of the panel";
            for (size_t i = 1; i < row.size(); ++i)
                EXPECT_LT(row[i - 1]->x(), row[i]->x());
        }
        EXPECT_EQ(counts, one.rows) << "case " << &one - cases;
        EXPECT_EQ(tiles, one.tiles) << "case " << &one - cases;
    }
}

TEST_F(PlayerProfile, ShowsTheStatisticsAndBothTowersAtThePlayersLevel) {
    CardRecord *king = nullptr, *side = nullptr;
    for (const Ref<CardRecord>& card : player.get<CardRecordMap>().collection()) {
        if (!king && card->vantorTowerType == 2) king = card.get();
        if (!side && card->vantorTowerType == 1) side = card.get();
    }
    ASSERT_TRUE(king && side);
    // Set by hand so that the expected texts are known and show how decimals are written: 1500
    // becomes "1.5s", 750 becomes "7.5" and 725 becomes "7.25".
    king->attackSpeed = 1500;
    king->attackRange = 750;
    side->attackSpeed = 800;
    side->attackRange = 725;
    openProfile(5);
    // An ordinary level, then one three past the king tower's last. The level itself is still
    // shown as sent; only the tower values stop at the last level.
    for (const int level : {2, king->getMaxLevel() + 3}) {
        const Value shown = Value::map().set("id", 5).set("level", level).set("rating", 2345);
        player.receive(toJson(Value::map().set("stats", Value::map()
                                                            .set("userInfo", shown)
                                                            .set("wins", 12)
                                                            .set("wins3crowns", 3)
                                                            .set("maxRating", 2400)
                                                            .set("cardsFound", 40)
                                                            .set("cardsDonated", 77))));
        player.play(0.1);
        EXPECT_EQ(player.text("winValue") + " " + player.text("winTreeValue") + " " + player.text("maxTrophyValue") +
                      " " + player.text("findCadValue") + " " + player.text("totalDonatValue"),
                  "12 3 2400 40 77");
        // The arena follows the current rating of 2345, not the maxRating of 2400 that is sent
        // along with it.
        const int arena = player.get<ArenaRecordMap>().getByRating(2345)->level;
        EXPECT_EQ(player.text("arenaName"), "Arena " + std::to_string(arena));
        cast<ScrollPane>(player.element("playerProfile/scrollContainer")).setVerticalScrollPosition(1000);
        // Past the last level, the last level's values.
        const CardLevelRecord &kingAt = king->getLevel(level), &sideAt = side->getLevel(level);
        std::string towers;
        for (const char* field : {"playerLevel", "hitpointValue", "damageValue", "hitSpeedValue", "rangeValue",
                                  "hitpointArenaValue", "damageArenaValue", "hitSpeedArenaValue", "rangeArenaValue"})
            towers += player.text(std::string("towerContainer/") + field) + " ";
        EXPECT_EQ(towers, formatString("{0} {1} {2} 1.5s 7.5 {3} {4} 0.8s 7.25 ", level, kingAt.hp, kingAt.damage,
                                       sideAt.hp, sideAt.damage));
        cast<ScrollPane>(player.element("playerProfile/scrollContainer")).setVerticalScrollPosition(0);
    }
}

TEST_F(PlayerProfile, UntilTheNextPlayerIsDescribedTheLastOnesDeckTakesNoTaps) {
    int card = 0;
    for (const Ref<CardRecord>& record : player.get<CardRecordMap>().collection())
        if (!record->hide && record->vantorTowerType == 0) card = record->id;
    openProfile(5);
    player.receive(formatString(R"({"stats": {"userInfo": {"id": 5}, "fightDeck": [{"id": {0}, "level": 2}]}})", card));
    player.play(1);
    // The place is noted while the tile is on show, because the later tap goes to a point on the
    // screen, whether or not a tile can still be found there by name.
    const Point tile = Player::centreOf(player.element("card0"));
    player.tap("playerProfile/closeButton");
    // The server does not answer for a player that it does not know.
    openProfile(4000);
    player.tap(tile.x, tile.y);
    player.play(0.5);
    EXPECT_FALSE(player.isOpen(WindowId::INFO)) << "a card of the player shown before";
    EXPECT_TRUE(player.isOpen(WindowId::PLAYER_PROFILE));
}

TEST_F(PlayerProfile, EachAnswerFadesTheProfileInForASecondFromWhereItStands) {
    // Nobody else answers for a player that the server does not know.
    openProfile(4000);
    const std::vector<double> fade =
        fadeOver(player, "playerProfile/scrollContainer", R"({"stats": {"userInfo": {"id": 4000, "name": "Wren"}}})");
    // The fade sets out from 0.5, not from 0, and covers the remaining half evenly: 0.75 midway,
    // then exactly 1. The slack of 0.02 is for the first two samples only.
    EXPECT_THAT(fade, ElementsAre(testing::DoubleNear(0.5, 0.02), testing::DoubleNear(0.75, 0.02), 1));
    EXPECT_EQ(player.text("userName"), "Wren");
}

TEST_F(PlayerProfile, LeadsToItsClanAndBack) {
    join(player, JOLLY_GULLS);
    // Without data the window shows the player's own profile, on which no action is offered, clan
    // or not.
    open(player, WindowId::PLAYER_PROFILE);
    waitForText(player, "userSerial", std::to_string(idOf(player)));
    EXPECT_EQ(actions(), "");

    player.tap("clanButton");
    player.waitForWindow(WindowId::CLAN_INFO);
    player.tapText("Old Scupper");
    waitForText(player, "playerProfile/clanStatus", "Leader");
    cast<ScrollPane>(player.element("playerProfile/scrollContainer")).setVerticalScrollPosition(1000);
    look(player, "profile-towers");

    player.pressBack();
    player.waitForWindow(WindowId::CLAN_INFO);
    player.pressBack();
    player.waitForWindow(WindowId::PLAYER_PROFILE);
    // It keeps the place that it was scrolled to.
    auto& scroll = cast<ScrollPane>(player.element("playerProfile/scrollContainer"));
    // The scrolling was done on the clan leader's profile, yet it still holds now that the
    // player's own is back.
    EXPECT_GT(scroll.verticalScrollPosition(), 0);
    scroll.setVerticalScrollPosition(0);
    waitForText(player, "userSerial", std::to_string(idOf(player)));
}

}
}
