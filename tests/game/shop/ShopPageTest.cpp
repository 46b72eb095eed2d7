#include "game/managers/cards/CardManager.h"
#include "game/shop/ShopJourney.h"
#include "game/view/screens/main/ui/shop/ShopCard.h"

namespace tests {
namespace {

using ShopPage = ShopJourney;

TEST_F(ShopPage, ScrollsToEachSectionWhereverTheOfferHasPutIt) {
    const auto& pane = cast<ScrollPane>(*section("news").root().parent()->parent());
    look(player, "offer");
    for (const auto& [id, name] :
         {std::pair(&ShopTabId::NEWS, "news"), {&ShopTabId::CHESTS, "chests"}, {&ShopTabId::GEMS, "gems"}}) {
        scrollTo(*id);
        EXPECT_EQ(pane.verticalScrollPosition(), section(name).root().y());
        look(player, name);
    }
    const double withOffer = pane.verticalScrollPosition();
    player.receive(R"({"offer": {"time": 0}})");
    scrollTo(ShopTabId::GEMS);
    EXPECT_EQ(pane.verticalScrollPosition(), withOffer - section("action").root().height());
    scrollTo(ShopTabId::GOLD);
    EXPECT_EQ(pane.verticalScrollPosition(), pane.maxVerticalScrollPosition()) << "and no further";
    look(player, "golds");
}

TEST_F(ShopPage, TilesFollowTheListsAndAreReused) {
    const DisplayObject* last = &tile("gems", 5).root();
    player.receive(
        R"({"shop": {"chests": [], "golds": [2, 99], "gems": [6]}, "shopCards": {"remainingTime": 90, "cards": []}})");
    EXPECT_THAT((std::array{tilesIn("news"), tilesIn("chests"), tilesIn("gems"), tilesIn("golds")}),
                ElementsAre(0, 0, 1, 1));
    EXPECT_EQ(tile("golds", 0).text("title").text(), "Sack of Gold");
    look(player, "empty");
    waitForText(player, "news/time", "1m 2");

    player.receive(R"({"shop": {"gems": [1, 2, 3, 4, 5, 6]}})");
    EXPECT_EQ(&tile("gems", 5).root(), last);
    player.get<LocalizationManager>().setLanguage("ru");
    EXPECT_EQ(tile("gems", 0).text("title").text(), "Щепотка кристаллов");
}

TEST_F(ShopPage, PricesFollowThePurseAndBarsTheCollection) {
    const int card = shop.cards()[0]->id;
    const Elements daily = tile("news", 0);
    for (const int amount : {0, 100'000}) {
        purse.update({make<ItemCount>(ItemType::GEM, amount), make<ItemCount>(ItemType::GOLD, amount)});
        for (const char* name : {"news", "chests", "golds"})
            EXPECT_EQ(priceOn(tile(name, 0)).color(), amount ? ShopCard::PRICE_COLOR : ShopCard::UNAFFORDABLE_COLOR)
                << name;
        EXPECT_EQ(priceOn(tile("gems", 0)).color(), ShopCard::PRICE_COLOR);
        EXPECT_EQ(daily["priceContainer/icon/goldIcon"].saturated(), amount > 0);
    }

    player.get<CardManager>().updateItemCount(card, 5000);
    EXPECT_THAT(daily.text("level/value").text(), testing::StartsWith("5000/"));
    EXPECT_TRUE(daily["level/progressGreen"].visible() && !daily["level/progressBlue"].visible());
    EXPECT_TRUE(daily["level/arrowComplete"].visible() && !daily["level/arrow"].visible());
    player.get<CardManager>().updateItemCount(card, 1);
    EXPECT_TRUE(daily["level/arrow"].visible() && !daily["level/arrowComplete"].visible());
    const double needed = toNumber(daily.text("level/value").text().substr(2));
    EXPECT_NEAR(daily["level/progressBlue"].width(), daily["level/progressGreen"].width() / needed, 0.01);
}

TEST_F(ShopPage, AGemPackIsBoughtFromTheStoreAtItsPrice) {
    scrollTo(ShopTabId::GEMS);
    EXPECT_EQ(priceOn(tile("gems", 1)).text(), player.get<IPurchase>().getPrice(2));
    player.tap(tile("gems", 1).root());
    payFor(480);
}

}
}
