/*
 * Drives the shop, offer and purchase managers with server messages passed to receive(), then
 * checks the requests, events and pop-ups that come out. The tests share the Shopping fixture,
 * except that EarlyOffer starts its own client so that an offer can arrive before the views exist,
 * and PageShopping starts one with the browser profile. takeSent() hands over the requests made
 * since it was last called, and forget() drops them unread, so the order of these calls decides
 * which span of the test a check covers. Time moves through pass() and play().
 */
#include "game/data/GameData.h"
#include "game/managers/cards/CardManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/offers/OfferInfoManager.h"
#include "game/managers/offers/OfferManager.h"
#include "game/managers/purchases/IPurchase.h"
#include "game/managers/purchases/PurchasesTrackedManager.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/managers/shop/ShopManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/managers/tutorial/TutorialManager.h"
#include "game/managers/user/UserManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/modules/social/SocialManager.h"
#include "game/records/ShopRecords.h"
#include "game/view/ViewContext.h"
#include "host/Store.h"

using namespace game;

namespace {

// The question is compared as the whole sent text, name and body together, so a second copy or any
// other request beside it fails the check.
constexpr const char* ASK = R"(getNotTrackedPurchases{"paymentType":5})";

struct Shopping : tests::GameData {
    ShopManager& shop() { return get<ShopManager>(); }

    /// Whether the offer's pop-up is up, which this closes.
    bool takePopup() {
        // The state has to be read before closeAll(), which would make it false. Closing also
        // leaves the next call to report just a pop-up opened after this one.
        const bool open = get<WindowsManager>().isOpen(WindowId::OFFER_POPUP);
        get<WindowsManager>().closeAll();
        return open;
    }
};

TEST_F(Shopping, EachCopyBoughtTodayMakesTheNextDearer) {
    receive("updateItems", R"({"gold":27})");
    receive("shopCards", R"({"remainingTime":9,"cards":[{"id":1,"count":98},{"id":2,"count":500},{"id":3,"count":0},
                                                        {"id":4,"count":50},{"id":5,"count":1}]})");
    // Card 3 has no copies left and card 9 is not in the list at all; both are priced 0 rather
    // than treated as errors.
    for (const auto& [card, price] : {std::pair{1, 12}, {2, 4}, {3, 0}, {4, 40}, {5, 40000}, {9, 0}})
        EXPECT_EQ(shop().getPrice(card), price) << card;

    EXPECT_TRUE(shop().canBuy(1));
    shop().buyCard(1);
    EXPECT_EQ(takeSent(), R"(buyCard{"cardId":1})");
    EXPECT_EQ(takeShown(), "card 1");
    // The purchase is applied without any message being received in between: 27 gold less the
    // price of 12 leaves 15, the count drops from 98 to 97, and the price climbs from 12 to 16.
    // That is 1 gold more than is left, so a second copy is refused.
    EXPECT_THAT(std::tuple(get<ItemManager>().golds(), shop().getCountByCardId(1), shop().getPrice(1)),
                FieldsAre(15, 97, 16));
    EXPECT_FALSE(shop().canBuy(1));

    forget();
    shop().buyChest(2);
    get<GoldManager>().buyGold(1);
    // Requests and events are joined into one text, so an unexpected event after either purchase
    // would fail the check too.
    EXPECT_EQ(takeSent() + takeEvents(), R"(buyChest{"id":2} buyGoldChest{"id":1})");
}

TEST_F(Shopping, TheListsComeWholeAndTheDailyCardsMayBeMissing) {
    std::string heard;
    // One listener serves all four keys and appends to one string, so the order of the
    // announcements is checked along with their content.
    for (const std::string_view key :
         {ShopEvent::CHEST_CHANGE, ShopEvent::GEMS_CHANGE, ShopEvent::GOLD_CHANGE, ShopEvent::CARDS_CHANGE})
        shop().addEventListener(key, {this, [&](Event& event) {
                                          const auto& change = cast<ShopEvent>(event);
                                          heard += std::string(change.type()) + " " + std::to_string(change.id()) +
                                                   (change.changeOne() ? " one " : " all ");
                                      }});
    EXPECT_THAT(shop().cards(), testing::Optional(IsEmpty()));
    EXPECT_FALSE(shop().initialized());
    receive("shop", R"({"chests":[1]})");
    EXPECT_TRUE(shop().initialized()) << "the daily cards start as an empty list";
    // Without a "cards" key the list becomes absent, not empty. That takes initialized() back to
    // false, and lookups of a card then give a null, a count of 0 and a price of 0.
    receive("shopCards", R"({"remainingTime":60})");
    EXPECT_FALSE(shop().cards());
    EXPECT_FALSE(shop().initialized());
    EXPECT_THAT(std::tuple(bool(shop().getCardById(1)), shop().getCountByCardId(1), shop().getPrice(1)),
                FieldsAre(false, 0, 0));
    // The "shop" message held nothing but chests, yet gems and gold are announced as well. An id
    // of -1 marks a change of the whole list, while a real id such as 4 below makes changeOne()
    // true.
    EXPECT_EQ(heard, "chestChange -1 all gemsChange -1 all goldChange -1 all cardsChange -1 all ");

    const ShopEvent one(ShopEvent::CARDS_CHANGE, 4);
    EXPECT_THAT(std::tuple(one.type(), one.id(), one.changeOne()), FieldsAre(ShopEvent::CARDS_CHANGE, 4, true));
    EXPECT_FALSE(ShopEvent(ShopEvent::GOLD_CHANGE).changeOne());
}

TEST_F(Shopping, NewDailyCardsAreAskedForOnceWhenTheTimeIsUp) {
    receive("shopCards", R"({"remainingTime":60,"cards":[]})");
    pass(59.9);
    EXPECT_EQ(takeSent(), "");
    pass(0.1);
    // A long wait after the deadline shows that the request is not repeated while its answer is
    // outstanding, and that the remaining time stops at 0.
    pass(100);
    EXPECT_EQ(takeSent(), "getShopCards");
    EXPECT_EQ(shop().remainingTime(), 0);

    // An answer allows the next request. As this one arrives with no time left, a single short
    // step is enough to ask again.
    receive("shopCards", R"({"remainingTime":0,"cards":[]})");
    player->play(0.1);
    EXPECT_EQ(takeSent(), "getShopCards");
}

TEST_F(Shopping, OffersCountDownFromTheirArrival) {
    const OfferInfoManager& info = get<OfferInfoManager>();
    EXPECT_THAT(std::tuple(info.timeLeft(), info.id(), info.economy()), FieldsAre(-1, -1, -1)) << "no offer yet";
    // The clock is moved well away from zero first, so that seconds counted from the start of the
    // run would give a different result from seconds counted from arrival.
    pass(1000);
    receive("offer", R"({"time":60})");
    receive("offerInfo", R"({"timeLeft":30,"id":20})");
    EXPECT_TRUE(takePopup());
    pass(29);
    get<OfferInfoManager>().openPopup();
    EXPECT_TRUE(takePopup());
    // This is second 30 of an offer with 30 seconds left: it still opened at 29 and no longer does
    // now.
    pass(1);
    get<OfferInfoManager>().openPopup();
    EXPECT_FALSE(takePopup());
    // time() is a moment on the timer's clock, not a duration. The offer came with 60 seconds and
    // 29 + 1 have passed, so it lies 30 ahead.
    EXPECT_NEAR(get<OfferManager>().time() - get<TimerManager>().time(), 30, 1e-9)
        << "its seconds are counted from its arrival";
}

TEST_F(Shopping, TheOffersPopUpWaitsForTheEndOfTraining) {
    receive("userInfo", R"({"trainingCount":2})");
    receive("offerInfo", R"({"timeLeft":600,"id":20})");
    // With a trainingCount of 2 the first win must open nothing, and the second one brings up the
    // offer that has been waiting.
    get<UserManager>().onFightWin();
    EXPECT_FALSE(takePopup());
    get<UserManager>().onFightWin();
    EXPECT_TRUE(takePopup());

    get<TutorialManager>().dispatchEventWith(Event::COMPLETE);
    // After the tutorial completes, the pop-up skips the first showing of the main screen, opens
    // on the second and stays away on the third. The card screen in between never opens it.
    for (const auto& [screen, opens] : {std::pair{ScreenId::MAIN, false},
                                        {ScreenId::OPEN_CARD, false},
                                        {ScreenId::MAIN, true},
                                        {ScreenId::OPEN_CARD, false},
                                        {ScreenId::MAIN, false}}) {
        get<ScreenManager>().showScreen(screen);
        EXPECT_EQ(takePopup(), opens);
    }
}

using EarlyOffer = tests::Journey;

TEST_F(EarlyOffer, ItsPopUpIsAskedForOnceTheViewsExist) {
    tests::LoopbackPeer peer;
    tests::Player& player = startClient({}, peer.port());
    // The test means something only if the offer arrives before the views are ready, so it stops
    // here if they already are.
    ASSERT_FALSE(player.get<ViewContext>().initialized());
    // The record is added by hand under id 20, the id that the offer below refers to.
    const auto bundle = make<PaidItem>();
    bundle->id = 20;
    player.get<PaidItemsRecordMap>().parse({bundle});
    player.receive(R"({"offerInfo":{"timeLeft":600,"id":20}})");
    const auto asked = [&] { return player.get<WindowsManager>().isOpen(WindowId::OFFER_POPUP); };
    EXPECT_FALSE(asked());
    EXPECT_TRUE(player.playUntil(asked));
}

TEST_F(Shopping, OneQuestionAboutPurchasesIsOutAtATime) {
    PurchasesTrackedManager& purchases = get<PurchasesTrackedManager>();
    for (int i = 0; i < 4; ++i)
        purchases.getNotTrackedPurchases();
    EXPECT_EQ(takeSent(), ASK);
    receive("notTrackedPurchases", "{}");
    // The first of the four calls was sent at once. The other three were remembered as one, which
    // goes out when the answer arrives, and the second answer leaves nothing to ask.
    EXPECT_EQ(takeSent(), ASK);
    receive("notTrackedPurchases", "{}");
    EXPECT_EQ(takeSent(), "");

    purchases.getNotTrackedPurchases();
    reconnect();
    forget();
    // The question from before reconnect() never got an answer. If it still counted as open, this
    // call would send nothing.
    purchases.getNotTrackedPurchases();
    EXPECT_EQ(takeSent(), ASK) << "the answer was lost with the connection";
}

TEST_F(Shopping, EachPurchaseIsAcknowledgedOnceAndOnlyWhileLoggedIn) {
    PurchasesTrackedManager& purchases = get<PurchasesTrackedManager>();
    // Object 7 is listed twice, so the acknowledgement has to merge the copies into [7,9].
    constexpr const char* ANSWER = R"({"purchases":[{"objectId":7,"productId":3},{"objectId":7},{"objectId":9}]})";
    purchases.getNotTrackedPurchases();
    receive("userAuthState", R"({"state":2})");
    forget();
    receive("notTrackedPurchases", ANSWER);
    purchases.getNotTrackedPurchases();
    EXPECT_EQ(takeSent(), "") << "an answer to a lapsed login is ignored, and the question stays open";

    // The new state releases the question that was still open, so the next call sends it again,
    // and this time the answer is acknowledged.
    receive("userAuthState", R"({"state":0})");
    forget();
    purchases.getNotTrackedPurchases();
    EXPECT_EQ(takeSent(), ASK);
    receive("notTrackedPurchases", ANSWER);
    EXPECT_EQ(takeSent(), R"(purchasesTracked{"objectIds":[7,9]})");
}

using PageShopping = tests::BareGameData;

TEST_F(PageShopping, APageLeavesTheUntrackedPurchasesUnread) {
    start({.profile = host::Profile::Browser,
           .parameters = {
               {"host", "127.0.0.1"}, {"port", std::to_string(peer.port())}, {"auth_data", R"({"userAuthInfo":{}})"}}});
    PurchasesTrackedManager& purchases = get<PurchasesTrackedManager>();
    purchases.getNotTrackedPurchases();
    EXPECT_EQ(takeSent(), ASK);
    // The answer is neither acknowledged nor taken as closing the question, which is why the next
    // call sends nothing either.
    receive("notTrackedPurchases", R"({"purchases":[{"objectId":7}]})");
    purchases.getNotTrackedPurchases();
    EXPECT_EQ(takeSent(), "") << "it waits for the rest of the run";
}

// Stands in for the platform's store: it keeps the verdicts in the order they arrive and answers
// everything else with nothing or false.
struct Store : EventDispatcher, IPurchase {
    void purchase(int) override {}
    std::optional<std::string> getPrice(int) const override { return {}; }
    std::optional<std::string> getName(int) const override { return {}; }
    void adjustPurchase(const std::string& orderId, int status) override { verdicts.emplace_back(orderId, status); }
    bool restored() const override { return false; }
    bool failed() const override { return false; }

    std::vector<std::pair<std::string, int>> verdicts;
};

TEST_F(Shopping, TheServersVerdictsReachTheStoreInOrder) {
    const auto store = make<Store>();
    // The mapping must be in place before the message arrives, so that the verdicts go to this
    // object. The second purchase has no status and is passed on as 0.
    player->context().injector().map<IPurchase>().toValue(store);
    receive("purchasesProcessed", R"({"purchases":[{"orderId":"b","purchaseStatus":3},{"orderId":"a"}]})");
    EXPECT_THAT(store->verdicts, ElementsAre(FieldsAre("b", 3), FieldsAre("a", 0)));
}

// The search resumes one character after each match, so overlapping matches count: "aa" occurs
// twice in "aaa".
int countOf(const std::string& text, std::string_view word) {
    int count = 0;
    for (auto at = text.find(word); at != text.npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

TEST_F(Shopping, AVerdictConsumesEveryCopyOfItsOrderAndNoOtherOrder) {
    RecordList<GemRecord> packs;
    for (const int id : {101, 102}) {
        const auto pack = make<GemRecord>();
        pack->id = pack->productId = id;
        pack->platformId = SocialType::ANDROID;
        packs.push_back(pack);
    }
    get<GemRecordMap>().parse(packs);
    // Each key ends in the number of a pack above, and its value is the order's id, so two
    // unfinished orders wait in the store.
    player->store().write("practice-store.json", R"({"buy_item_101":"a","buy_item_102":"b"})");
    player->play(0.5);
    // Drops whatever the first half second sent, so that the count of 2 covers the time after the
    // user's data arrived.
    forget();
    receive("userInfo", R"({"id":61,"trainingCount":9})");
    player->play(0.5);
    EXPECT_EQ(countOf(takeSent(), "androidPurchase"), 2);

    // Consuming "a" runs a pass that sends "b" once more, so that it waits twice.
    receive("purchasesProcessed", R"({"purchases":[{"orderId":"a","purchaseStatus":0}]})");
    player->play(0.5);
    EXPECT_EQ(player->store().read("practice-store.json"), R"({"buy_item_102":"b"})");
    EXPECT_EQ(countOf(takeSent(), "androidPurchase"), 1);

    // Statuses 2 and 3 leave the order in the store's file, whereas 0 above and 1 below remove it.
    for (const int refused : {2, 3}) {
        receive("purchasesProcessed", formatString(R"({"purchases":[{"orderId":"b","purchaseStatus":{0}}]})", refused));
        player->play(0.5);
    }
    EXPECT_EQ(player->store().read("practice-store.json"), R"({"buy_item_102":"b"})") << "refused orders stay";

    // Has to exist before the verdict comes in. Order "b" waits twice, yet the error may be
    // reported just once while both copies go.
    const tests::ExpectedError again("already exist orderId:b");
    receive("purchasesProcessed", R"({"purchases":[{"orderId":"b","purchaseStatus":1}]})");
    player->play(0.5);
    EXPECT_EQ(player->store().read("practice-store.json"), "{}");
    EXPECT_EQ(again.count(), 1);
}

}
