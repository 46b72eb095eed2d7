/*
 * Opens the shop's card and chest windows and checks what they show, what a purchase changes and
 * which request reaches the server. Windows are opened either by tapping a tile or with data made
 * by the test, which allows items that the page does not offer. Prices and promises are changed in
 * the live records or by server messages. A refused purchase is proved by the last request still
 * being "none". A price beyond the purse leads to the window that offers the missing currency.
 */
#include "game/csv/CSVMaps.h"
#include "game/managers/cards/CardManager.h"
#include "game/net/ServerRequest.h"
#include "game/records/ShopRecords.h"
#include "game/shop/ShopJourney.h"
#include "game/view/touch/TouchController.h"
#include "game/view/windows/shopCard/ShopCardData.h"
#include "game/view/windows/shopCard/ShopCardWindow.h"
#include "game/view/windows/shopChest/ShopChestData.h"
#include "support/TestLog.h"

namespace tests {
namespace {

// Adds readers for the open window's texts, colours and layout, so that the tests can compare
// whole phrases.
class ShopWindows : public ShopJourney {
protected:
    static std::string idRequest(int id) { return "{\"id\":" + std::to_string(id) + "}"; }
    uint32_t priceColor() { return cast<TextLabel>(player.element("buyButton/title")).color(); }
    /// The window's own, and not the buy button's.
    std::string title() {
        return cast<TextLabel>(*player.get<WindowsManager>().getWindow(WindowId::SHOP_CARD)->getContentElement("title"))
            .text();
    }
    std::string localize(std::string_view key) { return player.get<LocalizationManager>().localize(key); }
    /// The paying currency's icon, 5 units before the price, the two centred across the 300 units of the button.
    void expectPriceRow(const char* icon) {
        // With the icon at 100 and 40 wide, the price must start at 145. If the price is 55 wide
        // the pair ends at 200, and its middle is (100 + 200) / 2 = 150.
        const DisplayObject& picture = player.element(std::string("buyButton/") + icon);
        const DisplayObject& price = player.element("buyButton/title");
        EXPECT_DOUBLE_EQ(picture.x() + picture.width() + 5, price.x());
        EXPECT_NEAR((picture.x() + price.x() + price.width()) / 2, 150, 0.5);
    }
    /// The boxes of guaranteed cards that show.
    std::string promises() {
        std::string shown;
        // A box that is not found on the screen is left out, and with neither box the result is
        // empty. Two boxes are joined with a bar, as in "Rare | x 17 | Epic | x 3".
        for (const char* box : {"shopChest/rare", "shopChest/epic"})
            if (player.find(box)) shown += (shown.empty() ? "" : " | ") + player.text(box);
        return shown;
    }
};

TEST_F(ShopWindows, EachCopyOfADailyCardCostsMoreUntilNoneIsLeft) {
    // Gold and copies are read before the purchase, because the checks after it compare
    // differences and not fixed sums.
    const int card = (*shop.cards())[0]->id, gold = purse.golds(),
              held = player.get<CardManager>().getCard(card)->count;
    openTile("news", 0, WindowId::SHOP_CARD);
    EXPECT_EQ(title(), localize("card_buy"));
    EXPECT_EQ(player.text("shopCard/subTitle") + " for " + player.text("buyButton"), "Left: 100 for 4");
    expectPriceRow("iconGold");
    look(player, "card");
    player.tap("buyButton");
    EXPECT_FALSE(player.isOpen(WindowId::SHOP_CARD));
    // The first copy costs 4 and the second 8. The tile must show the new price as soon as the
    // window has closed.
    EXPECT_EQ(priceOn(tile("news", 0)).text(), "8");
    EXPECT_EQ(lastRequest("buyCard"), "{\"cardId\":" + std::to_string(card) + "}");
    EXPECT_EQ(purse.golds(), gold - 4);
    EXPECT_EQ(player.get<CardManager>().getCard(card)->count, held + 1);

    openTile("news", 0, WindowId::SHOP_CARD);
    EXPECT_EQ(player.text("shopCard/subTitle") + " for " + player.text("buyButton"), "Left: 99 for 8");
    // The server reports the card as sold out while its window is open, so the window has to fill
    // itself again without being reopened.
    player.receive(R"({"shopCards": {"remainingTime": 90, "cards": [{"count": 0, "id": )" + std::to_string(card) +
                   "}]}}");
    EXPECT_EQ(player.text("shopCard/subTitle"), "Left: 0");
    EXPECT_FALSE(player.find("buyButton"));
    EXPECT_FALSE(tile("news", 0)["priceContainer"].visible());
    // A tap that still reaches the hidden button.
    player.get<WindowsManager>()
        .getWindow(WindowId::SHOP_CARD)
        ->view<ShopCardWindowView>()
        .buyButton()
        .dispatchEventWith(TouchControllerEvent::CLICK_WITHOUT_DRAG);
    EXPECT_TRUE(player.isOpen(WindowId::SHOP_CARD));
    EXPECT_EQ(player.text("notifications/text"), player.get<LocalizationManager>().localize("enough_cards"));
    // The click on the hidden button may bring up a notice, but must not send a second request.
    EXPECT_EQ(requests("buyCard").size(), 1u) << "the first copy's alone";
    look(player, "card-sold-out");
    player.pressBack();
    look(player, "tile-sold-out");
}

TEST_F(ShopWindows, TheCardsInfoLeadsBackAndMissingGoldIsOffered) {
    // With no gold at all, even the first copy is out of reach.
    purse.debugSetValue(ItemType::GOLD, 0);
    openTile("news", 1, WindowId::SHOP_CARD);
    player.tap("shopCard/infoButton");
    player.waitForWindow(WindowId::INFO);
    // Going back from the info window must return to the card window, not to the page.
    player.pressBack();
    player.waitForWindow(WindowId::SHOP_CARD);
    EXPECT_EQ(priceColor(), Elements::UNAFFORDABLE_COLOR);
    player.tap("buyButton");
    player.waitForWindow(WindowId::BUY_ITEM);
    // "none" stands for no such request: the tap opened the offer of gold without trying to buy
    // the card.
    EXPECT_EQ(lastRequest("buyCard"), "none");
}

TEST_F(ShopWindows, AGoldPackIsBoughtWithGems) {
    const int gold = purse.golds(), gems = purse.gems();
    // A card is shown first, so the gold pack has to replace its leftovers: the gold icon and the
    // info button must be gone when the same window is filled again.
    openTile("news", 0, WindowId::SHOP_CARD);
    player.pressBack();
    scrollTo(ShopTabId::GOLD);
    openTile("golds", 0, WindowId::SHOP_CARD);
    // The first gold tile sells the pack with id 1.
    const GoldRecord& pack = *player.get<GoldRecordMap>().getById(1);
    EXPECT_EQ(title(), localize("buy_gold_text") + " " + localize(pack.name));
    EXPECT_EQ(player.text("shopCard/subTitle"), "You will get 1200 gold");
    EXPECT_TRUE(player.find("buyButton/iconGem") && !player.find("buyButton/iconGold") &&
                !player.find("shopCard/infoButton"));
    expectPriceRow("iconGem");
    look(player, "gold-pack");
    player.tap("buyButton");
    EXPECT_EQ(lastRequest("buyGoldChest"), idRequest(1));
    // The pack gives 1200 gold for 45 gems, and both sums must have changed once the button is
    // tapped.
    EXPECT_EQ(std::pair(purse.golds(), purse.gems()), std::pair(gold + 1200, gems - 45));
}

TEST_F(ShopWindows, AGoldPackBeyondTheGemsLeadsToTheGemPacks) {
    // One gem is less than the pack's price of 45, so the price turns to the colour for what
    // cannot be paid.
    purse.debugSetValue(ItemType::GEM, 1);
    open(player, WindowId::SHOP_CARD, make<ShopCardData>(1, ShopItemType::GOLD));
    EXPECT_EQ(priceColor(), Elements::UNAFFORDABLE_COLOR);
    player.tap("buyButton");
    player.waitForWindow(WindowId::BUY_ITEM);
    // The offer takes the place of the card window instead of lying on top of it.
    EXPECT_FALSE(player.isOpen(WindowId::SHOP_CARD));
    EXPECT_EQ(player.text("buyItem/buyButton"), "Shop");
    EXPECT_EQ(lastRequest("buyGoldChest"), "none");
}

TEST_F(ShopWindows, OtherKindsOfItemLeaveTheWindowUnfilled) {
    // Fills the window with a card, to have a known text that must still be there after a kind of
    // item which the window does not fill in.
    openTile("news", 0, WindowId::SHOP_CARD);
    const std::string copies = player.text("shopCard/subTitle");
    player.pressBack();
    open(player, WindowId::SHOP_CARD, make<ShopCardData>(1, ShopItemType::GEMS));
    EXPECT_TRUE(player.isOpen(WindowId::SHOP_CARD));
    EXPECT_EQ(player.text("shopCard/subTitle"), copies) << "as the last filling left it";
    // The last item's price and button are still there, but they do not buy it, nor anything else.
    player.tap("buyButton");
    player.tap("shopCard/infoButton");
    EXPECT_TRUE(player.isOpen(WindowId::SHOP_CARD));
    // The two answers are joined, so one comparison shows that neither a card nor a gold pack was
    // asked for.
    EXPECT_EQ(lastRequest("buyCard") + lastRequest("buyGoldChest"), "nonenone");
}

TEST_F(ShopWindows, AChestTellsWhatItHoldsAndIsOpenedWhenBought) {
    scrollTo(ShopTabId::CHESTS);
    // The price is read from the tile first, then compared with the window's button and with the
    // gems that are taken.
    const std::string price = priceOn(tile("chests", 1)).text();
    openTile("chests", 1, WindowId::SHOP_CHEST);
    EXPECT_EQ(player.text("buyButton"), price);
    EXPECT_EQ(promises(), "Rare | x 17 | Epic | x 3");
    look(player, "chest");
    const int chest = shop.chests()[1], gems = purse.gems();
    player.tap("buyButton");
    EXPECT_EQ(lastRequest("buyChest"), idRequest(chest));
    EXPECT_EQ(purse.gems(), gems - toInt(toNumber(price)));
    // The tab bar goes away when the rewards take over the screen, so its absence marks that the
    // chest is being opened.
    player.waitFor("the rewards", [&] { return !player.find("tabBar"); });
}

TEST_F(ShopWindows, AChestBeyondThePurseLeadsToTheGemPacks) {
    purse.debugSetValue(ItemType::GEM, 1);
    open(player, WindowId::SHOP_CHEST, make<ShopChestData>(shop.chests()[0]));
    EXPECT_EQ(priceColor(), Elements::UNAFFORDABLE_COLOR);
    player.tap("buyButton");
    player.waitForWindow(WindowId::BUY_ITEM);
    // Nothing has been sent yet. The purchase that was refused here is completed further down,
    // from the offer itself.
    EXPECT_EQ(lastRequest("buyChest"), "none");
    EXPECT_EQ(player.text("buyItem/buyButton"), "Shop");
    look(player, "gems-for-a-chest");

    // The gems have come meanwhile: the tap buys the chest, and no gold.
    purse.debugSetValue(ItemType::GEM, 100'000);
    player.tap("buyItem/buyButton");
    EXPECT_FALSE(player.isOpen(WindowId::BUY_ITEM));
    EXPECT_EQ(lastRequest("buyChest"), idRequest(shop.chests()[0]));
    EXPECT_EQ(lastRequest("buyGold"), "none");
}

TEST_F(ShopWindows, TheShopsWordOnItsChestsFillsAnOpenChestWindowAgainWithItsSound) {
    const int id = shop.chests()[0];
    // A reference into the record map, so a change made here is what the window reads the next
    // time it is filled.
    ChestRecord& chest = *player.get<ChestRecordMap>().getById(id);
    const Ref<ChestSoundCSV> sounds = player.get<ChestSoundCsvMap>().getBy(chest.type);
    ASSERT_TRUE(sounds);
    const auto heard = [&] {
        return std::count_if(logLines().begin(), logLines().end(),
                             [&](const std::string& line) { return line.ends_with("[play] " + sounds->select); });
    };
    open(player, WindowId::SHOP_CHEST, make<ShopChestData>(id));
    const auto before = heard();
    // Opening the window has already played the chest's sound, so the refill is measured as one
    // more than this count.
    EXPECT_GE(before, 1);
    chest.cost = 777;
    // The new cost alone does not change the open window. The answer to this request does, and the
    // button then shows 777.
    player.get<ServerRequest>().updateShop();
    player.waitFor("the shop's word", [&] { return player.text("buyButton") == "777"; });
    EXPECT_EQ(heard(), before + 1);
    player.pressBack();

    // A kind of chest that the sound table does not know: only the window's own sound.
    chest.type = 9999;
    // Remembers where the log ends, so that sounds played before this opening are not counted.
    const size_t lines = logLines().size();
    open(player, WindowId::SHOP_CHEST, make<ShopChestData>(id));
    std::vector<std::string> played;
    // Picks the names out of the new lines: "[play] " is 7 characters long, and what follows it is
    // the sound.
    for (size_t i = lines; i < logLines().size(); ++i)
        if (const size_t at = logLines()[i].find("[play] "); at != std::string::npos)
            played.push_back(logLines()[i].substr(at + 7));
    EXPECT_THAT(played, ElementsAre(Sounds::INTERFACE_CLICK_DEFAULT));
}

TEST_F(ShopWindows, AChestShowsOnlyTheGuaranteedCardsItHasAndOneForNothingIsGreyButSells) {
    const int id = shop.chests()[0];
    ChestRecord& chest = *player.get<ChestRecordMap>().getById(id);
    // Each case sets the rare and the epic number. A 0 must hide its box and not show "x 0".
    const std::tuple<int, int, const char*> cases[] = {{0, 2, "Epic | x 2"}, {0, 0, ""}, {4, 0, "Rare | x 4"}};
    for (const auto& [rare, epic, shown] : cases) {
        // The record is changed before the window opens, since the promises are read when it is
        // filled.
        chest.rareMin = rare;
        chest.epicMin = epic;
        open(player, WindowId::SHOP_CHEST, make<ShopChestData>(id));
        EXPECT_EQ(promises(), shown);
        player.pressBack();
    }
    chest.cost = 0;
    open(player, WindowId::SHOP_CHEST, make<ShopChestData>(id));
    // A chest that costs nothing loses the colour of its button, yet the tap below must still send
    // the request.
    EXPECT_FALSE(player.element("buyButton").saturated());
    player.tap("buyButton");
    EXPECT_EQ(lastRequest("buyChest"), idRequest(id));
}

TEST_F(ShopWindows, TheyDoNotOpenWithoutSomethingToSell) {
    // Each window is tried with no data and with an id that has no record.
    const std::pair<const WindowId*, Ref<WindowData>> cases[] = {
        {&WindowId::SHOP_CARD, nullptr},
        {&WindowId::SHOP_CARD, make<ShopCardData>(9999, ShopItemType::GOLD)},
        {&WindowId::SHOP_CHEST, nullptr},
        {&WindowId::SHOP_CHEST, make<ShopChestData>(9999)}};
    for (const auto& [window, data] : cases) {
        // Goes straight to the manager, without waiting for a window, because none is expected.
        player.get<WindowsManager>().open(*window, data);
        EXPECT_FALSE(player.isOpen(*window));
    }
}

}
}
