#include "game/clans/ClanJourney.h"
#include "game/managers/arenas/ArenaManager.h"
#include "game/managers/cards/CardManager.h"
#include "game/records/ArenaRecord.h"
#include "game/records/CardRecord.h"
#include "game/records/Codes.h"
#include "game/records/DesignationRecord.h"
#include "game/view/windows/WindowMediator.h"
#include "game/view/windows/clanEdit/ClanEditWindow.h"
#include "game/view/windows/clanInfo/ClanInfoWindowData.h"
#include "stage/display/TextureBoxes.h"
#include "stage/text/TextLabel.h"
#include "support/TestLog.h"

#include <set>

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

    /// Those scrolled out of sight too.
    static size_t tilesIn(const Container& box) {
        size_t count = 0;
        for (const Ref<DisplayObject>& child : box.children())
            if (child->name() == "content")
                ++count;
            else if (const auto* inner = as<Container>(child.get()))
                count += tilesIn(*inner);
        return count;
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
    const int least = player.get<DesignationRecordMap>().getInt("global", "min_level_for_clan");
    for (const auto& [level, shown] : {std::pair{least, "join "}, {least - 1, ""}}) {
        player.get<UserManager>().setLevel(level);
        EXPECT_EQ(require(own), shown) << "at level " << level;
    }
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
    std::vector<double> tops;
    for (const auto* name : player.findAll("clanInfo/scroll/userName"))
        tops.push_back(name->parent()->y());
    const double height = player.findAll("clanInfo/scroll/userName").front()->parent()->height();
    EXPECT_THAT(tops, testing::ElementsAre(0, height, 2 * height, 3 * height)) << "one under another, with no gap";
    EXPECT_EQ(player.text("membersCountValue"), "4/50");
    EXPECT_EQ(player.findAll("clanInfo/scroll/selection").size(), 1u);
    EXPECT_EQ(player.text("clanInfo/scroll/position"), "4.");
    EXPECT_EQ(cast<ImageBox>(player.element("icon_clan")).texture(), player.get<ClanManager>().getClanGerb(""));

    auto& language = player.get<LocalizationManager>();
    language.setLanguage("ru");
    EXPECT_EQ(player.text("membersCountTitle"), "Members") << "the captions are written at each update";
    player.receive(R"({"clanInfo": {"id": 9, "name": "Few", "location": "asia"}})");
    EXPECT_EQ(player.text("membersCountTitle"), language.localize(Texts::MEMBERS));
    EXPECT_EQ(player.text("clanLocationValue"), language.localize(player.get<ClanManager>().getLocationName("asia")));
    language.setLanguage("en");

    player.receive(
        R"({"initialization": {"designations": [{"type": "global", "key": "max_clans_members", "value": 50.9}]}})");
    player.receive(R"({"clanInfo": {"id": 9, "name": "Few", "members": [{"id": 1}]}})");
    EXPECT_EQ(player.text("membersCountValue"), "1/50.9") << "the limit as the server wrote it";
}

TEST_F(ClanWindows, MedalsGoToTheFirstThreeAndAMemberLeadsBackToAWindowWithABackButton) {
    openClan(JOLLY_GULLS);
    const int own = player.get<UserManager>().id;
    const auto members = [own](int count) {
        std::string list;
        for (int place = 1; place <= count; ++place)
            list += formatString(R"({0}{"id": {1}, "name": "M{2}", "rating": {3}})", place > 1 ? "," : "",
                                 place == 2 ? own : 900 + place, place, 900 - place);
        return R"({"clanInfo": {"id": 3, "name": "Medals", "requiredRating": 0, "members": [)" + list + "]}}";
    };
    const auto medals = [&] {
        std::string shown;
        for (const char* medal : {"first", "second", "third"})
            shown += std::to_string(player.findAll(std::string("clanInfo/scroll/") + medal).size());
        return shown;
    };
    const auto places = [&] {
        std::string shown;
        for (const auto* place : player.findAll("clanInfo/scroll/position"))
            shown += cast<TextLabel>(*place).text();
        return shown;
    };
    player.receive(members(3));
    EXPECT_EQ(medals(), "111");
    EXPECT_EQ(places(), "1.2.3.") << "the number stands beside the medal";
    player.receive(members(5));
    EXPECT_EQ(medals(), "111");
    EXPECT_EQ(player.findAll("clanInfo/scroll/donatedLabel").size(), 5u);
    EXPECT_EQ(player.text("clanInfo/scroll/donatedLabel"),
              player.get<LocalizationManager>().localize("clan_donat_user"));
    player.receive(members(2));
    EXPECT_EQ(medals(), "110");
    EXPECT_EQ(player.findAll("clanInfo/scroll/userName").size(), 2u);
    player.receive(R"({"clanInfo": {"id": 3, "name": "Medals", "requiredRating": 0}})");
    EXPECT_EQ(player.findAll("clanInfo/scroll/userName").size(), 2u) << "a record without members keeps the rows";

    EXPECT_FALSE(player.find("clanInfo/backButton"));
    player.tap(*player.findAll("clanInfo/scroll/userName").at(1));
    player.waitForWindow(WindowId::PLAYER_PROFILE);
    EXPECT_EQ(lastRequest("getStats"), formatString(R"({"userId":{0}})", own));
    player.pressBack();
    player.waitForWindow(WindowId::CLAN_INFO);
    EXPECT_EQ(lastRequest("clanInfo"), R"({"id":3})");
    EXPECT_TRUE(player.find("clanInfo/backButton"));

    player.play(1);
    EXPECT_EQ(buttons(), "join ");
    player.receive(R"({"userClanInfo": {"id": 3, "status": 1}})");
    EXPECT_EQ(buttons(), "leave ") << "at once, before the clan is described again";
}

TEST_F(ClanWindows, OnlyACoLeaderOrTheLeaderMayEditTheOwnClan) {
    openClan(JOLLY_GULLS);
    const std::pair<int, const char*> cases[] = {{1, "leave "}, {2, "leave "}, {3, "leave edit "}, {4, "leave edit "}};
    for (const auto& [status, shown] : cases) {
        player.receive(formatString(R"({"userClanInfo": {"id": {0}, "status": {1}}})", JOLLY_GULLS, status));
        EXPECT_EQ(buttons(), shown) << "status " << status;
    }
}

TEST_F(ClanWindows, TheTrophyStandsBeforeTheScoreAndClosingEmptiesTheFields) {
    openClan(JOLLY_GULLS);
    for (const char* score : {"7", "1234567"}) {
        player.receive(
            formatString(R"({"clanInfo": {"id": {0}, "name": "Score", "rating": "{1}"}})", JOLLY_GULLS, score));
        const auto& value = cast<TextLabel>(player.element("clanScoreValue"));
        const DisplayObject& trophy = player.element("trophy_icon");
        EXPECT_EQ(value.text(), score);
        EXPECT_NEAR(value.x() + value.textBounds().right(), value.x() + value.width(), 2) << "right-aligned";
        EXPECT_NEAR(trophy.x() + trophy.width() + 16, value.x() + value.textBounds().x, 0.01) << score;
    }

    player.tap("clanInfo/header/closeButton");
    ASSERT_FALSE(player.isOpen(WindowId::CLAN_INFO));
    const Elements& fields = player.get<WindowsManager>().getWindow(WindowId::CLAN_INFO)->ui();
    for (const char* field : {"clanTitle", "clanDescription", "membersCountValue", "clanScoreValue",
                              "clanDonationsValue", "clanTypeValue", "requiredTrophiesValue", "clanLocationValue"})
        EXPECT_EQ(fields.text(std::string("content/") + field).text(), "") << field;
    EXPECT_FALSE(fields["content/joinButton"].visible() || fields["content/leaveButton"].visible());
}

TEST_F(ClanWindows, UntilTheNextClanIsDescribedTheLastOnesRowsTakeNoTaps) {
    openClan(JOLLY_GULLS);
    const Point row = Player::centreOf(*player.findAll("clanInfo/scroll/userName").front());
    player.tap("clanInfo/header/closeButton");
    // The server has no answer for this one.
    const ExpectedError refused{"no such clan", true};
    open(player, WindowId::CLAN_INFO, make<ClanInfoWindowData>(0, false));
    player.tap(row.x, row.y);
    player.play(0.5);
    EXPECT_FALSE(player.isOpen(WindowId::PLAYER_PROFILE)) << "a member of the clan shown before";
    EXPECT_TRUE(player.isOpen(WindowId::CLAN_INFO));
}

TEST_F(ClanWindows, EachRecordFadesTheClanInForASecondFromWhereItStands) {
    // The server has no answer for this one, so the records below are the only ones.
    const ExpectedError refused{"no such clan", true};
    open(player, WindowId::CLAN_INFO, make<ClanInfoWindowData>(0, false));
    const std::vector<double> fade =
        fadeOver(player, "clanInfo/content", R"({"clanInfo": {"id": 3, "name": "Lanterns", "members": []}})");
    EXPECT_THAT(fade, ElementsAre(testing::DoubleNear(0.5, 0.02), testing::DoubleNear(0.75, 0.02), 1));
    EXPECT_EQ(player.text("clanTitle"), "Lanterns");
}

TEST_F(ClanWindows, EditsSurviveAPickerAndOnlyThePicksSurviveAClosedWindow) {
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
    EXPECT_EQ(lastRequest("clanUpdate"), "none") << "closing sends nothing";
    tapInto("editButton", WindowId::CLAN_EDIT);
    tapInto("applyButton", WindowId::CLAN_INFO);
    EXPECT_EQ(lastRequest("clanUpdate"), R"({"icon":"badge_2","joinType":0,"requiredRating":0,"location":"asia",)"
                                         R"("description":"We keep the lanterns lit."})");
    edit();
    tapInto("applyButton", WindowId::CLAN_INFO);
    EXPECT_EQ(lastRequest("clanUpdate"), R"({"icon":"badge_2","joinType":2,"requiredRating":100,"location":"asia",)"
                                         R"("description":"We keep the lanterns lit. Ahoy"})");
    waitForText(player, "clanTypeValue", "Closed");
}

TEST_F(ClanWindows, TheEmblemAndRegionHeldGiveWayToAnotherClansAndToAChangeMadeSince) {
    const auto openEdit = [&](std::string_view record) {
        if (player.isOpen(WindowId::CLAN_EDIT)) player.tap("clanEdit/closeButton");
        player.receive(record);
        open(player, WindowId::CLAN_EDIT, make<ClanEditorWindowData>());
    };
    const auto emblem = [&] {
        return cast<ImageBox>(player.element("clanEdit/selectBadgeBox/icon_clan_gerb")).texture();
    };
    const auto& clans = player.get<ClanManager>();

    const std::string_view first = R"({"clanInfo": {"id": 9, "icon": "flag_3", "location": "asia"}})";
    openEdit(first);
    tapInto("clanEdit/selectBadgeBox/buttonBox", WindowId::CLAN_BADGE);
    player.tap(*player.findAll("clanBadge/box/icon").at(1)->parent());
    player.waitForWindow(WindowId::CLAN_EDIT);
    player.tap("clanEdit/closeButton");
    openEdit(first);
    EXPECT_EQ(emblem(), clans.getClanGerb("badge_2")) << "a pick stays over the same stored emblem";

    openEdit(R"({"clanInfo": {"id": 12, "icon": "flag_7", "location": "europe", "requiredRating": 5000}})");
    EXPECT_EQ(emblem(), clans.getClanGerb("flag_7"));
    player.tap("applyButton");
    EXPECT_EQ(lastRequest("clanUpdate"), R"({"icon":"flag_7","joinType":0,"requiredRating":3000,"location":"europe",)"
                                         R"("description":""})")
        << "another clan keeps its own emblem and region, and the trophies held are cut to the most";

    openEdit(R"({"clanInfo": {"id": 12, "icon": "flag_8", "location": "asia"}})");
    EXPECT_EQ(emblem(), clans.getClanGerb("flag_8")) << "changed since by another leader";
    EXPECT_EQ(player.text("clanEdit/selectLocationBox/valueLabel"), "Asia");
}

TEST_F(ClanWindows, ThePickersMarkTheRegionHeldAndCloseWithoutAChoice) {
    player.receive(R"({"clanInfo": {"id": 9, "location": "europe"}})");
    open(player, WindowId::CLAN_EDIT, make<ClanEditorWindowData>());
    tapInto("clanEdit/selectLocationBox/buttonBox", WindowId::CLAN_LOCATIONS);
    ASSERT_EQ(player.findAll("clanLocations/selection").size(), 1u);
    const Container& marked = *player.findAll("clanLocations/selection").at(0)->parent();
    EXPECT_EQ(cast<TextLabel>(*marked.getChildByName("text")).text(), "Europe");
    tapInto("clanLocations/closeButton", WindowId::CLAN_EDIT);
    EXPECT_EQ(player.text("clanEdit/selectLocationBox/valueLabel"), "Europe");

    std::vector<const DisplayObject*> cells;
    for (int opening = 0; opening < 2; ++opening) {
        tapInto("clanEdit/selectBadgeBox/buttonBox", WindowId::CLAN_BADGE);
        std::vector<const DisplayObject*> shown;
        for (const Ref<DisplayObject>& cell : cast<Container>(player.element("clanBadge/box")).children())
            shown.push_back(cell.get());
        EXPECT_EQ(shown.size(), 123u);
        if (opening) EXPECT_EQ(shown, cells) << "the same cells in the same order";
        cells = shown;
        tapInto("clanBadge/closeButton", WindowId::CLAN_EDIT);
    }
    player.tap("applyButton");
    EXPECT_THAT(lastRequest("clanUpdate"),
                HasSubstr(R"("icon":"icon_clan_gerb","joinType":0,"requiredRating":0,"location":"europe")"));

    // A region that the list does not have, and then no list.
    player.receive(R"({"clanInfo": {"id": 10, "location": "atlantis"}})");
    open(player, WindowId::CLAN_EDIT, make<ClanEditorWindowData>());
    tapInto("clanEdit/selectLocationBox/buttonBox", WindowId::CLAN_LOCATIONS);
    EXPECT_TRUE(player.findAll("clanLocations/selection").empty());
    EXPECT_FALSE(player.findAll("clanLocations/text").empty());
    tapInto("clanLocations/closeButton", WindowId::CLAN_EDIT);
    player.get<ClanManager>().parse({});
    tapInto("clanEdit/selectLocationBox/buttonBox", WindowId::CLAN_LOCATIONS);
    EXPECT_EQ(cast<Container>(player.element("clanLocations/box")).numChildren(), 0);
}

TEST_F(ClanWindows, SteppersWrapOrStopAtTheirEndsAndAStoredValueAboveTheMostIsShownAsStored) {
    player.receive(R"({"clanInfo": {"id": 9, "type": 2, "requiredRating": 5000}})");
    open(player, WindowId::CLAN_EDIT);
    EXPECT_EQ(player.text("clanEdit/clanPointsBox/valueLabel"), "5000") << "shown as stored, held as cut";
    EXPECT_FALSE(player.element("clanEdit/clanPointsBox/buttonRight").saturated());
    EXPECT_TRUE(player.element("clanEdit/clanPointsBox/buttonLeft").saturated());
    player.tap("clanEdit/clanPointsBox/buttonRight");
    EXPECT_EQ(player.text("clanEdit/clanPointsBox/valueLabel"), "3000") << "a grey button takes taps, and clamps";
    player.tap("clanEdit/clanTypeBox/buttonRight");
    EXPECT_EQ(player.text("clanEdit/clanTypeBox/valueLabel"),
              player.get<LocalizationManager>().localize("clan_type_0"));

    // Five repeats in 1.1 s, and the release on the button is the sixth step.
    hold(player, "clanEdit/clanPointsBox/buttonLeft", 1.1);
    EXPECT_EQ(player.text("clanEdit/clanPointsBox/valueLabel"), "2400");

    player.tap("clanEdit/inputText");
    player.type(std::string(130, 'a'));
    player.tap("applyButton");
    player.play(0.5);
    EXPECT_EQ(lastRequest("clanUpdate"), R"({"icon":"icon_clan_gerb","joinType":0,"requiredRating":2400,)"
                                         R"("location":"world","description":")" +
                                             std::string(120, 'a') + R"("})")
        << "the description stops at the server's limit";
}

TEST_F(ClanWindows, TheTrophiesStopAtZeroAndTheJoinTypeWrapsBelowIt) {
    player.receive(R"({"clanInfo": {"id": 9, "icon": "flag_3", "location": "asia", "requiredRating": 0}})");
    open(player, WindowId::CLAN_EDIT);
    EXPECT_FALSE(player.element("clanEdit/clanPointsBox/buttonLeft").saturated());
    player.tap("clanEdit/clanPointsBox/buttonLeft");
    EXPECT_EQ(player.text("clanEdit/clanPointsBox/valueLabel"), "0");
    player.tap("clanEdit/clanTypeBox/buttonLeft");
    EXPECT_EQ(player.text("clanEdit/clanTypeBox/valueLabel"),
              player.get<LocalizationManager>().localize("clan_type_2"));
    EXPECT_EQ(cast<ImageBox>(player.element("clanEdit/selectBadgeBox/icon_clan_gerb")).texture(),
              player.get<ClanManager>().getClanGerb("flag_3"));
}

TEST_F(ClanWindows, TheCardRequestListsOpenedCommonAndRareCardsAndAsksForATappedOne) {
    const auto& records = player.get<CardRecordMap>();
    std::vector<int> requestable;
    for (const auto& card : player.get<CardManager>().opened())
        if (const int rarity = records.getById(card->id)->cardType;
            rarity == CardType::COMMON || rarity == CardType::RARE)
            requestable.push_back(card->id);
    ASSERT_GE(requestable.size(), 2u);
    const auto& arena = *player.get<ArenaRecordMap>().getByLevel(player.get<ArenaManager>().level());
    const auto& texts = player.get<LocalizationManager>();

    for (int opening = 0; opening < 2; ++opening) {
        open(player, WindowId::SELECT_CARD_DONATE);
        EXPECT_EQ(tilesIn(cast<Container>(player.element("selectCardDonate/scrollContainer"))), requestable.size())
            << "the tiles of the last opening are gone";
    }
    EXPECT_EQ(player.text("arenaText"), texts.localize("chat_donate_text1") + " " + texts.localize("arena") + " " +
                                            std::to_string(arena.level) + ":");
    EXPECT_EQ(player.text("cardsValue"),
              formatString(texts.localize("chat_donate_text2"), arena.maxNormalCardsCountRequest,
                           arena.maxRareCardsCountRequest));
    look(player, "request-picker");
    player.tap(*player.findAll("selectCardDonate/scrollContainer/content").at(1));
    player.play(0.5);
    EXPECT_EQ(requests("clanCardsRequest").size(), 1u);
    EXPECT_EQ(lastRequest("clanCardsRequest"), "{\"cardId\":" + std::to_string(requestable[1]) + "}");
    EXPECT_FALSE(player.isOpen(WindowId::SELECT_CARD_DONATE));
}

TEST_F(ClanWindows, TheCardRequestListFollowsTheCollectionAtEachOpening) {
    auto& records = player.get<CardRecordMap>();
    auto& cards = player.get<CardManager>();
    const auto tiles = [&] {
        open(player, WindowId::SELECT_CARD_DONATE);
        const size_t count = tilesIn(cast<Container>(player.element("selectCardDonate/scrollContainer")));
        player.pressBack();
        return count;
    };
    // Every opened card epic or legendary: an empty list under the two lines.
    std::vector<std::pair<CardRecord*, int>> changed;
    for (const auto& card : cards.opened()) {
        CardRecord& record = *records.getById(card->id);
        changed.emplace_back(&record, record.cardType);
        record.cardType = record.cardType == CardType::COMMON ? CardType::EPIC : CardType::LEGENDARY;
    }
    EXPECT_EQ(tiles(), 0u);
    open(player, WindowId::SELECT_CARD_DONATE);
    EXPECT_THAT(player.text("arenaText"), Not(IsEmpty()));
    EXPECT_TRUE(player.find("cardsValue"));
    player.pressBack();

    for (const auto& [record, rarity] : changed)
        record->cardType = rarity;
    const size_t before = tiles();
    std::set<int> opened;
    for (const auto& card : cards.opened())
        opened.insert(card->id);
    const auto unopened =
        std::find_if(records.collection().begin(), records.collection().end(), [&](const auto& record) {
            return !record->hide && record->cardType == CardType::COMMON && !opened.contains(record->id);
        });
    ASSERT_NE(unopened, records.collection().end());
    cards.getCard((*unopened)->id)->level = 1;
    EXPECT_EQ(tiles(), before + 1) << "a card opened since the last opening";
}

}
}
