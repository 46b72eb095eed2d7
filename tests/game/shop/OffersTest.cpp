#include "game/managers/offers/OfferManager.h"
#include "game/shop/ShopJourney.h"
#include "game/view/screens/main/ui/shop/ShopOffer.h"

namespace tests {
namespace {

class Offers : public ShopJourney {
protected:
    void offerBundle(int seconds, const std::string& cards) {
        player.receive(R"({"offer": {"crystals": 50, "price": 3, "productId": 8, "time": )" + std::to_string(seconds) +
                       R"(, "cards": [)" + cards + "]}}");
        player.step();
    }

    void offerDiscount(int seconds, int id = 7, int saving = 60) {
        player.receive(toJson(
            Value::map().set("offerInfo", Value::map().set("timeLeft", seconds).set("id", id).set("economy", saving))));
        player.play(0.6);
    }
};

TEST_F(Offers, TheBundleShowsItsKnownCardsCentredUntilItsTimeIsUp) {
    offerBundle(5, R"({"id": 7, "count": 12}, {"id": 9999, "count": 1}, {"id": 11, "count": 3})");
    EXPECT_EQ(player.text("action/container"), "X12 | X3");
    EXPECT_NEAR(tile("action", 0).root().x(),
                section("action").box("container").contentWidth() - tile("action", 1).root().bounds().right(), 1);
    EXPECT_EQ(player.text("action/crystals"), "50 gems");
    EXPECT_EQ(section("action").text("price").text(), "3 ");
    EXPECT_EQ(views.load<ShopMediator>()->offer().getCard(9999), nullptr);
    EXPECT_EQ(views.load<ShopMediator>()->offer().getCard(11)->id(), 11);

    // The texts are those of the offer's last update.
    player.get<LocalizationManager>().setLanguage("ru");
    player.play(0.1);
    EXPECT_EQ(player.text("action/crystals"), "50 gems");
    EXPECT_EQ(player.text("action/button"), "Buy");
    offerBundle(5, R"({"id": 7, "count": 12}, {"id": 11, "count": 3})");
    EXPECT_EQ(player.text("action/crystals"), "50 кристаллов");
    player.get<LocalizationManager>().setLanguage("en");

    offerBundle(5, R"({"id": 1, "count": 1}, {"id": 2, "count": 2}, {"id": 3, "count": 3}, {"id": 4, "count": 4})");
    EXPECT_EQ(player.text("action/container"), "X1 | X2 | X3 | X4");
    look(player, "offer-four");
    player.play(4);
    EXPECT_FALSE(player.find("action"));
    EXPECT_EQ(section("news").root().y(), 0);
}

TEST_F(Offers, TheBundleIsBoughtFromTheStoreAndThenGone) {
    // The offer's own price, and the portal's word for its currency, which no portal here has.
    EXPECT_EQ(section("action").text("price").text(), std::to_string(player.get<OfferManager>().price()) + " ");
    player.tap("action/button");
    payFor(300);
    EXPECT_FALSE(section("action").root().visible());
}

TEST_F(Offers, ThePopUpFollowsTheOfferAndSellsIt) {
    offerDiscount(4000);
    EXPECT_EQ(player.text("offer_popup/card/price"), "480");
    EXPECT_EQ(player.text("offer_popup/valueLabel"), player.get<IPurchase>().getPrice(7));
    offerDiscount(4000, 7, 75);
    look(player, "pop-up");
    EXPECT_THAT(player.text("offer_popup/description"), testing::EndsWith("You save 75%"));

    player.tap("offer_popup/buyButton");
    EXPECT_FALSE(player.isOpen(WindowId::OFFER_POPUP));
    payFor(480);
}

TEST_F(Offers, ThePopUpShowsOnlyARunningOfferOfAKnownProduct) {
    offerDiscount(60, 9999);
    EXPECT_FALSE(player.isOpen(WindowId::OFFER_POPUP));
    offerDiscount(2);
    EXPECT_TRUE(player.isOpen(WindowId::OFFER_POPUP));
    player.play(1.5);
    EXPECT_FALSE(player.isOpen(WindowId::OFFER_POPUP));
}

}
}
