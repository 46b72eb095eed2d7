#include "game/Sounds.h"
#include "game/home/HomeJourney.h"
#include "game/managers/items/ItemManager.h"
#include "game/view/kit/Elements.h"
#include "stage/text/TextLabel.h"

namespace tests {
namespace {

class HomeChests : public HomeJourney {
protected:
    void openSlot(Player::Path slot) {
        player.tap(slot);
        player.waitForWindow(WindowId::CHEST_BOX);
    }

    /// Taps through the new cards and the contents of the chest that was just opened.
    void leaveRewards() {
        const ScreenManager& screens = player.get<ScreenManager>();
        player.waitFor("the rewards", [&] { return !screens.anyScreen(ScreenId::MAIN); });
        while (screens.anyScreen(ScreenId::OPEN_CARD))
            player.tap("openCard/card");
        player.tap("chest/closeButton");
        player.waitForScreen(ScreenId::MAIN);
    }

    uint32_t priceColor() { return cast<TextLabel>(player.element("buyButton/title")).color(); }
    int gems() const { return player.get<ItemManager>().gems(); }
};

TEST_F(HomeChests, AChestIsUnlockedWaitedForAndCollected) {
    giveChests({BRASS, TIN, CORAL}, 1);
    heard(Sounds::SOUND_SELECT_ITEM);
    player.tap("slot3");
    EXPECT_TRUE(heard(Sounds::SOUND_SELECT_ITEM));
    EXPECT_FALSE(player.isOpen(WindowId::CHEST_BOX));

    openSlot("slot1");
    EXPECT_THAT(player.text("chestBox"), HasSubstr("Tin Chest | Arena 1 | Gold"));
    EXPECT_FALSE(player.find("buyButton") || player.find("minimum") || player.find("chestBox/epic"));
    look(player, "plain-chest");
    player.tap("unlockButton");
    EXPECT_EQ(lastRequest("startOpen"), R"({"position":1})");
    EXPECT_FALSE(player.isOpen(WindowId::CHEST_BOX));
    EXPECT_EQ(player.text("slot1"), "14m 59s | Tin Chest | 3");
    skip(500);
    EXPECT_EQ(player.text("slot1"), "06m 39s | Tin Chest | 1");
    skip(400);
    EXPECT_EQ(player.text("slot1"), "Open!");

    openSlot("slot2");
    EXPECT_TRUE(player.find("minimum") && player.find("chestBox/rare"));
    look(player, "locked-chest");
    player.tap("unlockButton");
    edit([](server::Account& account) { account.crowns = 7; });
    look(player, "battle");

    player.tap("slot1");
    EXPECT_EQ(lastRequest("openChest"), R"({"position":1})");
    leaveRewards();
    EXPECT_EQ(player.text("slot1"), "Chest slot");
}

TEST_F(HomeChests, TheWindowFollowsTheSlotsTheGemsAndTheClock) {
    giveChests({TIN, BRASS, CORAL});
    openSlot("slot0");
    player.tap("unlockButton");

    // While another is unlocking, the price is that of the whole wait.
    openSlot("slot1");
    EXPECT_EQ(player.text("buyButton"), "19");
    EXPECT_TRUE(player.find("unlockAnotherTitle"));
    look(player, "waiting-chest");
    edit([](server::Account& account) { account.gems = 18; });
    EXPECT_EQ(priceColor(), Elements::UNAFFORDABLE_COLOR);
    edit([](server::Account& account) { account.gems = 19; });
    EXPECT_EQ(priceColor(), Elements::AFFORDABLE_COLOR);

    skip(900);
    EXPECT_FALSE(player.find("buyButton"));
    player.tap("unlockButton");
    EXPECT_EQ(lastRequest("startOpen"), R"({"position":1})");

    openSlot("slot1");
    look(player, "unlocking-chest");
    skip(7000);
    EXPECT_THAT(player.text("unlockTime"), testing::StartsWith("03m"));
    EXPECT_EQ(player.text("buyButton"), "1");
    skip(200);
    EXPECT_FALSE(player.find("buyButton"));
    player.tap("collectButton");
    EXPECT_EQ(lastRequest("openChest"), R"({"position":1})");
    EXPECT_EQ(gems(), 19);
    leaveRewards();

    openSlot("slot2");
    edit([](server::Account& account) { account.chests = {}; });
    EXPECT_FALSE(player.isOpen(WindowId::CHEST_BOX));
}

TEST_F(HomeChests, GemsOpenAChestAtOnceOrAreAskedFor) {
    giveChests({TIN, CORAL});
    edit([](server::Account& account) { account.gems = 10; });
    openSlot("slot0");
    player.tap("unlockButton");
    openSlot("slot1");
    player.tap("buyButton");
    player.waitForWindow(WindowId::BUY_ITEM);
    EXPECT_EQ(lastRequest("openChest"), "none");
    player.pressBack();

    openSlot("slot0");
    player.tap("buyButton");
    EXPECT_EQ(lastRequest("openChest"), R"({"position":0})");
    EXPECT_EQ(gems(), 7);
}

TEST_F(HomeChests, TheFreeChestGivesItsTwoChargesAndThenCountsDown) {
    const DisplayObject& hopping = player.element("freeChests/chest2");
    player.waitFor("a hop", [&] { return hopping.y() < -50; });
    player.tap("freeChests");
    leaveRewards();
    EXPECT_FALSE(player.element("freeChests/chest1").saturated());
    EXPECT_TRUE(hopping.saturated());
    player.tap("freeChests");
    leaveRewards();
    EXPECT_THAT(player.text("freeChests"), HasSubstr("Next in | 03h 59m"));
    EXPECT_EQ(hopping.y(), -18);

    player.tap("freeChests");
    waitForText(player, "", "The tide brings a free crate");
    EXPECT_EQ(requests("openFreeChest").size(), 2u);
    skip(4 * 3600);
    EXPECT_EQ(player.text("freeChests"), "Free crate | Open!");
}

TEST_F(HomeChests, TheCrownChestTakesTenCrownsAndACharge) {
    edit([](server::Account& account) { account.crowns = 7; });
    EXPECT_EQ(player.text("crownChest"), "Captain's Chest | Win crowns to open | 7/10");
    player.tap("crownChest");
    waitForText(player, "", "Win 10 crowns in battle");

    for (int charge = 0; charge < 2; ++charge) {
        edit([](server::Account& account) { account.crowns = 10; });
        EXPECT_EQ(player.text("crownChest"), "Captain's Chest | Open");
        player.tap("crownChest");
        leaveRewards();
    }
    EXPECT_THAT(player.text("crownChest"), HasSubstr("Next in | 23h 59m"));
    edit([&](server::Account& account) { account.freeChestsFullAt = account.crownChestsFullAt; });
    look(player, "countdowns");

    edit([](server::Account& account) { account.crowns = 10; });
    player.tap("crownChest");
    waitForText(player, "", "A new Captain's Chest comes");
    EXPECT_EQ(requests("openFreeVantorChest").size(), 2u);
    look(player, "crown-chest");
}

}
}
