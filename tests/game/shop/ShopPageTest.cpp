/*
 * Drives the shop page through a running client and checks what its sections and tiles show. The
 * tests feed it server messages, manager updates and events, and then read the same tiles back
 * through the fixture's lookups. One test builds a single tile away from the page and calls its
 * setters directly. Scrolling, the countdown and closing windows take time, so the tests play some
 * seconds before they look. Sounds and purchase notes are checked by counting lines in the log.
 */
#include "game/managers/cards/CardManager.h"
#include "game/shop/ShopJourney.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/main/ui/shop/ShopCard.h"
#include "game/view/windows/WindowMediator.h"
#include "game/view/windows/shopCard/ShopCardData.h"
#include "stage/display/TextureBoxes.h"
#include "support/TestLog.h"

namespace tests {
namespace {

using ShopPage = ShopJourney;

TEST_F(ShopPage, ScrollsToEachSectionWhereverTheOfferHasPutIt) {
    // The pane is reached from a section by going up two parents.
    const auto& pane = cast<ScrollPane>(*section("news").root().parent()->parent());
    look(player, "offer");
    for (const auto& [id, name] :
         {std::pair(&ShopTabId::NEWS, "news"), {&ShopTabId::CHESTS, "chests"}, {&ShopTabId::GEMS, "gems"}}) {
        scrollTo(*id);
        EXPECT_EQ(pane.verticalScrollPosition(), section(name).root().y());
        look(player, name);
    }
    // Where the gems section stands with the offer above it. Once the offer has ended, the same
    // section must be reached higher up by exactly the height of the offer's section: with 900 and
    // a height of 250, at 650.
    const double withOffer = pane.verticalScrollPosition();
    player.receive(R"({"offer": {"time": 0}})");
    scrollTo(ShopTabId::GEMS);
    EXPECT_EQ(pane.verticalScrollPosition(), withOffer - section("action").root().height());
    scrollTo(ShopTabId::GOLD);
    // The gold section cannot be brought to the top of the pane, so the scroll stops at its
    // maximum and not at the section's own y.
    EXPECT_EQ(pane.verticalScrollPosition(), pane.maxVerticalScrollPosition()) << "and no further";
    look(player, "golds");
}

TEST_F(ShopPage, TilesFollowTheListsAndAreReused) {
    // The address of the sixth gem tile, kept to tell a reused tile from a new one after the list
    // has shrunk to one pack and grown back to six.
    const DisplayObject* last = &tile("gems", 5).root();
    player.receive(
        R"({"shop": {"chests": [], "golds": [2, 99], "gems": [6]}, "shopCards": {"remainingTime": 90, "cards": []}})");
    // Two gold packs were sent but one tile is expected, because 99 has no record.
    EXPECT_THAT((std::array{tilesIn("news"), tilesIn("chests"), tilesIn("gems"), tilesIn("golds")}),
                ElementsAre(0, 0, 1, 1));
    EXPECT_EQ(tile("golds", 0).text("title").text(), "Sack of Gold");
    look(player, "empty");
    // The message gave 90 seconds, which is 1m 30s, so a text with "1m 2" appears only after the
    // countdown has begun to run.
    waitForText(player, "news/time", "1m 2");

    // The message names the gems alone, and the list grows from one tile to six again.
    player.receive(R"({"shop": {"gems": [1, 2, 3, 4, 5, 6]}})");
    EXPECT_EQ(&tile("gems", 5).root(), last);
    player.get<LocalizationManager>().setLanguage("ru");
    EXPECT_EQ(tile("gems", 0).text("title").text(), "Щепотка кристаллов");
    // The countdown stands beside the new subtitle at once, not a frame later.
    const Elements row = section("news").at("header/newCardContainer");
    EXPECT_EQ(row["time"].x(), row["subTitle"].bounds().right() + 16);
    player.get<LocalizationManager>().setLanguage("en");

    // One pack of the list: its own tile is filled again, and a pack that has none gets one at the end.
    player.receive(R"({"shop": {"golds": [2]}})");
    // A text that no pack has, so the right title can come back only if the event fills this tile
    // again.
    tile("golds", 0).text("title").setText("stale");
    // Sends the event for a single pack, with the pack's id as its data, and leaves the list
    // itself as it is.
    const auto changeOne = [&](int id) { shop.dispatchEventAs<ShopEvent>(ShopEvent::GOLD_CHANGE, false, id); };
    changeOne(2);
    EXPECT_EQ(tile("golds", 0).text("title").text(), "Sack of Gold");
    changeOne(99);
    EXPECT_EQ(tilesIn("golds"), 1) << "no record, no tile";
    changeOne(3);
    ASSERT_EQ(tilesIn("golds"), 2);
    EXPECT_EQ(tile("golds", 1).text("title").text(), "Chest of Gold");
    // The second event for pack 3 must find the tile that the first one added. Otherwise the count
    // would go to three.
    changeOne(3);
    EXPECT_EQ(tilesIn("golds"), 2);
}

TEST_F(ShopPage, PricesFollowThePurseAndBarsTheCollection) {
    const int card = (*shop.cards())[0]->id;
    // Taken once and read after every change below, so the updates have to reach this same tile.
    const Elements daily = tile("news", 0);
    // Both currencies go to 0 and then to 100,000 together, because the tiles compared here are
    // not all paid in the same one.
    for (const int amount : {0, 100'000}) {
        purse.update({make<ItemCount>(ItemType::GEM, amount), make<ItemCount>(ItemType::GOLD, amount)});
        for (const char* name : {"news", "chests", "golds"})
            EXPECT_EQ(priceOn(tile(name, 0)).color(), amount ? ShopCard::PRICE_COLOR : ShopCard::UNAFFORDABLE_COLOR)
                << name;
        // Gem packs are paid for in the store, so an empty purse does not change the colour of
        // their price.
        EXPECT_EQ(priceOn(tile("gems", 0)).color(), ShopCard::PRICE_COLOR);
        EXPECT_EQ(daily["priceContainer/icon/goldIcon"].saturated(), amount > 0);
    }

    // 5000 copies are more than the level needs, which shows the green bar. A single copy, set
    // further down, shows the blue one.
    player.get<CardManager>().updateItemCount(card, 5000);
    EXPECT_THAT(daily.text("level/value").text(), testing::StartsWith("5000/"));
    EXPECT_TRUE(daily["level/progressGreen"].visible() && !daily["level/progressBlue"].visible());
    player.get<CardManager>().updateItemCount(card, 1);
    EXPECT_TRUE(daily["level/progressBlue"].visible() && !daily["level/progressGreen"].visible());
    // Cuts off the "1/" to get the number needed. With "1/4" that is 4, and the blue bar must be a
    // quarter as wide as the green.
    const double needed = toNumber(daily.text("level/value").text().substr(2));
    EXPECT_NEAR(daily["level/progressBlue"].width(), daily["level/progressGreen"].width() / needed, 0.01);
}

TEST_F(ShopPage, AGemPackIsBoughtFromTheStoreAtItsPrice) {
    scrollTo(ShopTabId::GEMS);
    // The tile at index 1 sells product 2: indexes count from 0 and these packs from 1.
    EXPECT_EQ(priceOn(tile("gems", 1)).text(), player.get<IPurchase>().getPrice(2));
    player.tap(tile("gems", 1).root());
    payFor(480);
}

TEST_F(ShopPage, ATileShowsRarityLevelAndPriceAsItIsTold) {
    // This tile stands on no page, so nothing but the calls below fills it.
    const Ref<ShopCard> card = make<ShopCard>(views.getObject<ViewKit>()->build(LayoutEmbeds::SHOP_CARD));
    const Elements& tile = card->ui();
    EXPECT_FALSE(tile["level"].visible() || tile["priceContainer"].visible()) << "until it is told";

    // One digit for each background, in the order common, rare, epic, so "010" means that the rare
    // one alone is visible.
    const auto backgrounds = [&] {
        std::string shown;
        for (const char* name : {"cardTypeCommonBackground", "cardTypeRareBackground", "cardTypeEpicBackground"})
            shown += tile[name].visible() ? "1" : "0";
        return shown;
    };
    // Rarity 3 shares the epic background, and rarity 4 has none of the three.
    for (const auto& [rarity, shown] : {std::pair(0, "100"), {1, "010"}, {2, "001"}, {3, "001"}, {4, "000"}}) {
        card->setCardType(rarity);
        EXPECT_EQ(backgrounds(), shown) << rarity;
    }

    // The full width, read before any level is set, is the measure for the blue bar: 3 of 10 must
    // give about 0.3 of it.
    const double full = tile["level/progressGreen"].width();
    card->setLevel(12, 10);
    EXPECT_EQ(tile.text("level/value").text(), "12/10");
    EXPECT_TRUE(tile["level/progressGreen"].visible() && !tile["level/progressBlue"].visible());
    card->setLevel(3, 10);
    EXPECT_EQ(tile.text("level/value").text(), "3/10");
    EXPECT_TRUE(tile["level/progressBlue"].visible() && !tile["level/progressGreen"].visible());
    EXPECT_NEAR(tile["level/progressBlue"].width() / full, 0.3, 0.02);
    // With 0 needed there is no share to work out, and the bar must show as full.
    card->setLevel(0, 0);
    EXPECT_TRUE(tile["level/progressGreen"].visible()) << "nothing more to collect";

    const Elements price = tile.at("priceContainer");
    struct Case {
        int value, itemType;
        bool available, gems, gold;
    };
    // Item type 1 shows the gold icon and type 0 the gems icon. A price out of reach changes the
    // text's colour for both, but takes the colour out of the gold icon alone.
    for (const Case& c :
         {Case{150, 1, false, false, true}, {150, 0, false, true, false}, {150, 1, true, false, true}}) {
        card->setPrice(c.value, c.itemType, c.available);
        EXPECT_EQ(priceOn(tile).text(), "150");
        EXPECT_EQ(priceOn(tile).color(), c.available ? ShopCard::PRICE_COLOR : ShopCard::UNAFFORDABLE_COLOR);
        EXPECT_EQ(price["icon/gemsIcon"].visible(), c.gems);
        EXPECT_EQ(price["icon/goldIcon"].visible(), c.gold);
        EXPECT_EQ(price["icon/goldIcon"].saturated(), c.available);
        EXPECT_TRUE(price["icon/gemsIcon"].saturated()) << "gems keep their colours";
    }
    // A price of 0 hides the whole row, and the product text set further down has to bring it
    // back.
    card->setPrice(0, 1, true);
    EXPECT_FALSE(price.root().visible());

    // A store's text has the room of the icon too, and shrinks only beyond it.
    card->setVisibleResourceIcon(false);
    // The icon is folded away by its scale, which is why the scale is checked here and not its
    // visibility.
    EXPECT_EQ(price["icon"].scaleX(), 0);
    card->setProduct("9.99");
    EXPECT_TRUE(price.root().visible());
    EXPECT_LT(priceOn(tile).width(), ShopCard::ROOM_WITHOUT_ICON);
    card->setProduct("A price far too long to stand on one tile");
    // A width equal to the room means that the text was shrunk to fit. The short price before it
    // stays below that limit.
    EXPECT_EQ(priceOn(tile).width(), ShopCard::ROOM_WITHOUT_ICON);
    card->setVisibleResourceIcon(true);
    card->setPriceText("A price far too long to stand on one tile");
    EXPECT_EQ(priceOn(tile).width(), ShopCard::ROOM_BESIDE_ICON);

    const Ref<Texture> chest = views.getObject<ViewKit>()->texture("chest_tin");
    card->setIcon(chest);
    card->setIcon(nullptr);
    EXPECT_EQ(tile.get<ImageBox>("icon").texture(), chest) << "a missing picture keeps the one there is";

    card->setTitleChest("Arena 3");
    EXPECT_TRUE(tile["titleChest"].visible());
    card->setTitleChest(std::nullopt);
    EXPECT_FALSE(tile["titleChest"].visible());
}

TEST_F(ShopPage, TheDailyCountdownWaitsWhileAnotherPageIsShown) {
    const auto countdown = [&] { return section("news").text("header/newCardContainer/time").text(); };
    player.receive(R"({"shopCards": {"remainingTime": 600, "cards": []}})");
    player.play(0.1);
    const std::string before = countdown();
    player.tap("tabBar/battle");
    // More than a minute, so the text read on coming back must differ from the one read before
    // leaving.
    player.play(70);
    EXPECT_EQ(countdown(), before);
    player.tap("tabBar/shop");
    player.play(1.2);
    // The page shows the manager's time again, and does not go on from the text it stopped at.
    EXPECT_EQ(countdown(), shop.formatedRemainingTime());
    EXPECT_NE(countdown(), before);
}

TEST_F(ShopPage, EachTileOpensItsWindowOrPaysWithItsSound) {
    // Counts the log lines that end in this sound. The bracket before the name and the end of the
    // line after it keep longer names out, such as one ending in chest10 when chest1 is meant.
    const auto soundsOf = [](const std::string& sound) {
        return std::count_if(logLines().begin(), logLines().end(),
                             [&](const std::string& line) { return line.ends_with("] " + sound); });
    };
    // A card with no copy left shows no price, and still opens its window.
    player.receive(R"({"shopCards": {"remainingTime": 600, "cards": [{"id": 7, "count": 0}]}})");
    player.play(0.1);
    EXPECT_FALSE(tile("news", 0)["priceContainer"].visible());
    openTile("news", 0, WindowId::SHOP_CARD);
    player.get<WindowsManager>().close(WindowId::SHOP_CARD);
    // Gives the closed window time to leave before the page is used again.
    player.play(0.6);

    scrollTo(ShopTabId::GEMS);
    // The log keeps earlier lines, so the purchase is proved by one more note than before, not by
    // finding one.
    const auto notes = std::count_if(logLines().begin(), logLines().end(),
                                     [](const std::string& line) { return line.ends_with(", productId:2"); });
    player.tap(tile("gems", 1).root());
    payFor(480);
    EXPECT_EQ(std::count_if(logLines().begin(), logLines().end(),
                            [](const std::string& line) { return line.ends_with(", productId:2"); }),
              notes + 1);

    scrollTo(ShopTabId::CHESTS);
    // The sound's name ends in the id of the chest, taken from the shop's list and not from the
    // tile's index.
    const std::string sound = "sound_select_chest" + std::to_string(shop.chests().at(0));
    const auto chestSounds = soundsOf(sound);
    openTile("chests", 0, WindowId::SHOP_CHEST);
    EXPECT_EQ(soundsOf(sound), chestSounds + 1);
    EXPECT_EQ(tile("chests", 0).text("titleChest").text().substr(0, 5), "Arena");
    // A chest tile names its arena in a title of its own, and the common title is hidden.
    EXPECT_FALSE(tile("chests", 0)["title"].visible());
    player.get<WindowsManager>().close(WindowId::SHOP_CHEST);
    player.play(0.6);

    scrollTo(ShopTabId::GOLD);
    const auto goldSounds = soundsOf("sound_select_gold");
    openTile("golds", 0, WindowId::SHOP_CARD);
    const auto shown = player.get<WindowsManager>().getWindow(WindowId::SHOP_CARD)->data<ShopCardData>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->id, shop.golds().at(0));
    // Compares addresses: the window must have been given the very GOLD object, not just something
    // like it.
    EXPECT_EQ(&shown->itemType, &ShopItemType::GOLD);
    EXPECT_EQ(soundsOf("sound_select_gold"), goldSounds + 1);
}

}
}
