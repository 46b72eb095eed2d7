#include "host/Store.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/purchases/IPurchase.h"
#include "game/modules/net/ServerConnection.h"
#include "game/records/Codes.h"
#include "game/records/ShopRecords.h"
#include "host/Billing.h"
#include "journeys/support/Journey.h"

using namespace game;
using tests::Player;

namespace {

constexpr int PACK = 2, PACK_GEMS = 480, OFFER = 7, OFFER_GEMS = 480;

struct Store : tests::Journey {
    Player& start() {
        player = &logIn(options);
        player->waitFor("the store's prices", [&] { return player->get<IPurchase>().getPrice(PACK).has_value(); });
        return *player;
    }

    /// Ends with the order taken, and the application about to reconnect.
    void pay(int productId) {
        player->get<IPurchase>().purchase(productId);
        player->step(30'000);
        player->step(30'000);
        ASSERT_FALSE(player->exitCode()) << "the store's dialog must not start the exit timer";
        EXPECT_THAT(player->system().alerts.back().message, HasSubstr("takes no money"));
        player->system().alerts.back().dismiss();
        player->step();
    }

    void settle() {
        player->waitFor("the order to be consumed",
                        [&] { return player->store().read("practice-store.json") == "{}"; });
        player->play(0.5);
    }

    int gems() const { return player->get<ItemManager>().getItemValue(ItemType::GEM); }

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
    EXPECT_THAT(requests("purchasesTracked"), SizeIs(2));
    EXPECT_FALSE(tests::logged("unsigned") || tests::logged("productId"));
}

TEST_F(Store, APurchaseIsCreditedOnceWhereverTheClientOrTheLinkDies) {
    start();
    const int before = gems();
    pay(PACK);
    stopClient(*player);
    start();
    settle();
    EXPECT_EQ(gems(), before + PACK_GEMS);

    // The server has the receipt, and its verdict never arrives.
    pay(OFFER);
    player->waitFor("the receipt", [&] {
        server().poll();
        return requests("androidPurchase").size() == 2;
    });
    player->get<ISocketConnection>().reconnect();
    settle();
    EXPECT_THAT(requests("androidPurchase"), SizeIs(3));
    EXPECT_EQ(gems(), before + PACK_GEMS + OFFER_GEMS);
}

TEST_F(Store, ProductsLoadTenAtATimeAndALoginDuringAPassGetsItsOwn) {
    IPurchase& store = start().get<IPurchase>();
    std::string heard;
    for (const auto type : {PurchaseEvent::RESTORED, PurchaseEvent::FAILED})
        store.addEventListener(type, {this, [&](Event& event) { heard += event.type() + " "; }});
    RecordList<GemRecord> packs;
    for (int id = 101; id <= 125; ++id) {
        const auto pack = make<GemRecord>();
        pack->id = pack->productId = id;
        pack->platformId = 5;
        packs.push_back(pack);
    }
    player->get<GemRecordMap>().parse(packs);
    player->receive(R"({"userInfo":{"id":61,"trainingCount":9}})");
    player->step();
    player->receive(R"({"userInfo":{"id":61,"trainingCount":9}})");
    EXPECT_TRUE(store.getPrice(110) && !store.getPrice(111) && !store.restored());
    player->play(0.2);
    EXPECT_EQ(heard, "restored restored ");
    EXPECT_TRUE(store.getPrice(101) && store.getName(125));
}

TEST_F(Store, WithoutBillingNoStoreIsLinked) {
    startServer();
    EXPECT_FALSE(startClient({.profile = host::Profile::Desktop}).context().getObject<IPurchase>());
}

}
