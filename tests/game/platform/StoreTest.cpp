/*
 * Follows purchases from the order to its consumption, in two ways. The first fixture lets the
 * practice store and the server do their work and checks that gems are credited once, even when
 * the client or the connection is cut off. The second replaces billing with a double that holds
 * its answers back, so a test can stop a pass halfway, make it fail or send verdicts by hand. A
 * pass loads the products, then sends on the receipts of owned orders; a good verdict consumes the
 * order, and a login starts the next pass.
 */
#include "host/Store.h"
#include "game/configurations/Configuration.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/purchases/IPurchase.h"
#include "game/managers/shop/ShopManager.h"
#include "game/modules/net/ServerConnection.h"
#include "game/records/Codes.h"
#include "game/records/ShopRecords.h"
#include "game/view/ViewContext.h"
#include "game/view/screens/ScreenFit.h"
#include "game/view/screens/main/ui/shop/ShopMediator.h"
#include "host/Billing.h"
#include "journeys/support/Journey.h"

using namespace game;
using tests::Player;

namespace {

// Product ids and the gems that each one credits. The grants are equal, so one purchase of each
// adds 960.
constexpr int PACK = 2, PACK_GEMS = 480, OFFER = 7, OFFER_GEMS = 480;

struct Store : tests::Journey {
    // A price is known only after the store's products have loaded, so waiting for one makes the
    // store ready for a purchase. A second call replaces `player` with the new client.
    Player& start() {
        player = &logIn(options);
        player->waitFor("the store's prices", [&] { return player->get<IPurchase>().getPrice(PACK).has_value(); });
        return *player;
    }

    /// Ends with the order taken, and the application about to reconnect.
    void pay(int productId) {
        player->get<IPurchase>().purchase(productId);
        // Two long steps pass while the dialog is open, to give a wrongly started exit timer the
        // time to run out.
        player->step(30'000);
        player->step(30'000);
        // On failure this leaves only `pay`; the test that called it goes on.
        ASSERT_FALSE(player->exitCode()) << "the store's dialog must not start the exit timer";
        EXPECT_THAT(player->system().alerts.back().message, HasSubstr("takes no money"));
        // The order is completed by closing the dialog, so the checks on the open dialog come
        // before this.
        player->system().alerts.back().dismiss();
        player->step();
    }

    // An empty store file means that no order is left. It would look the same with nothing bought,
    // so call this only after `pay`. The play that follows lets the remaining messages through.
    void settle() {
        player->waitFor("the order to be consumed",
                        [&] { return player->store().read("practice-store.json") == "{}"; });
        player->play(0.5);
    }

    int gems() const { return player->get<ItemManager>().getItemValue(ItemType::GEM); }

    // Kept for the whole test, so a client started after another has stopped gets the same host
    // options.
    tests::TestHostOptions options;
    Player* player = nullptr;
};

TEST_F(Store, APackAndAnOfferAreCreditedByTheLoginThatFollows) {
    EXPECT_EQ(start().ads->startsReported, 1);
    const int before = gems();
    for (const int product : {PACK, OFFER}) {
        pay(product);
        settle();
    }
    EXPECT_EQ(gems(), before + PACK_GEMS + OFFER_GEMS);
    EXPECT_EQ(player->ads->startsReported, 1) << "the store's dialogs and the logins after them are one run";
    EXPECT_THAT(requests("androidPurchase"), SizeIs(2));
    EXPECT_TRUE(requests("androidPurchase").at(0)["referral"].isNull());
    EXPECT_THAT(requests("purchasesTracked"), SizeIs(2));
    EXPECT_FALSE(tests::logged("unsigned") || tests::logged("productId"));
}

TEST_F(Store, APurchaseIsCreditedOnceWhereverTheClientOrTheLinkDies) {
    start();
    const int before = gems();
    pay(PACK);
    // The order is taken but not settled. The next client has to find it in the store and finish
    // it.
    stopClient(*player);
    start();
    settle();
    EXPECT_EQ(gems(), before + PACK_GEMS);

    // The server has the receipt, and its verdict never arrives.
    pay(OFFER);
    // Requests are counted over the whole test: the first belongs to the pack, so the second is
    // the offer's receipt.
    player->waitFor("the receipt", [&] {
        server().poll();
        return requests("androidPurchase").size() == 2;
    });
    player->get<ISocketConnection>().reconnect();
    settle();
    // One receipt for the pack and two for the offer, which was sent again after the reconnection.
    // The gems below still grow by one grant for each.
    EXPECT_THAT(requests("androidPurchase"), SizeIs(3));
    EXPECT_EQ(gems(), before + PACK_GEMS + OFFER_GEMS);
}

/// A store whose every answer waits until the test gives it.
struct ScriptedBilling final : host::Billing {
    using Order = host::Billing::Order;

    // Kept apart from the other answers, so `answer` never gives it; a test calls `started`
    // itself.
    void start(const std::string&, Answer answer) override { started = answer; }
    void load(const std::vector<std::string>& productIds, Answer answer) override {
        loads.push_back(productIds);
        held.push_back(answer);
    }
    // Any id is known at any time. A price that is missing in a test is therefore missing in the
    // store service, not here.
    std::optional<Product> product(const std::string& productId) const override { return Product{price, productId}; }
    std::optional<Order> order(const std::string& productId) const override {
        const auto found = owned.find(productId);
        return found == owned.end() ? std::nullopt : std::optional(found->second);
    }
    void buy(const std::string& productId, const std::string& type, Answer answer) override {
        bought.push_back(productId + " " + type);
        held.push_back(answer);
    }
    // The order stays in `owned`, so a later pass finds it again.
    void consume(const std::string& productId, Answer answer) override {
        consumed.push_back(productId);
        held.push_back(answer);
    }

    /// Answers the oldest question that is still open.
    void answer(Outcome outcome = Outcome::Success) {
        ASSERT_FALSE(held.empty());
        // Taken out of the queue before it is called, because the call may ask the next question
        // and add to the queue.
        const Answer next = held.front();
        held.erase(held.begin());
        next(outcome);
    }

    /// Of every product.
    std::string price = "1,99 €";
    Answer started;
    std::vector<Answer> held;
    std::vector<std::vector<std::string>> loads;
    std::vector<std::string> consumed, bought;
    std::map<std::string, Order> owned;
};

struct ScriptedStore : tests::Journey {
    IPurchase& start() {
        Player& player = logIn({.billing = billing});
        client = &player;
        // The first load is now waiting for its answer. The listeners are added before it is
        // given, so the first event is not missed.
        player.waitFor("the first pass", [&] { return !billing->held.empty(); });
        IPurchase& store = player.get<IPurchase>();
        for (const auto type : {PurchaseEvent::RESTORED, PurchaseEvent::FAILED})
            store.addEventListener(type, {this, [this](Event& event) { heard += event.type() + " "; }});
        return store;
    }

    // Sends what a login brings from the server, which is enough to make the store service run
    // another pass.
    void logInAgain() const {
        client->receive(R"({"userInfo":{"id":61,"trainingCount":9}})");
        client->step();
    }

    // Delivers a verdict straight to the client, without the server having judged a receipt.
    void verdict(const std::string& orderId, int status) const {
        client->receive(formatString(R"({"purchasesProcessed":{"purchases":[{"orderId":"{0}","purchaseStatus":{1}}]}})",
                                     orderId, status));
        client->step();
    }

    Ref<ScriptedBilling> billing = make<ScriptedBilling>();
    Player* client = nullptr;
    std::string heard;
};

TEST_F(ScriptedStore, OnlyAGoodVerdictConsumesAndItConsumesEveryCopyOfTheOrder) {
    // The server cannot settle this receipt, so only the verdicts below reach the order.
    billing->owned["buy_item_2"] = {"order-1", "buy_item_2", R"({"orderId":"","productId":"buy_item_2"})", "signed"};
    start();
    billing->answer();
    EXPECT_EQ(heard, "restored ");
    // Neither a refusal of this order nor a good verdict on another one may consume it.
    for (const int refused : {PurchaseStatus::ERROR, PurchaseStatus::ERROR_TOKEN})
        verdict("order-1", refused);
    verdict("order-2", PurchaseStatus::SUCCESS);
    EXPECT_THAT(billing->consumed, IsEmpty());

    // A pass after the store's start keeps the orders it has, so it holds this one twice.
    billing->started(host::Billing::Outcome::Success);
    billing->answer();
    client->play(0.2);
    EXPECT_THAT(requests("androidPurchase"), SizeIs(2));
    const std::size_t asked = requests("getNotTrackedPurchases").size();
    // Has to exist before the verdict, since the line it counts is logged while the verdict is
    // handled.
    const tests::ExpectedError twice("[game.managers.purchase.android.AndroidPurchase][adjustPurchase] already exist "
                                     "orderId:order-1");
    // `PROCESSED` consumes as `SUCCESS` does. The order is held twice, so its product is consumed
    // twice, yet the server is asked for untracked purchases only once more.
    verdict("order-1", PurchaseStatus::PROCESSED);
    EXPECT_EQ(billing->consumed, (std::vector<std::string>{"buy_item_2", "buy_item_2"}));
    EXPECT_EQ(twice.count(), 1);
    client->play(0.2);
    EXPECT_THAT(requests("getNotTrackedPurchases"), SizeIs(asked + 1));

    const std::size_t loads = billing->loads.size();
    billing->answer();
    billing->answer();
    EXPECT_EQ(billing->loads.size(), loads + 1) << "only the first consumption is heard";
}

/// The last line that the store service has logged.
std::string lastNote() {
    // Searched from the end, so later lines of other classes are skipped. Without a match the
    // result is empty.
    const auto line = std::find_if(tests::logLines().rbegin(), tests::logLines().rend(), [](const std::string& each) {
        return each.find("[game.managers.purchase.android.AndroidPurchase][") != each.npos;
    });
    return line == tests::logLines().rend() ? "" : *line;
}

TEST_F(ScriptedStore, AStartOrAConsumptionThatFailsIsLoggedAndRunsNoPass) {
    billing->owned["buy_item_2"] = {"order-1", "buy_item_2", R"({"orderId":"","productId":"buy_item_2"})", "signed"};
    start();
    billing->answer();
    const std::size_t loads = billing->loads.size();
    billing->started(host::Billing::Outcome::Failure);
    EXPECT_THAT(lastNote(), HasSubstr("AndroidPurchase][start] failure"));
    verdict("order-1", PurchaseStatus::SUCCESS);
    ASSERT_THAT(billing->consumed, SizeIs(1));
    // The load was answered earlier, so the oldest open question is the consumption.
    billing->answer(host::Billing::Outcome::Failure);
    EXPECT_THAT(lastNote(), HasSubstr("AndroidPurchase][consume] failure"));
    client->play(0.5);
    EXPECT_EQ(billing->loads.size(), loads);

    logInAgain();
    EXPECT_EQ(billing->loads.size(), loads + 1) << "the next login runs a pass";
}

TEST_F(ScriptedStore, APurchaseIsAskedForAndItsOutcomeOnlyLogged) {
    start();
    billing->answer();
    Configuration& configuration = client->get<Configuration>();
    const std::pair<host::Billing::Outcome, const char*> outcomes[] = {
        {host::Billing::Outcome::Success, "success"},
        {host::Billing::Outcome::AlreadyOwned, "already owned"},
        {host::Billing::Outcome::Failure, "failure"}};
    for (const auto& [outcome, word] : outcomes) {
        // Reset in each round; otherwise the flag left by the round before would satisfy the
        // check.
        configuration.ignoreExit = false;
        const std::size_t loads = billing->loads.size();
        client->get<IPurchase>().purchase(PACK);
        EXPECT_EQ(billing->bought.back(), "buy_item_2 inapp");
        // The `try` line is followed by the `requested` line, so it is looked for in the whole log
        // and not as the last note.
        EXPECT_TRUE(tests::logged("AndroidPurchase][purchase] try purchase id:2"));
        EXPECT_THAT(lastNote(), HasSubstr("AndroidPurchase][purchase] purchase requested id:2"));
        EXPECT_TRUE(configuration.ignoreExit);
        billing->answer(outcome);
        EXPECT_THAT(lastNote(), HasSubstr(std::string("AndroidPurchase][purchase] buy_item_2 ") + word));
        client->play(0.2);
        EXPECT_EQ(billing->loads.size(), loads) << word;
    }
}

TEST_F(ScriptedStore, ProductsLoadTenAtATimeAndALoginDuringAPassIsRefused) {
    IPurchase& store = start();
    billing->answer();
    RecordList<GemRecord> packs;
    // Twenty-five packs need three loads: 101 to 110, 111 to 120, and a last one with 121 to 125.
    for (int id = 101; id <= 125; ++id) {
        const auto pack = make<GemRecord>();
        pack->id = pack->productId = id;
        pack->platformId = 5;
        packs.push_back(pack);
    }
    client->get<GemRecordMap>().parse(packs);
    logInAgain();
    billing->answer();
    EXPECT_TRUE(store.getPrice(110) && !store.getPrice(111));
    // The load of 111 to 120 is still open here. The refused login starts no load but does empty
    // the details gathered so far, while the running pass goes on.
    logInAgain();
    EXPECT_EQ(billing->loads.size(), 3u) << "the second login finds a pass under way";
    EXPECT_FALSE(store.getPrice(110)) << "its details were emptied";
    billing->answer();
    billing->answer();
    EXPECT_TRUE(store.restored());
    // One event for the first pass and one for the pass over the packs; the refused login adds
    // none.
    EXPECT_EQ(heard, "restored restored ");
    EXPECT_TRUE(store.getPrice(111) && store.getName(125) && !store.getPrice(110));
    EXPECT_EQ(billing->loads[1].size(), 10u);
    EXPECT_EQ(billing->loads[2].size(), 10u);
    EXPECT_EQ(billing->loads[2].front(), "buy_item_111");
}

TEST_F(ScriptedStore, GemPacksShowTheirPortalPriceUntilTheStoreHasToldItsOwn) {
    start();
    // Loads the shop's view anew on each call, so it shows the prices known at that moment, one
    // for each tile.
    const auto prices = [&] {
        std::string shown;
        const view::Elements packs =
            view::contentLayout(*client->get<view::ViewContext>().load<view::ShopMediator>()->view())
                .at("scrollContainer/gems/container");
        for (const Ref<DisplayObject>& tile : packs.root().children())
            shown += view::Elements(&cast<Container>(*tile)).text("priceContainer/price/priceText").text() + "|";
        return shown;
    };
    // Outside a portal its currency has no word.
    std::string portal;
    // Built in the shop's own order. The space that stands before a currency's word remains
    // although the word is empty, so a price of 1 reads `1 |`.
    for (const int id : client->get<ShopManager>().gems())
        portal += std::to_string(client->get<GemRecordMap>().getById(id)->price) + " |";
    EXPECT_EQ(prices(), portal);
    EXPECT_THAT(prices(), testing::StartsWith("1 |5 |"));

    billing->answer();
    std::string store;
    for (std::size_t i = 0; i < client->get<ShopManager>().gems().size(); ++i)
        store += "1,99 €|";
    EXPECT_EQ(prices(), store);
}

TEST_F(ScriptedStore, TheOfferPopUpShowsNoPriceUntilTheStoreHasRestoredAndThenKeepsIt) {
    IPurchase& store = start();
    client->receive(R"({"offerInfo": {"timeLeft": 4000, "id": 7, "economy": 60}})");
    client->waitForWindow(WindowId::OFFER_POPUP);
    EXPECT_EQ(client->text("offer_popup/valueLabel"), "");
    billing->answer();
    client->step();
    EXPECT_EQ(client->text("offer_popup/valueLabel"), "1,99 €");

    // Only the next pass picks this up: the store then gives the new price, while the open pop-up
    // keeps the text it was filled with.
    billing->price = "2,49 €";
    logInAgain();
    billing->answer();
    client->step();
    EXPECT_EQ(heard, "restored restored ");
    EXPECT_EQ(store.getPrice(7), "2,49 €");
    EXPECT_EQ(client->text("offer_popup/valueLabel"), "1,99 €") << "a later pass does not fill the pop-up again";
}

TEST_F(ScriptedStore, AFailedLoadWaitsForTheNextPass) {
    IPurchase& store = start();
    billing->answer(host::Billing::Outcome::Failure);
    EXPECT_EQ(heard, "failed ");
    EXPECT_TRUE(store.failed() && !store.restored());
    client->play(1);
    EXPECT_THAT(billing->loads, SizeIs(1)) << "nobody tries again at once";

    // A login is what starts the new attempt, and its success clears the failed state.
    logInAgain();
    billing->answer();
    EXPECT_TRUE(store.restored() && !store.failed());
}

TEST_F(ScriptedStore, APassOverNoProductsIsNeverUnderWay) {
    IPurchase& store = start();
    // With `platformId` 0 a record is no longer loaded from the store. It is done after the first
    // load has gone out, so only the later passes are empty.
    for (const Ref<GemRecord>& pack : client->get<GemRecordMap>().collection())
        pack->platformId = 0;
    for (const Ref<PaidItem>& item : client->get<PaidItemsRecordMap>().collection())
        item->platformId = 0;
    billing->answer();
    // Unlike a pass with products, an empty one does not stop the next login from asking again.
    // That makes three loads in all, two of them empty.
    logInAgain();
    logInAgain();
    EXPECT_EQ(billing->loads.size(), 3u);
    EXPECT_THAT(billing->loads.back(), IsEmpty());
    billing->answer();
    billing->answer();
    EXPECT_EQ(heard, "restored restored ") << "the first answer ends both empty passes";
    EXPECT_FALSE(store.getPrice(PACK));
}

// The fixture's own `start` is not used, because it waits for a price that cannot come without a
// store.
TEST_F(Store, WithoutBillingNoStoreIsLinked) {
    startServer();
    EXPECT_FALSE(startClient({.profile = host::Profile::Desktop}).context().getObject<IPurchase>());
}

}
