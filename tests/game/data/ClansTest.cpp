/*
 * Feeds the logged-in client of GameData the JSON packets of clans, chat, emblems and battle
 * broadcasts, then checks what the managers answer, announce and ask the server for. Within a test
 * the packets build on one another, so an expectation can rest on ids, times and counts that
 * earlier packets left. Ages are checked by moving the clock with pass. Reading the log of
 * requests or events empties it, so the place of takeSent, takeEvents and forget matters.
 */
#include "game/data/GameData.h"
#include "game/managers/battles/TVManager.h"
#include "game/managers/cards/CardManager.h"
#include "game/managers/chat/ChatManager.h"
#include "game/managers/clans/ClanBadgeManager.h"
#include "game/managers/clans/ClanManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/managers/user/UserManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/modules/assets/IAssetProvider.h"

using namespace game;

namespace {

using Clan = tests::GameData;

// The 123 entries run badges first: index 62 is badge_63 and index 63 is flag_1, which leaves 60
// flags, so the last entry is flag_60.
TEST_F(Clan, EveryEmblemIsListedAndHasItsPicture) {
    const std::vector<const BadgeTypes*>& list = get<ClanBadgeManager>().list();
    ASSERT_THAT(list, SizeIs(123));
    EXPECT_EQ(list[62]->name() + " " + list[63]->name(), "badge_63 flag_1");
    EXPECT_EQ(get<ClanBadgeManager>().getByType(*BadgeTypes::getEnum<BadgeTypes>("flag_60")), list.back());
    const BadgeTypes& flag7 = *BadgeTypes::getEnum<BadgeTypes>("flag_7");
    const auto unconfigured = make<ClanBadgeManager>();
    EXPECT_EQ(unconfigured->getByType(flag7), nullptr);
    unconfigured->map(flag7);
    unconfigured->map(flag7);
    EXPECT_EQ(unconfigured->getByType(flag7), &flag7);
    EXPECT_THAT(unconfigured->list(), SizeIs(2)) << "listed as often as it is registered";

    const Ref<Texture> fallback = get<ClanManager>().getClanGerb("");
    ASSERT_TRUE(fallback);
    for (const BadgeTypes* emblem : list)
        EXPECT_NE(get<ClanManager>().getClanGerb(emblem->name()), fallback) << emblem->name();
}

TEST_F(Clan, AgesGrowWithTheClock) {
    ClanManager& clan = get<ClanManager>();
    // Clan id 0 means no clan, yet the join time is kept: 10 seconds on arrival plus the 50 passed
    // below make 60.
    receive("userClanInfo", R"({"id":0,"timeFromJoinClan":10})");
    receive("clanInvitation", R"({"sender":{"clanInfo":{"id":5}}})");
    get<ChatManager>().requestCards(4);
    EXPECT_EQ(takeSent(), R"(clanCardsRequest{"cardId":4})");
    pass(50);

    EXPECT_FALSE(clan.inClan());
    EXPECT_NEAR(clan.timeFromJoinClan(), 60, 1e-6);
    EXPECT_NEAR(get<TimerManager>().time() - clan.getAddedTimeForInvite(5), 50, 1e-6);
    EXPECT_NEAR(get<UserManager>().timeFromLastCardsRequest(), 50, 1e-6);

    receive("userClanInfo", R"({"id":4})");
    EXPECT_TRUE(std::isnan(clan.timeFromJoinClan())) << "a record without its join time";

    forget();
    // It shares the sender of the held invitation but is another object, so a removal that
    // compared senders would empty the list too early.
    const Ref<ClanInvitation> stranger = make<ClanInvitation>();
    stranger->sender = clan.invitationsCollection().front()->sender;
    clan.removeInvitation(*stranger);
    EXPECT_THAT(clan.invitationsCollection(), SizeIs(1)) << "only the very record in the inbox goes";
    clan.removeInvitation(*clan.invitationsCollection().front());
    EXPECT_THAT(clan.invitationsCollection(), IsEmpty());
    EXPECT_EQ(takeEvents(), "");
    const double invitedAt = clan.getAddedTimeForInvite(5);
    receive("clanRemoveInvitations", R"({"id":-1})");
    EXPECT_EQ(clan.getAddedTimeForInvite(5), invitedAt) << "arrival times stay for the run";
}

// The tables hold one region, key north and name region_north. Each lookup turns one half into the
// other. An initialization packet without locations drops the region held, after which north comes
// back as itself.
TEST_F(Clan, ARegionIsFoundByEitherHalfElseTheArgumentComesBack) {
    ClanManager& clan = get<ClanManager>();
    EXPECT_EQ(clan.getLocationKey("region_north"), "north");
    EXPECT_EQ(clan.getLocationName("south"), "south");
    EXPECT_EQ(clan.getLocationKey("nowhere"), "nowhere");
    receive("initialization", "{}");
    EXPECT_EQ(clan.getLocationName("north"), "north") << "no regions held";
    EXPECT_EQ(ClanManager::maxRating(), 3000);

    const Ref<ClanManager> fresh = make<ClanManager>();
    EXPECT_FALSE(fresh->locations()) << "none before the initialization data";
    EXPECT_EQ(fresh->getLocationKey("region_north"), "region_north");
}

// The time field is a message's age in seconds on arrival. With 100 seconds passed after the first
// packet its items are 9100 and 105 old, and the later lists add 200 and 50. The listener gets
// four items in all, so nothing is announced before the third list is in.
TEST_F(Clan, TheChatIsOneTimelineInTheOrderOfSending) {
    std::vector<int> ages;
    get<ChatManager>().addEventListener(ChatEvent::ADD_MESSAGES,
                                        {this, [&](ChatEvent& event) {
                                             for (const Ref<ChatMessageBase>& item : event.messages())
                                                 ages.push_back(toInt(get<TimerManager>().time()) - item->getTime());
                                         }});
    receive("chatMessages", R"({"items":[{"time":5,"sender":{}},{"time":9000,"sender":{}}]})");
    pass(100);
    receive("clanCardsRequests", R"({"items":[{"time":200,"sender":{"id":8},"donates":[{"id":7,"count":2}]}]})");
    receive("chatSystemMessages", R"({"items":[{"time":50,"type":1}]})");
    EXPECT_THAT(ages, ElementsAre(9100, 200, 105, 50));

    // The earlier request listed 2 cards from player 7. This one has no donates field, so the
    // player's own count stays at 2 while the total falls to 0.
    receive("clanCardsRequest", R"({"sender":{"id":8}})");
    EXPECT_EQ(get<ChatManager>().getDonateByMe(8), 2);
    EXPECT_EQ(get<ChatManager>().getDonateCount(8), 0);
    receive("clanCardsRequest", R"({"sender":{"id":8},"donates":[]})");
    EXPECT_EQ(get<ChatManager>().getDonateByMe(8), 0);
    EXPECT_TRUE(get<ChatManager>().isMaxDayDonate()) << "the player is in no arena yet";
}

TEST_F(Clan, OnlyARequestsListOfDonorsSetsThePlayersOwnCount) {
    ChatManager& chat = get<ChatManager>();
    const int me = get<UserManager>().id;
    receive("clanCardsDonate", R"({"fromId":)" + std::to_string(me) + R"(,"toId":9,"cardId":1})");
    receive("clanCardsRequest", R"({"sender":{"id":9}})");
    EXPECT_EQ(chat.getDonateByMe(9), 1) << "no list leaves it";
    EXPECT_EQ(chat.getDonateCount(9), 0);
    receive("clanCardsRequest", R"({"sender":{"id":9},"donates":[]})");
    EXPECT_EQ(chat.getDonateByMe(9), 0) << "an empty list names none of the player's";
}

TEST_F(Clan, ACardThatThePlayerGivesHimselfCountsOnceEverywhereAndStaysHis) {
    ChatManager& chat = get<ChatManager>();
    get<CardManager>().updateItemCount(1, 5);
    // The player is giver and receiver at once. Giving costs a card and receiving adds one, so the
    // stock stays 5.
    receive("clanCardsDonate", R"({"fromId":7,"toId":7,"cardId":1})");
    EXPECT_EQ(get<CardManager>().getCard(1)->count, 5);
    EXPECT_THAT(std::tuple(chat.getDonateByMe(7), chat.getDonateCount(7), get<UserManager>().donatedToday()),
                FieldsAre(1, 1, 1));
}

TEST_F(Clan, ANoticeRefreshesTheWindowThatShowsAPlayerOrAClan) {
    const auto askedWith = [&](const WindowId& window, const char* packet) {
        get<WindowsManager>().open(window);
        // Forgetting after the window is open drops the requests of the opening itself, so only
        // those caused by the packet are returned.
        forget();
        receive(packet, "{}");
        get<WindowsManager>().closeAll();
        return takeSent();
    };
    EXPECT_EQ(askedWith(WindowId::PLAYER_PROFILE, "chatSystemMessage"), "") << "nobody has been shown yet";
    EXPECT_EQ(askedWith(WindowId::CLAN_INFO, "chatSystemMessage"), "") << "no clan has been shown yet";
    receive("stats", R"({"userInfo":{"id":8}})");
    receive("clanInfo", R"({"id":5})");
    EXPECT_EQ(askedWith(WindowId::PLAYER_PROFILE, "chatSystemMessage"), R"(getStats{"userId":8})");
    EXPECT_EQ(askedWith(WindowId::CLAN_INFO, "chatSystemMessages"), R"(clanInfo{"id":5})");
    EXPECT_EQ(askedWith(WindowId::BUY_ITEM, "chatSystemMessage"), "");
}

struct TV : tests::GameData {
    TVManager& tv() { return get<TVManager>(); }
    static std::string askFor(int level) { return R"(getTVBattles{"arenaLevel":)" + std::to_string(level) + "}"; }
};

// Arena 0 is left out of the round, so a rating of 0 still asks for arena 1. With arenas 1 and 2
// both arrows wrap: left from 1 gives 2, and right from 2 gives 1.
TEST_F(TV, TheArrowsGoRoundTheArenasOneAnswerAtATime) {
    receive("rating", R"({"quantity":0})");
    EXPECT_THAT(takeSent(), EndsWith(askFor(1)));
    for (const auto& [arrow, level] : {std::pair{&TVManager::leftButton, 2},
                                       {&TVManager::rightButton, 1},
                                       {&TVManager::rightButton, 2},
                                       {&TVManager::leftButton, 1}}) {
        (tv().*arrow)();
        // The last request is still unanswered, so this press is dropped. Were it kept, two steps
        // among two arenas would end where they began, and the next request would name the other
        // level.
        EXPECT_EQ(takeSent(), "");
        receive("TVBattles", "{}");
        (tv().*arrow)();
        EXPECT_EQ(takeSent(), askFor(level));
    }
    tv().viewCommbat(5);
    EXPECT_EQ(takeSent(), R"(getFight{"id":5,"isTV":true})");
}

TEST_F(TV, OneArenasListIsNeverShownUnderAnothersName) {
    receive("rating", R"({"quantity":300})");
    receive("rating", R"({"quantity":600})");
    EXPECT_EQ(tv().arenaName(), "reef") << "named at once, while the list of the first arena is awaited";
    forget();
    // The answer names no arena, so only the order of requests tells that it belongs to arena 1.
    // It is dropped without an event, and arena 2 is asked for.
    receive("TVBattles", R"({"combats":[]})");
    EXPECT_EQ(takeEvents(), "");
    EXPECT_EQ(takeSent(), askFor(2));
    receive("TVBattles", R"({"combats":[]})");
    EXPECT_EQ(takeEvents(), "tv.change");
    EXPECT_EQ(tv().arenaName(), "reef");
}

TEST_F(TV, AListThatWasLostWithTheConnectionIsAskedForAgain) {
    receive("rating", R"({"quantity":600})");
    // The list was still awaited, so the new login asks again. Once an answer has come, even an
    // empty one, the second reconnection asks for no list.
    reconnect();
    EXPECT_THAT(takeSent(), HasSubstr(askFor(2)));
    receive("TVBattles", "{}");
    reconnect();
    EXPECT_THAT(takeSent(), Not(HasSubstr("getTVBattles")));
}

}
