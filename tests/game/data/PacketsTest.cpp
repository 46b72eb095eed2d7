/*
 * Checks how the managers take the server's packets, mostly through one table, conversation, whose
 * rows give a packet and the events, requests and state that should follow. The table is run in
 * order with exact checks, then with broken payloads, then in other orders, where only survival
 * and a few end results count. Further tests cover the loading view and the data versions across
 * restarts, logins and a full disk. The last two log in to a real server instead of the scripted
 * one and compare whole holdings.
 */
#include "game/data/GameData.h"
#include "game/managers/achievements/AchieveManager.h"
#include "game/managers/arenas/ArenaManager.h"
#include "game/managers/battles/JournalManager.h"
#include "game/managers/battles/TVManager.h"
#include "game/managers/cards/CardManager.h"
#include "game/managers/chat/ChatManager.h"
#include "game/managers/checksums/ChecksumManager.h"
#include "game/managers/chests/ChestBoxManager.h"
#include "game/managers/chests/TimedChestManagers.h"
#include "game/managers/clans/ClanManager.h"
#include "game/managers/decks/DeckManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/localization/LocalizationManager.h"
#include "game/managers/offers/OfferInfoManager.h"
#include "game/managers/offers/OfferManager.h"
#include "game/managers/shop/ShopManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/managers/tops/TopManager.h"
#include "game/managers/user/StatsManager.h"
#include "game/managers/user/UserManager.h"
#include "game/modules/net/ServerConnection.h"
#include "game/modules/preloaders/PreloaderManager.h"
#include "game/modules/resources/ResourceManager.h"
#include "game/records/CardRecord.h"

#include "support/FullDisk.h"
#include "support/TestLog.h"

#include <random>

using namespace game;

namespace {

// Events and requests are written as takeEvents and takeSent spell them, and an empty text means
// that none may occur. A single star in the requests stands for a stretch that cannot be foreseen,
// so only the parts before and after it are compared.
struct Row {
    const char *packet, *payload, *events, *sent;
    /// Reads the state, which must then equal `expected` as JSON.
    std::function<Value::Array()> state;
    // Compared as text with the output of toJson, so it must be written without blanks between the
    // elements, as in [300,1].
    const char* expected;
};

// Wraps the getters in a function, so they run after the packet has been handled and not while the
// table is being built. The variable arguments let several values through with their commas, and
// STATE() yields an empty list for packets without visible state.
#define STATE(...) [&] { return Value::Array{__VA_ARGS__}; }

/// What the main loop logs for a packet that carries no record: its handler follows the empty record.
constexpr const char* NO_RECORD = "followed a reference that is empty";

// The bare fixture skips the usual SetUp, so each test calls start itself and decides when the
// tables and the profile arrive.
struct Packets : tests::BareGameData {
    /// A null payload fails where its handler wants a record, and so is logged; the other handlers take it.
    void receiveExpectingNull(const char* packet, std::string_view payload, bool mayBeTaken) {
        // The expectation covers this one packet only, and any other logged error still fails the
        // test. With mayBeTaken false the error has to appear; with true it may also stay away, as
        // some handlers accept null.
        std::optional<tests::ExpectedError> noRecord;
        if (payload == "null") noRecord.emplace(NO_RECORD, mayBeTaken);
        receive(packet, payload);
    }

    /// Every packet but those of the login and the fight, in an order that a server could send them in.
    std::vector<Row> conversation() {
        // clang-format off
        return {
            {"checkSums", R"({"baseInfo":"b1"})", "",
             R"(localizationInfo baseInfo initializeUserInfo* getNotTrackedPurchases{"paymentType":5})",
             STATE(get<ChecksumManager>().checkSums()->baseInfo), R"(["b1"])"},
            {"languages", R"({"languages":[{"name":"English","language":"en","texts":[{"id":"clan_type_1","value":"Open"}]}]})", "", "",
             STATE(get<LocalizationManager>().language(), clan().localizeClanType(1)), R"(["en","Open"])"},
            {"initialization", TABLES, "clan.initialize", "clansList",
             STATE(clan().maxClanMembers(), chat().maxMessageLength(), clan().getLocationName("north")), R"([50,120,"region_north"])"},
            {"resources", R"({"links":[]})", "", "", STATE(get<ResourceManager>().isComplete()), "[true]"},
            {"userInfo", R"({"id":7,"name":"Finn","selectedDeck":1,"donatedToday":1,"trainingCount":4,"canChangeName":true,
                             "timeFromLastCardsRequest":30,"settings":{"music":false,"sounds":false,"language":"ru"}})",
             "user.donatedTodayCount user.trainingProgress user.initialize user.change",
             R"(settings{"language":"en","sounds":true,"music":false} settings{"language":"en","sounds":false,"music":false})",
             STATE(user().id, user().userName(), user().canChangeName, user().trainingMode(), toFixed(user().timeFromLastCardsRequest(), 1)),
             R"([7,"Finn",true,false,"30.0"])"},
            {"rating", R"({"quantity":300})", "arena.change user.ratingChange", R"(updateShop getTVBattles{"arenaLevel":1})",
             STATE(user().rating(), get<ArenaManager>().level()), "[300,1]"},
            {"rating", R"({"quantity":599})", "user.ratingChange", "", STATE(get<ArenaManager>().level()), "[1]"},
            {"experience", R"({"level":2,"experience":30})", "user.levelChange user.experienceChange", "",
             STATE(user().level(), user().experience(), user().availableClans()), "[2,30,false]"},
            {"experience", R"({"level":3,"experience":30})", "user.levelChange", "", STATE(user().availableClans()), "[true]"},
            {"updateItems", R"({"gems":40,"gold":900})",
             "items.itemManagerEvent.change_item items.itemManagerEvent.change_item items.itemManagerEvent.change", "",
             STATE(get<ItemManager>().gems(), get<ItemManager>().golds()), "[40,900]"},
            {"cards", R"({"cards":[{"id":3,"level":2},{"id":1,"level":1,"count":5},{"id":9,"level":1},{"id":77,"level":1}]})",
             "cards.change", "",
             STATE(cards().opened().at(0)->id, cards().openedCount(), cards().closedCount(), cards().isOpened(77), cards().hasUpgradedCard()),
             "[1,2,3,false,true]"},
            {"combatDeck", R"({"decks":[{"cards":[1]},{"cards":[3,1]},{"cards":[]}]})", "decks.change", "",
             STATE(get<DeckManager>().index(), Value::arrayOf(get<DeckManager>().current())), "[1,[3,1]]"},
            {"chests", R"({"timeForFreeChest":14400,"freeVantorChestCrownCount":10,"chestId1":{"id":0},"chestId3":{"id":1},
                           "openingPosition":2,"timeForOpeningChest":0})", "crown.change free.change slots.change slots.change", "",
             STATE(slots().getChest(0)->id, slots().getChest(2)->opened, slots().openingPosition(),
                   get<FreeChestManager>().availableCount(), get<CrownChestManager>().available()), "[-1,true,-1,1,true]"},
            {"chestBox", R"({"id":1,"golds":50,"cards":[{"id":1,"count":2}]})", "cards.countChange cards.change", "",
             STATE(cards().getCard(1)->count, get<ItemManager>().golds(), takeShown()), R"([7,900,"box 1"])"},
            {"shop", R"({"chests":[1],"golds":[1],"gems":[7,8]})", "shop.chestChange shop.gemsChange shop.goldChange", "",
             STATE(shop().initialized(), Value::arrayOf(shop().gems())), "[true,[7,8]]"},
            {"shopCards", R"({"remainingTime":600,"cards":[{"id":4,"count":1}]})", "shop.cardsChange", "",
             STATE(shop().remainingTime(), shop().getPrice(4)), "[600,2000]"},
            {"offer", R"({"crystals":80,"price":9,"time":100,"productId":3,"cards":[{"id":4,"count":2}]})", "offer.change", "",
             STATE(offer().crystals(), offer().price(), offer().productId(),
                   toFixed(offer().time() - get<TimerManager>().time(), 0), offer().cards()->size()), R"([80,9,3,"100",1])"},
            {"offerBox", R"({"id":2,"cards":[{"id":1,"count":1}]})", "cards.countChange cards.change offer.change", "",
             STATE(cards().getCard(1)->count, offer().price(), offer().time(), offer().cards().has_value()), "[8,-1,-1,false]"},
            {"offerInfo", R"({"timeLeft":60,"id":20,"economy":30})", "offerInfo.change", "",
             STATE(get<OfferInfoManager>().id(), get<OfferInfoManager>().economy()), "[20,30]"},
            {"notTrackedPurchases", R"({"purchases":[{"objectId":7},null,{"objectId":7},{"objectId":9}]})", "",
             R"(purchasesTracked{"objectIds":[7,9]})", STATE(), "[]"},
            {"purchasesProcessed", R"({"purchases":[{"orderId":"unknown","purchaseStatus":2}]})", "", "", STATE(), "[]"},
            {"stats", R"({"userInfo":{"id":8,"clanInfo":{"name":"Gulls"}},"wins":12,"fightDeck":[{"id":1,"level":3}]})", "stats.change", "",
             STATE(stats(8)->wins, stats(8)->userInfo->clanInfo->name, stats(8)->fightDeck.at(0)->level, stats(7)), R"([12,"Gulls",3,null])"},
            {"mails", R"({"items":[{"title":"Ahoy"}]})", "", "", STATE(), "[]"},
            {"userAchievements", R"({"items":[{"id":1,"completed":1,"value":11}]})", "achieve.change", "",
             STATE(achievement().description, achievement().progress), R"(["one",11])"},
            {"achievementsUpdate", R"({"id":1,"completed":1,"claimed":1,"value":12})", "achieve.change", "",
             STATE(achievement().description, achievement().progress), R"(["two",12])"},
            {"top", R"({"ratingType":0,"users":[{"userId":1,"clanInfo":{"id":4}}]})", "top.users_chage", "",
             STATE(top().topUser()->at(0)->clanInfo->id, top().topUserPreviousSeason().has_value()), "[4,false]"},
            {"top", R"({"ratingType":0,"isPastSeason":true,"users":[{"userId":2}]})", "top.user_ps_change", "",
             STATE(top().topUser()->at(0)->userId, top().topUserPreviousSeason()->at(0)->userId), "[1,2]"},
            {"top", R"({"ratingType":1,"isPastSeason":true,"clans":[{"id":3}]})", "top.clans_chage", "", STATE(top().topClan()->at(0)->id), "[3]"},
            {"top", R"({"ratingType":2,"users":[{"userId":4}]})", "top.local_users_chage", "", STATE(top().localTopUser()->at(0)->userId), "[4]"},
            {"top", R"({"ratingType":3,"users":[]})", "top.local_clans_chage", "", STATE(top().localTopClan().has_value()), "[false]"},
            {"top", R"({"ratingType":4,"clans":[]})", "top.change", "", STATE(top().topClan()->size()), "[1]"},
            {"top", R"({"ratingType":1,"users":[{"userId":5}]})", "top.clans_chage", "", STATE(top().topClan().has_value()), "[false]"},
            {"TVBattles", R"({"combats":[{"id":5,"users":[{"crown":3,"cards":[{"id":1,"level":4}]},{}]}]})", "tv.change", "",
             STATE(get<TVManager>().arenaName(), get<TVManager>().getTVBattles()->combats->at(0)->users.at(0)->cards.at(0)->level,
                   get<JournalManager>().combats().has_value()), R"(["pier",4,false])"},
            {"tvBattles", R"({"combats":[{"id":6},{"id":7}]})", "", "", STATE(get<TVManager>().getTVBattles()->combats->size()), "[1]"},
            {"combatJournal", R"({"combats":[{"id":6,"available":true,"users":[{},{}]}]})", "journal.change", "",
             STATE(get<JournalManager>().combats()->at(0)->id), "[6]"},
            {"combatJournal", "{}", "journal.change", "", STATE(get<JournalManager>().combats().has_value()), "[false]"},
            {"clanUpdate", R"({"icon":"flag_1"})", "", "", STATE(clan().userClanInfo()), "[null]"},
            {"userClanInfo", R"({"id":4,"name":"Gulls","icon":"badge_1","status":2,"timeFromJoinClan":10})", "clan.changeUserClanInfo", "",
             STATE(clan().inClan(), clan().userClanInfo()->status), "[true,2]"},
            {"clanUpdate", R"({"id":0,"name":"Other","icon":"flag_2"})", "clan.changeUserClanInfo", "",
             STATE(clan().userClanInfo()->name, clan().userClanInfo()->icon), R"(["Gulls","flag_2"])"},
            {"clanInfo", R"({"id":4,"rating":1200,"members":[{"isOnline":true},{},{"isOnline":true}]})", "clan.clanInfo", "",
             STATE(clan().clanInfo()->rating, clan().onlineCount()), R"(["1200",2])"},
            {"clanInfo", R"({"id":5,"members":[{"isOnline":true}]})", "clan.clanInfo", "", STATE(clan().clanInfo()->id, clan().onlineCount()), "[5,2]"},
            {"clanRating", R"({"id":4,"rating":1300})", "clan.clanRating", "", STATE(clan().getClanRating(4), clan().getClanRating(5)), "[1300,0]"},
            {"clans", R"({"items":[{"id":4},{"id":5}]})", "clan.changeClansList", "", STATE(clan().clansList().size()), "[2]"},
            {"clans", R"({"items":[{"id":5}]})", "clan.changeClansListSearch", "", STATE(clan().clansList().size()), "[1]"},
            {"clanInvitations", R"({"items":[{"sender":{"clanInfo":{"id":5}}},{"sender":{}},{"sender":{"clanInfo":{"id":6}}}]})",
             "clan.invitationsChange", "", STATE(invitingClans()), "[[5,6]]"},
            {"clanInvitation", R"({"time":3})", "", "", STATE(invitingClans()), "[[5,6]]"},
            {"clanInvitation", R"({"sender":{"clanInfo":{"id":8}}})", "clan.invitationsAdd", "", STATE(invitingClans()), "[[5,6,8]]"},
            {"clanRemoveInvitations", R"({"id":6})", "clan.invitationsChange", "", STATE(invitingClans()), "[[5,8]]"},
            {"clanRemoveInvitations", "null", "", "", STATE(invitingClans()), "[[5,8]]"},
            {"clanRemoveInvitations", R"({"id":-1})", "clan.invitationsChange", "", STATE(invitingClans()), "[[]]"},
            {"clanRequest", R"({"sender":{"id":9}})", "", "", STATE(), "[]"},
            {"clanRequests", R"({"items":[{}]})", "", "", STATE(), "[]"},
            {"clanRemoveRequest", R"({"id":9})", "", "", STATE(), "[]"},
            {"chatMessage", R"({"text":"early","sender":{"id":8}})", "chat.addMessage", "", STATE(timeline()), "[1]"},
            {"chatMessages", R"({"items":[{"time":50,"sender":{"id":8}}]})", "", "", STATE(timeline()), "[2]"},
            {"chatSystemMessages", R"({"items":[{"time":90,"type":1}]})", "", "", STATE(timeline()), "[3]"},
            {"clanCardsRequests", R"({"items":[{"sender":{"id":8},"cardId":1,"maxCards":10,"donates":[{"id":9,"count":3},{"id":7,"count":1}]},{}]})",
             "chat.addMessages", "", STATE(timeline(), chat().getDonateCount(8), chat().getDonateByMe(8)), "[4,4,1]"},
            {"chatSystemMessage", R"({"type":4,"userName":"Finn"})", "chat.addMessage", "",
             STATE(std::string(chat().getMessages().back().as<ChatSystemMessage>()->localizationKey())), R"(["chat_clan_exit"])"},
            {"clanCardsRequest", R"({"sender":{"id":7},"cardId":3,"maxCards":10})", "chat.addMessage", "",
             STATE(timeline(), chat().isMaxDayDonate()), "[6,false]"},
            {"clanCardsDonate", R"({"fromId":7,"toId":8,"cardId":1})", "cards.countChange cards.change user.donatedTodayCount chat.clanCardsDonate", "",
             STATE(cards().getCard(1)->count, chat().getDonateCount(8), chat().getDonateByMe(8), chat().isMaxDayDonate()), "[7,5,2,true]"},
            {"clanCardsDonate", R"({"fromId":8,"toId":7,"cardId":3})", "cards.countChange cards.change chat.clanCardsDonate", "",
             STATE(cards().getCard(3)->count, chat().getDonateCount(7), chat().getDonateByMe(7)), "[1,1,0]"},
            {"clanCardsRequestRemove", R"({"fromId":8})", "chat.removeCardsDonate", "",
             STATE(timeline(), chat().getDonateCount(8), chat().getDonateByMe(8)), "[6,0,0]"},
            {"chatMessages", R"({"items":[{"sender":{"id":8}}]})", "chat.clearMessages", "", STATE(timeline()), "[1]"},
        };
        // clang-format on
    }

    UserManager& user() { return get<UserManager>(); }
    CardManager& cards() { return get<CardManager>(); }
    ChestBoxManager& slots() { return get<ChestBoxManager>(); }
    ShopManager& shop() { return get<ShopManager>(); }
    OfferManager& offer() { return get<OfferManager>(); }
    TopManager& top() { return get<TopManager>(); }
    ClanManager& clan() { return get<ClanManager>(); }
    ChatManager& chat() { return get<ChatManager>(); }
    // Null for a player whose stats have not arrived, which the stats row checks with player 7.
    Ref<StatSummary> stats(int userId) { return get<StatsManager>().getStats(userId); }
    // Reads the achievement called wins. With level one completed but not claimed it still
    // describes that level, "one"; after the claim it moves on to "two".
    AchieveItemData achievement() { return get<AchieveManager>().getAchievements().at(1); }
    std::size_t timeline() { return chat().getMessages().size(); }
    // Follows sender and clan without a check, so it relies on the manager to turn away
    // invitations that lack either. Of the three in the clanInvitations row the one without a clan
    // is left out, which gives [5,6].
    Value invitingClans() {
        Value ids = Value::array();
        for (const Ref<ClanInvitation>& invitation : clan().invitationsCollection())
            ids.push(invitation->sender->clanInfo->id);
        return ids;
    }

    /// Asks what the views ask, none of which may fail whatever has arrived.
    void readEverything() {
        // The results are thrown away, since a failure inside any of these calls is logged and so
        // fails the test. That makes it fit for any state, including one with no tables or
        // profile.
        DeckManager& decks = get<DeckManager>();
        decks.formatedAverageCost();
        decks.opened();
        decks.hasInCurrenDeckCardToUpgrade(true);
        decks.hasInCurrenDeckUpgradedCards();
        slots().hasEmpty();
        // The server sends the tables first, and a daily card is priced by its record.
        if (get<CardRecordMap>().getById(4)) shop().canBuy(4);
        shop().formatedRemainingTime();
        chat().isMaxDayDonate();
        clan().onlineCount();
        invitingClans();
        get<AchieveManager>().getAchievements();
        get<TVManager>().arenaName();
        // One frame lets the views work with the new state as well.
        player->step();
    }
};

/// The same shape, with every number, text and flag in it replaced.
Value withLeaves(const Value& value, const Value& leaf) {
    // Lists and maps keep their shape at every depth, and an empty one stays empty. With null as
    // the leaf, {"a":[1,{"b":2}]} becomes {"a":[null,{"b":null}]}.
    if (!value.isArray() && !value.isMap()) return leaf;
    Value copy = value.isArray() ? Value::array() : Value::map();
    for (const Value& element : value.elements())
        copy.push(withLeaves(element, leaf));
    for (const auto& [key, entry] : value.entries())
        copy.set(key, withLeaves(entry, leaf));
    return copy;
}

// Replaces whole fields at the top level, lists and records included: {"id":1,"cards":[{}]} with
// -1 becomes {"id":-1,"cards":-1}. withLeaves would have kept the list.
Value withFields(const Value& record, const Value& field) {
    Value copy = Value::map();
    for (const auto& entry : record.entries())
        copy.set(entry.first, field);
    return copy;
}

TEST_F(Packets, EachChangesItsStateAnnouncesItAndAsksForWhatFollows) {
    start();
    // The rows share one client, so their numbers accumulate and a row cannot be moved or dropped
    // alone. Card 1 starts with a count of 5, gets 2 from the chest and 1 from the offer, and
    // loses 1 to a donation, which leaves 7. That donation also lifts the day's total from 1 to 2,
    // the limit of arena 1, and so isMaxDayDonate turns true.
    for (const Row& row : conversation()) {
        SCOPED_TRACE(std::string(row.packet) + " " + std::string(row.payload).substr(0, 80));
        receiveExpectingNull(row.packet, row.payload, false);
        EXPECT_EQ(takeEvents(), row.events);
        // Two parts mean that the row had a star. In the checkSums row it covers the user's data,
        // which holds the time and differs from run to run.
        const std::vector<std::string> sent = StringUtil::split(row.sent, "*");
        if (sent.size() == 2)
            EXPECT_THAT(takeSent(), AllOf(StartsWith(sent[0]), EndsWith(sent[1])));
        else
            EXPECT_EQ(takeSent(), row.sent);
        EXPECT_EQ(toJson(Value::array(row.state())), row.expected);
    }
}

// A logged error fails a test, so these two need to check little else.
TEST_F(Packets, EmptyNullAndWronglyTypedPayloadsAreSurvived) {
    start();
    // Covers each kind of JSON value, both ends of the 32-bit integer range, a number far beyond
    // it, and a list of mixed kinds.
    const Value::Array junk =
        parseJson(R"([{}, null, [], "text", true, -1, 2147483647, -2147483648, 1e300, [null, 5, {}]])").elements();
    for (const Row& row : conversation()) {
        SCOPED_TRACE(row.packet);
        const Value sound = parseJson(row.payload);
        for (const Value& value : junk) {
            // Links to packs are another matter: one that leads nowhere is a failure worth reporting.
            if (std::string_view(row.packet) == "resources" && value.size() > 0) continue;
            // Breaks the packet at three depths: the payload as a whole, each of its top-level
            // fields, and each single value inside an otherwise intact shape. The deeper two reach
            // code that the first never gets to.
            for (const Value& payload : {value, withFields(sound, value), withLeaves(sound, value)})
                receiveExpectingNull(row.packet, toJson(payload), true);
            readEverything();
        }
        // The sound payload comes last, which shows that the handler still works after the junk
        // and gives the following rows real state to damage.
        receiveExpectingNull(row.packet, row.payload, false);
        forget();
    }
    EXPECT_TRUE(get<ISocketConnection>().connected());
    // Set by the sound userInfo, and no junk sent for later packets may have replaced it.
    EXPECT_EQ(user().name(), "Finn");
}

TEST_F(Packets, TheyCanComeInAnyOrder) {
    // Seed 0 stands for the exact reverse, in which the tables and checksums come near the end;
    // the others shuffle. The seeds are fixed so that a failing order comes up again on the next
    // run with the same standard library.
    for (const unsigned seed : {0u, 1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::vector<Row> rows = conversation();
        if (seed == 0)
            std::reverse(rows.begin(), rows.end());
        else
            std::shuffle(rows.begin(), rows.end(), std::mt19937(seed));
        start();
        for (const Row& row : rows) {
            // The null row must log its error in any order, hence the strict form. Events and
            // requests are not compared, as they depend on what came before.
            receiveExpectingNull(row.packet, row.payload, false);
            readEverything();
        }
        // The two rating rows carry 300 and 599, and arena 1 runs from 300 up to 600, so the
        // answer is the same whichever comes last and whether or not the tables came before it.
        EXPECT_EQ(get<ArenaManager>().currentArenaLevel(), 1);
        EXPECT_FALSE(get<PreloaderManager>().opened());
        // Each order needs a client with no state from the previous one, so this one is stopped
        // and its connection closed before start makes the next.
        stopClient(*player);
        peer.hangUp();
    }
}

TEST_F(Packets, TheLoadingViewWaitsForTheProfile) {
    start();
    receive("initialization", TABLES);
    // Neither the tables nor the passing of time may close the loading view.
    player->play(1);
    EXPECT_TRUE(get<PreloaderManager>().opened());
    EXPECT_FALSE(user().trainingMode());
    EXPECT_FALSE(user().initialized() || user().dependencyReady());
    // No rating packet has arrived, and -1 tells this apart from a real rating of 0.
    EXPECT_EQ(user().rating(), -1);
    // The arrival is what counts: a profile without a single field still opens the game.
    receive("userInfo", "{}");
    EXPECT_FALSE(get<PreloaderManager>().opened());
    EXPECT_TRUE(user().dependencyReady());
}

TEST_F(Packets, TheDataVersionsSurviveARestartAndTheDataIsAskedForAllTheSame) {
    // Both starts get the same options, which is how the second client finds what the first one
    // saved.
    const tests::TestHostOptions device;
    start(device);
    receive("checkSums", R"({"sources":"s1"})");
    stopClient(*player);
    peer.hangUp();

    start(device);
    // Read before the second client has received any packet of versions, so the value can only
    // come from what was saved.
    EXPECT_EQ(get<ChecksumManager>().checkSums()->sources, "s1");
    // The versions equal those already held, and still every request goes out.
    receive("checkSums", R"({"sources":"s1"})");
    EXPECT_THAT(takeSent(), StartsWith("localizationInfo baseInfo initializeUserInfo"));
}

TEST_F(Packets, EachLoginOfARunAsksForTheDataAgainInTheSameOrder) {
    // The names of the requests sent: the user's data carries the time.
    const auto asked = [&] {
        // Cuts each request at its first brace; one without fields has none and is kept whole.
        // Splitting at blanks works as long as the JSON itself holds no blank.
        std::string names;
        for (const std::string& request : StringUtil::split(takeSent(), " "))
            names += request.substr(0, request.find('{')) + " ";
        return names;
    };
    start();
    receive("checkSums", R"({"sources":"s1"})");
    EXPECT_EQ(asked(), "localizationInfo baseInfo initializeUserInfo getNotTrackedPurchases ");
    // Unlike a restart, this keeps the client and its managers, so anything that remembers having
    // asked once would show up as a missing request below.
    reconnect();
    forget();
    receive("checkSums", R"({"sources":"s2"})");
    EXPECT_EQ(asked(), "localizationInfo baseInfo initializeUserInfo getNotTrackedPurchases ");
    EXPECT_EQ(get<ChecksumManager>().checkSums()->sources, "s2");
}

TEST_F(Packets, ADiskThatRefusesTheDataVersionsHoldsBackNoneOfTheData) {
    start();
    tests::onAFullDisk([&] {
        // Declared inside the callback, so the write error is expected for this packet alone. The
        // requests and the new versions are checked afterwards: a failed save must neither stop
        // the loading nor leave the old versions in memory.
        const tests::ExpectedError refused("cannot write");
        receive("checkSums", R"({"sources":"s2"})");
    });
    EXPECT_THAT(takeSent(), StartsWith("localizationInfo baseInfo initializeUserInfo"));
    EXPECT_EQ(get<ChecksumManager>().checkSums()->sources, "s2");
}

using RealServer = tests::Journey;

TEST_F(RealServer, ALoginBringsThePlayersWholeState) {
    tests::Player& player = logIn();
    // The broadcast list makes a good last thing to wait for, since the client asks for it only
    // after its rating has placed it in an arena, which costs one more round trip.
    ASSERT_TRUE(player.playUntil([&] { return bool(player.get<TVManager>().getTVBattles()); }));

    EXPECT_GT(player.get<UserManager>().id, 0);
    EXPECT_GT(player.get<ArenaManager>().level(), 0);
    EXPECT_GT(player.get<ItemManager>().golds(), 0);
    EXPECT_THAT(player.get<DeckManager>().current(), SizeIs(8));
    // A deck may only hold cards that the player owns, so this compares two packets with each
    // other.
    for (const int id : player.get<DeckManager>().current())
        EXPECT_TRUE(player.get<CardManager>().isOpened(id)) << id;
    EXPECT_TRUE(player.get<ChestBoxManager>().initialized());
    EXPECT_THAT(player.get<ShopManager>().cards().value(), Not(IsEmpty()));
    EXPECT_THAT(player.get<AchieveManager>().getAchievements(), Not(IsEmpty()));
    EXPECT_THAT(player.get<ClanManager>().clansList(), Not(IsEmpty()));
    // A text that differs from its own key shows that the translations were loaded.
    EXPECT_NE(player.get<LocalizationManager>().localize("card_common"), "card_common");
}

TEST_F(RealServer, WhatTheClientSpendsAheadIsWhatTheServerCharges) {
    tests::Player& player = logIn();
    ShopManager& shop = player.get<ShopManager>();
    ItemManager& items = player.get<ItemManager>();
    ASSERT_TRUE(player.playUntil([&] { return !shop.cards()->empty(); }));
    const int card = shop.cards()->front()->id;
    // Gold, gems, the card's current price and the number owned, read together. Including the
    // price means that a price which moves with a purchase is compared too.
    const auto holdings = [&] {
        return std::vector{items.golds(), items.gems(), shop.getPrice(card),
                           player.get<CardManager>().getCard(card)->count};
    };
    const std::vector<int> before = holdings();

    shop.buyCard(card);
    shop.buyCard(card);
    items.buyGold(110);
    // No frame has been played since the purchases, so these figures are the client's own
    // reckoning, made before any answer.
    const std::vector<int> ahead = holdings();
    // Without this the final comparison would also hold if nothing had been bought.
    EXPECT_NE(ahead, before);

    bool answered = false;
    // Attached after the purchases, so a change that the client announced while spending ahead
    // does not count as the answer.
    items.addEventListener(ItemManagerEvent::CHANGE, {this, [&] { answered = true; }});
    ASSERT_TRUE(player.playUntil([&] { return answered && !requests("buyGold").empty(); }));
    // Leaves time for answers still on their way, which could correct the totals after the first
    // change.
    player.play(0.2);
    // The server's figures have arrived by now, so any difference from the client's reckoning
    // would show here.
    EXPECT_EQ(holdings(), ahead);
}

}
