/*
 * Tests the two kinds of timed offer: the bundle shown as a section of the shop, and the discount
 * shown in a pop-up. Offers mostly arrive as packets handed to the player, and the tests then
 * check texts, prices, expiry and where a purchase goes. With a store, buying is confirmed through
 * payFor; at the desktop log-in, which has no store, it goes to a recording portal put in place of
 * the current one. Several checks count log lines, which pile up, so they compare with a count
 * taken earlier.
 */
#include "game/managers/offers/OfferManager.h"
#include "game/modules/social/SocialManager.h"
#include "game/records/ShopRecords.h"
#include "game/shop/ShopJourney.h"
#include "game/view/screens/main/ui/shop/ShopOffer.h"
#include "game/view/touch/TouchController.h"
#include "game/view/windows/offer/OfferWindow.h"
#include "support/TestLog.h"

namespace tests {
namespace {

class Offers : public ShopJourney {
protected:
    // The cards are the inside of a JSON array, already written out, and may be empty. One frame
    // is enough for the section to take the offer over.
    void offerBundle(int seconds, const std::string& cards) {
        player.receive(R"({"offer": {"crystals": 50, "price": 3, "productId": 8, "time": )" + std::to_string(seconds) +
                       R"(, "cards": [)" + cards + "]}}");
        player.step();
    }

    // The wait of 0.6 s gives the pop-up time to open or close, and it counts against the offer's
    // own time, which matters for offers of a few seconds.
    void offerDiscount(int seconds, int id = 7, int saving = 60) {
        player.receive(toJson(
            Value::map().set("offerInfo", Value::map().set("timeLeft", seconds).set("id", id).set("economy", saving))));
        player.play(0.6);
    }
};

TEST_F(Offers, TheBundleShowsItsKnownCardsCentredUntilItsTimeIsUp) {
    // Id 9999 is not a known card, so it gets no tile, and the tile at index 1 is the one for id
    // 11.
    offerBundle(5, R"({"id": 7, "count": 12}, {"id": 9999, "count": 1}, {"id": 11, "count": 3})");
    EXPECT_EQ(player.text("action/container"), "X12 | X3");
    // Centred means equal margins: the left edge of the first tile against what remains to the
    // right of the last, within one unit.
    EXPECT_NEAR(tile("action", 0).root().x(),
                section("action").box("container").contentWidth() - tile("action", 1).root().bounds().right(), 1);
    EXPECT_EQ(player.text("action/crystals"), "50 gems");
    EXPECT_EQ(views.load<ShopMediator>()->offer().getCard(9999), nullptr);
    EXPECT_EQ(views.load<ShopMediator>()->offer().getCard(11)->id(), 11);

    // Another language shows in the texts with the next offer, and not before.
    auto& language = player.get<LocalizationManager>();
    language.setLanguage("ru");
    player.play(0.1);
    EXPECT_EQ(player.text("action/title"), "Captain's bundle");
    EXPECT_EQ(player.text("action/crystals"), "50 gems");
    EXPECT_EQ(player.text("action/button"), "Buy");

    offerBundle(5, R"({"id": 1, "count": 1}, {"id": 2, "count": 2}, {"id": 3, "count": 3}, {"id": 4, "count": 4})");
    EXPECT_EQ(player.text("action/container"), "X1 | X2 | X3 | X4");
    EXPECT_EQ(player.text("action/title"), "Набор капитана");
    EXPECT_EQ(player.text("action/crystals"), "50 кристаллов");
    EXPECT_EQ(player.text("action/button"), "Купить");
    EXPECT_EQ(player.text("action/timeTitle"), language.localize(Texts::TIME_LEFT));
    language.setLanguage("en");
    offerBundle(5, R"({"id": 1, "count": 1}, {"id": 2, "count": 2}, {"id": 3, "count": 3}, {"id": 4, "count": 4})");
    look(player, "offer-four");
    player.play(4);
    EXPECT_FALSE(player.find("action"));
    // With the bundle gone, the news section moves up to the top of the shop.
    EXPECT_EQ(section("news").root().y(), 0);
}

/// A portal with a word for its currency, which writes down what it is asked to sell.
struct Portal : ISocialService {
    // Names the base type, so that the portal can be found as an ISocialService.
    static void describe(Describe<Portal>& type) { type.base<ISocialService>(); }

    void initilize() override {}
    void getUserData() override {}
    // Each sale adds "price count item" and a trailing space, so the expected strings end in a
    // space and a second sale would show up as extra text.
    void showPayment(int price, int count, const std::string& item) override {
        paid += formatString("{0} {1} {2} ", price, count, item);
    }
    std::string getCurrencyPrefix(int amount) const override { return amount == 1 ? "shell" : "shells"; }
    int id() const override { return SocialType::VKONTAKTE; }
    std::string prefix() const override { return "test"; }

    std::string paid;
};

/// Puts a portal in front of the player's own for as long as it lives.
struct PortalInFront {
    // The members are set up in the order of their declaration: the current portal is remembered
    // and the new one made before the body runs, so the switch cannot overwrite what has to be
    // restored.
    explicit PortalInFront(Player& who) : portals(who.get<SocialManager>()), before(portals.current()) {
        portals.setCurrent(portal.get());
    }
    // The body runs before the members are destroyed, so the old portal is back in place while
    // this one still exists.
    ~PortalInFront() { portals.setCurrent(before); }

    SocialManager& portals;
    ISocialService* const before;
    // Keeps the portal alive, as setCurrent is given a plain pointer.
    const Ref<Portal> portal = make<Portal>();
};

TEST_F(Offers, ThePriceIsInThePortalsCurrencyAndElseTheStores) {
    // No portal has a word for it here, and the button pays the store: its price stands there.
    offerBundle(60, R"({"id": 7, "count": 1})");
    EXPECT_EQ(section("action").text("price").text(), "Practice");
    // The practice store's word is ours: the gem packs follow the language at once, the offer with its next update.
    player.get<LocalizationManager>().setLanguage("ru");
    EXPECT_EQ(section("action").text("price").text(), "Practice");
    EXPECT_EQ(priceOn(tile("gems", 0)).text(), "Пробная");
    offerBundle(60, R"({"id": 7, "count": 1})");
    EXPECT_EQ(section("action").text("price").text(), "Пробная");
    player.get<LocalizationManager>().setLanguage("en");

    // From here the portal has a word for its currency, and that wins over the store's price: 3
    // from the packet becomes "3 shells".
    const PortalInFront front(player);
    offerBundle(60, R"({"id": 7, "count": 1})");
    EXPECT_EQ(section("action").text("price").text(), "3 shells");
}

// No offer is sent here: the bundle on sale is the one the player has after logging in, so its
// product is asked from the manager and not written down.
TEST_F(Offers, TheBundleIsBoughtFromTheStoreAndThenGone) {
    EXPECT_EQ(section("action").text("price").text(),
              player.get<IPurchase>().getPrice(player.get<OfferManager>().productId()));
    player.tap("action/button");
    payFor(300);
    EXPECT_FALSE(section("action").root().visible());
}

TEST_F(Offers, ThePopUpFollowsTheOfferAndSellsIt) {
    offerDiscount(4000);
    EXPECT_EQ(player.text("offer_popup/card/price"), "480");
    EXPECT_EQ(player.text("offer_popup/valueLabel"), player.get<IPurchase>().getPrice(7));
    // A second packet for the same product updates the pop-up that is already open.
    offerDiscount(4000, 7, 75);
    // 4000 s are 1 h 6 min 40 s, and the second or so that has passed does not change the minutes.
    EXPECT_EQ(player.text("offer_popup/header/timer"), "01h 06m");
    look(player, "pop-up");
    EXPECT_THAT(player.text("offer_popup/description"), testing::EndsWith("You save 75%"));

    // Another language: the bound texts follow, and the saving stays.
    auto& language = player.get<LocalizationManager>();
    language.setLanguage("ru");
    EXPECT_EQ(player.text("offer_popup/header/title"), language.localize(Texts::ACTION_UP));
    // The description is put together from a translated text and the saving, so a change of
    // language has to build it anew with the 75% of the last packet.
    EXPECT_EQ(player.text("offer_popup/description"), language.localize(Texts::ACTION_TEXT_430) + " 75%");
    EXPECT_EQ(player.text("offer_popup/buyLabel"), language.localize(Texts::ACTION_BUY));
    // Guards the line above, which would also hold if both sides had stayed in English.
    EXPECT_NE(player.text("offer_popup/buyLabel"), "Buy");
    language.setLanguage("en");

    player.tap("offer_popup/buyButton");
    EXPECT_FALSE(player.isOpen(WindowId::OFFER_POPUP));
    payFor(480);
}

TEST_F(Offers, WithoutAStoreThePopUpSellsThroughThePortal) {
    Player& desktop = logInAtDesktop();
    const PortalInFront front(desktop);
    Portal* const portal = front.portal.get();

    // Sent by hand, as offerDiscount speaks to the fixture's own player and not to this one.
    desktop.receive(R"({"offerInfo": {"timeLeft": 4000, "id": 7, "economy": 60}})");
    desktop.waitForWindow(WindowId::OFFER_POPUP);
    const PaidItem& pack = *desktop.get<PaidItemsRecordMap>().getById(7);
    EXPECT_NE(pack.price, pack.itemCount) << "else the order of the two is not seen";
    EXPECT_EQ(desktop.text("offer_popup/valueLabel"), std::to_string(pack.price) + " shells");
    desktop.tap("offer_popup/buyButton");
    EXPECT_FALSE(desktop.isOpen(WindowId::OFFER_POPUP));
    // The portal is given the price, the number of items and the pack's id, in that order.
    EXPECT_EQ(portal->paid, formatString("{0} {1} 7 ", pack.price, pack.itemCount));
    // The note names the portals' front, through which the pop-up pays.
    EXPECT_TRUE(logged(desktop.get<ISocialService>().toString() + ", productId:7"));
}

TEST_F(Offers, WithoutAStoreTheBundleAndTheGemPacksPayThroughThePortal) {
    Player& desktop = logInAtDesktop();
    const PortalInFront front(desktop);
    Portal* const portal = front.portal.get();
    desktop.tap("tabBar/shop");
    desktop.play(1.2);
    desktop.receive(R"({"offer": {"crystals": 50, "price": 3, "productId": 8, "time": 600, "cards": []}})");
    desktop.step();
    // Counts the purchase notes in the whole log so far, whichever product they name.
    const auto notes = [] {
        return std::count_if(logLines().begin(), logLines().end(),
                             [](const std::string& line) { return line.find(", productId:") != std::string::npos; });
    };
    const auto gemSounds = [] {
        return std::count_if(logLines().begin(), logLines().end(),
                             [](const std::string& line) { return line.ends_with("] sound_select_gems"); });
    };

    const auto notedBefore = notes();
    desktop.tap("action/button");
    // Price 3, 50 crystals and product 8, straight from the packet above.
    EXPECT_EQ(portal->paid, "3 50 8 ");
    EXPECT_EQ(notes(), notedBefore) << "the bundle's buy is not noted";

    // The desktop player has a view context of its own; the fixture's would lead to the other
    // player's shop.
    auto& views = desktop.get<ViewContext>();
    views.shopNavigate(ShopTabId::GEMS);
    desktop.play(1.1);
    const Elements gems = contentLayout(*views.load<ShopMediator>()->view()).at("scrollContainer").at("gems");
    const auto& second = *gems.at("container").root().children().at(1);
    const GemRecord& pack = *desktop.get<GemRecordMap>().getById(2);
    const auto soundsBefore = gemSounds();
    // Forgets the bundle, so that the next check sees the gem pack alone.
    portal->paid.clear();
    desktop.tap(second);
    // The portal is given the pack's id, 2, while the log line names its productId.
    EXPECT_EQ(portal->paid, formatString("{0} {1} 2 ", pack.price, pack.count));
    EXPECT_TRUE(logged(desktop.get<ISocialService>().toString() + ", productId:" + std::to_string(pack.productId)));
    EXPECT_EQ(gemSounds(), soundsBefore + 1);
}

TEST_F(Offers, ABuyTapForAProductThatIsNotKnownOnlyLogsIt) {
    offerDiscount(4000);
    ASSERT_TRUE(player.isOpen(WindowId::OFFER_POPUP));
    // Fetched while the pop-up is open, since the next offer closes it and its buy controller is
    // needed after that.
    const auto popUp = player.get<WindowsManager>().getWindow(WindowId::OFFER_POPUP);
    offerDiscount(4000, 9999);
    EXPECT_FALSE(player.isOpen(WindowId::OFFER_POPUP));
    // Has to exist before the event is sent, because it counts the error as it is logged.
    const ExpectedError lost{"product with id 9999 not found!!!"};
    // A tap that was on its way when the offer changed.
    popUp->view<OfferWindowView>().buyController().dispatchEventWith(TouchControllerEvent::CLICK_WITHOUT_DRAG);
    EXPECT_EQ(lost.count(), 1);
    // Leaves a second for a payment dialog to come up, so the empty list of alerts means
    // something.
    player.play(1);
    EXPECT_THAT(player.system().alerts, IsEmpty()) << "nothing is bought";
}

TEST_F(Offers, ThePopUpShowsOnlyARunningOfferOfAKnownProduct) {
    offerDiscount(60, 9999);
    EXPECT_FALSE(player.isOpen(WindowId::OFFER_POPUP));
    offerDiscount(2);
    EXPECT_TRUE(player.isOpen(WindowId::OFFER_POPUP));
    // With the 0.6 s inside offerDiscount this makes 2.1 s, just past the 2 s the offer runs.
    player.play(1.5);
    EXPECT_FALSE(player.isOpen(WindowId::OFFER_POPUP));
}

}
}
