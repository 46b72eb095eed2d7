/*
 * Checks the card information window from the wording of single properties up to the whole path of
 * an upgrade. The first test calls the validators directly; the others run a client through the
 * CardInfo fixture, which picks an upgradable card of the deck and notes its level and price. From
 * there an upgrade goes through the information window, then the window that sells missing gold if
 * the purse is short, and ends on the opened card screen. The tests set the purse to steer which
 * of these steps appear, and read the recorded requests to see what was really asked of the
 * server.
 */
#include "game/deck/DeckJourney.h"
#include "game/managers/items/ItemValidatorManager.h"
#include "game/managers/localization/ILocalizeProvider.h"
#include "game/modules/assets/IAssetProvider.h"
#include "game/net/payloads/ItemPayloads.h"
#include "game/records/ShopRecords.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/main/ui/shop/ShopIds.h"
#include "game/view/windows/info/InfoCard.h"
#include "game/view/windows/info/InfoData.h"
#include "game/view/windows/info/PropertyValidator.h"

namespace tests {
namespace {

using stage::display::TextureBox;

TEST(PropertyValidators, WordEachPropertyOfALevel) {
    struct Keys : ILocalizeProvider {
        // The brackets show which parts of a text went through localization: "1.0<s>" has a
        // localized unit, while "1.2" has none.
        std::string localize(std::string_view key) const override { return "<" + std::string(key) + ">"; }
    };
    struct NoTextures : ITextureProvider {
        Ref<Texture> getTexture(std::string_view) const override { return nullptr; }
        std::vector<Ref<Texture>> getTextures(std::string_view) const override { return {}; }
    };
    const Ref<Keys> texts = make<Keys>();
    const Ref<NoTextures> textures = make<NoTextures>();
    const PropertyValidators validators = makePropertyValidators(*textures, *texts);
    CardRecord card;
    // Levels 0 to 2 are stored at their own index, so level 1 has a neighbour to gain towards and
    // level 2 is the last.
    for (int level = 0; level <= 2; ++level) {
        const auto values = make<CardLevelRecord>();
        values->hp = 100 * level, values->damage = 50 * level, values->deathDamage = 7 * level;
        values->damageKingTower = 9 * level, values->spawnUnitLevel = 4;
        card.levels.push_back(values);
    }
    card.attackSpeed = 1200, card.movementSpeed = 80, card.attackRange = 550, card.deployTime = 1000;
    card.spawnSpeed = 4900, card.lifeTime = 30000, card.deployCount = 3, card.elixirProduction = 9800;
    card.target = TargetType::BUILDINGS;

    // The second value is the gain to the next level: 100 hp at level 1 and 200 at level 2 give
    // {"100", 100}. Durations are divided by 1000 and speed and range by 100, so 1200 reads "1.2"
    // and 550 reads "5.5", but card_produce keeps its raw 9800.
    const std::pair<const char*, PropertyText> rows[] = {
        {"card_hp", {"100", 100}},        {"card_damage", {"50", 50}},
        {"card_area_damage", {"50", 50}}, {"card_death_damage", {"7", 7}},
        {"card_cron_damage", {"9", 9}},   {"card_pers_lvl", {"4"}},
        {"card_dps", {"41", 41}},         {"card_attack_speed", {"1.2"}},
        {"card_speed", {"0.8"}},          {"card_range", {"5.5"}},
        {"card_radius", {"5.5"}},         {"card_deploy", {"1.0<s>"}},
        {"card_spawn", {"4.9<s>"}},       {"card_life_time", {"30.0<s>"}},
        {"card_count", {"x3"}},           {"card_target", {"<targets_building>"}},
        {"card_produce", {"9800"}},       {"card_mirror_1", {"6"}},
        {"card_mirror_2", {"4"}},         {"card_mirror_3", {"1"}},
        {"card_mirror_4", {"1"}}};
    const auto word = [&](const char* key, int level) {
        // The key must be in the map, because the result of find() is used without a check.
        return validators.find(key)->second->text(Card(1, level), card);
    };
    // Together with the loop below, equal sizes mean that a validator added without a row here
    // makes the test fail.
    EXPECT_EQ(validators.size(), std::size(rows));
    for (const auto& [key, expected] : rows)
        EXPECT_EQ(word(key, 1), expected) << key << " is " << word(key, 1).value;

    // A level beyond the list takes the values of the last one, 200 hp, and shows no gain.
    EXPECT_EQ(word("card_hp", 9), PropertyText{"200"}) << "past the last level";
    card.levels[2]->damage = 54;
    // The gain is the damage difference divided by the attack time and then cut: 4 / 1.2 gives 3.
    // Subtracting the two shown values would give 45 - 41 = 4 instead.
    EXPECT_EQ(word("card_dps", 1), (PropertyText{"41", 3})) << "4 more damage every 1.2 seconds";
    // An attack time of zero must not be divided by; both properties then read a plain "0",
    // without decimals.
    card.attackSpeed = 0;
    EXPECT_EQ(word("card_dps", 1), PropertyText{"0"});
    EXPECT_EQ(word("card_attack_speed", 1), PropertyText{"0"});
}

// Fixture for the upgrade of one deck card. Its constants are taken before the test body runs, so
// they keep describing the card as it was before the upgrade.
class CardInfo : public DeckJourney {
protected:
    CardInfo() : DeckJourney("card") {}

    // Only opens the information window. Nothing is paid or requested until "info/upgrade" is
    // tapped there.
    void askToUpgrade() {
        choose(deckTile(slot), "buttonUpgrade");
        player.waitForWindow(WindowId::INFO);
    }

    /// Short of 60 gold, with a gem too few to buy them: the second tap reopens the window to lead to the shop.
    void reachTheShopMode() {
        purse.debugSetValue(ItemType::GOLD, price - 60);
        // The missing 60 gold costs 2 gems, so a single gem is one too few.
        purse.debugSetValue(ItemType::GEM, 1);
        askToUpgrade();
        player.tap("info/upgrade");
        player.waitForWindow(WindowId::BUY_ITEM);
        EXPECT_EQ(cast<TextLabel>(player.element("buyItem/buyButton/title")).color(), Elements::UNAFFORDABLE_COLOR);
        player.tap("buyItem/buyButton");
        // The first tap changes the button's text instead of buying, and the tests may go on only
        // after the change is visible.
        waitForText(player, "buyItem/buyButton", "Shop");
    }

    // Waits for the screen first, since the request and the new level are to be checked after the
    // upgrade has gone through. The constant level still holds the old value, hence the + 1.
    void expectUpgraded() {
        player.waitForScreen(ScreenId::OPEN_CARD);
        EXPECT_EQ(lastRequest("upgradeCard"), formatString("{\"cardId\":{0}}", id));
        EXPECT_EQ(cards.getCard(id)->level, level + 1);
    }

    // The order of declaration matters: id and price need slot, and level needs id. The base class
    // has to be fully built before, because its decks and tiles are read here.
    const int slot = decks.getIndexInCurrenDeckCardToUpgrade(), id = deckTile(slot).id();
    const int level = cards.getCard(id)->level, price = deckTile(slot).requirementGolds();
};

TEST_F(CardInfo, AnUpgradeIsPaidAndThenCelebrated) {
    // Read before anything is tapped, as the payment changes the purse.
    const int gold = purse.golds();
    const Ref<CardRecord> record = player.get<CardRecordMap>().getById(id);
    const int hp = record->getLevel(level).hp, gain = record->getLevel(level + 1).hp - hp;
    askToUpgrade();
    EXPECT_THAT(player.text("info/layout"), HasSubstr(formatString("Hit points | {0} |  +{1}", hp, gain)));
    EXPECT_EQ(player.text("info/price"), std::to_string(price));
    EXPECT_TRUE(player.find("info/experience"));
    // The card already lies in the deck, so the window offers the upgrade but no button to use it.
    EXPECT_FALSE(player.find("info/use"));
    look(player, "info");

    player.tap("info/upgrade");
    expectUpgraded();
    EXPECT_EQ(purse.golds(), gold - price);
    look(player, "upgraded");
    // The opened card screen repeats the old value and the gain rather than the new total. Its
    // text has one space before the plus sign where the window has two.
    EXPECT_THAT(player.text("openCard/container"), HasSubstr(formatString("Hit points | {0} | +{1}", hp, gain)));

    player.tap("openCard/icon");
    player.waitForScreen(ScreenId::MAIN);
    EXPECT_THAT(player.text("deck/head/layout"), HasSubstr("Level: " + std::to_string(level + 1)));
}

TEST_F(CardInfo, TheCardsLevelIsWrittenInTheLanguageChosen) {
    // A card at level 0 is expected to read as level 1.
    const std::string own = ": " + std::to_string(std::max(1, level));
    const std::tuple<const char*, const char*, const char*> LANGUAGES[] = {{"ru", "Уровень", "Level"},
                                                                           {"en", "Level", "Уровень"}};
    const auto expectLevelIn = [&](const char* path) {
        // The language changes while the text is on screen, and nothing is reopened, so the shown
        // text itself has to follow. English comes last and therefore stays set for the steps
        // after each call.
        for (const auto& [language, word, other] : LANGUAGES) {
            player.get<LocalizationManager>().setLanguage(language);
            EXPECT_THAT(player.text(path), HasSubstr(word + own)) << path << " in " << language;
            // Catches a text that gained the new word without losing the old one.
            EXPECT_THAT(player.text(path), Not(HasSubstr(other))) << path << " in " << language;
        }
    };
    expectLevelIn("deck/head/layout");
    askToUpgrade();
    expectLevelIn("info/card/level");
}

TEST_F(CardInfo, MissingGoldIsBoughtOnTheWayToTheUpgrade) {
    purse.debugSetValue(ItemType::GOLD, price - 60);
    askToUpgrade();
    EXPECT_EQ(cast<TextLabel>(player.element("info/price/value")).color(), Elements::UNAFFORDABLE_COLOR);
    player.tap("info/upgrade");
    player.waitForWindow(WindowId::BUY_ITEM);
    // The gem prices in these tests fit 25 gold to a gem, rounded down: 60 missing gold costs 2,
    // 24 costs 0 and 100 costs 4.
    EXPECT_EQ(player.text("buyItem/buyButton"), "2");
    // The upgrade must not be requested while the gold is still missing.
    EXPECT_THAT(requests("upgradeCard"), IsEmpty());
    look(player, "gold");

    // One tap buys the gold and carries on to the upgrade, with no need to return to the first
    // window. The request names exactly the 60 missing, not a pack of some fixed size.
    player.tap("buyItem/buyButton");
    expectUpgraded();
    EXPECT_THAT(lastRequest("buyGold"), HasSubstr(":60}"));
}

TEST_F(CardInfo, GoldMissingByLessThanAGemsWorthIsBoughtForNothing) {
    // 24 is the largest shortage that still rounds down to no gems at all.
    purse.debugSetValue(ItemType::GOLD, price - 24);
    const int gems = purse.gems();
    askToUpgrade();
    player.tap("info/upgrade");
    player.waitForWindow(WindowId::BUY_ITEM);
    EXPECT_EQ(player.text("buyItem/buyButton"), "0");
    // The button is drawn grey although the tap below works, so its look must not be taken as a
    // sign that it is disabled.
    EXPECT_FALSE(player.element("buyItem/buyButton").saturated());
    look(player, "gold-for-nothing");

    player.tap("buyItem/buyButton");
    expectUpgraded();
    EXPECT_THAT(lastRequest("buyGold"), HasSubstr(":24}"));
    EXPECT_EQ(purse.gems(), gems);
}

TEST_F(CardInfo, WithoutGemsEitherTheSecondTapLeadsToTheShop) {
    reachTheShopMode();
    look(player, "gems");

    // Two gems would now pay for the gold, but this window was opened without being bound to the
    // gems, so its button keeps the old text.
    purse.debugSetValue(ItemType::GEM, 2);
    player.step();
    EXPECT_EQ(player.text("buyItem/buyButton"), "Shop") << "it is drawn again only when its data says so";
    // Back to one gem before the tap: with two, the same button would buy the gold instead of
    // leading to the shop.
    purse.debugSetValue(ItemType::GEM, 1);

    player.tap("buyItem/buyButton");
    player.play(2);
    EXPECT_FALSE(player.isOpen(WindowId::BUY_ITEM));
    EXPECT_TRUE(player.find("shop/gems"));
    // The deck page gives way to the shop, and the two checks after it make sure that nothing was
    // bought on the way.
    EXPECT_FALSE(page().isActive());
    EXPECT_THAT(requests("buyGold"), IsEmpty());
    EXPECT_THAT(requests("upgradeCard"), IsEmpty());
}

TEST_F(CardInfo, AWindowBoundToTheGemsIsDrawnAgainWheneverTheyChange) {
    purse.debugSetValue(ItemType::GOLD, 0);
    purse.debugSetValue(ItemType::GEM, 1);
    int runs = 0;
    // Passing the purse and its change event is what binds the window to the gems. The action at
    // the end is for when the gold is there, so it must not run on a mere change of gems or on
    // closing.
    player.get<ItemValidatorManager>().bindValidation(ItemType::GOLD, 100, purse, ItemManagerEvent::CHANGE,
                                                      {this, [&runs] { ++runs; }});
    player.waitForWindow(WindowId::BUY_ITEM);
    // Looks the label up anew on each call, so that it reads the element on screen after a redraw.
    const auto shown = [&] {
        const auto& title = cast<TextLabel>(player.element("buyItem/buyButton/title"));
        return title.text() + (title.color() == Elements::AFFORDABLE_COLOR ? " white" : " red");
    };
    // Taken while the window is open, and held by reference so that the data outlives it. A
    // refresh that came after closing would still be counted.
    const Ref<WindowData> data = player.get<WindowsManager>().getCurrentData(WindowType::WINDOWS);
    int refreshes = 0;
    data->addEventListener(Event::CHANGE, {this, [&refreshes] { ++refreshes; }});
    EXPECT_EQ(shown(), "4 red");
    // The price is 4 gems, so exactly 4 is enough and 3 is not. These two changes are the two
    // refreshes counted at the end; the one to 9 comes after closing.
    purse.debugSetValue(ItemType::GEM, 4);
    EXPECT_EQ(shown(), "4 white");
    purse.debugSetValue(ItemType::GEM, 3);
    EXPECT_EQ(shown(), "4 red");
    EXPECT_EQ(runs, 0);
    player.tap("buyItem/closeButton");
    EXPECT_FALSE(player.isOpen(WindowId::BUY_ITEM));
    purse.debugSetValue(ItemType::GEM, 9);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(refreshes, 2) << "nothing refreshes the data of a closed window";
}

TEST_F(CardInfo, GemsThatCameInBuyTheGoldThoughTheButtonStillLeadsToTheShop) {
    reachTheShopMode();

    // The button still says "Shop", but the tap looks at the purse as it is now, finds the 2 gems
    // the gold costs and goes on to the upgrade.
    purse.debugSetValue(ItemType::GEM, 2);
    player.play(2.1);
    player.tap("buyItem/buyButton");
    expectUpgraded();
    EXPECT_THAT(lastRequest("buyGold"), HasSubstr(":60}"));
}

TEST_F(CardInfo, TooFewCopiesShowNoGainsAndUpgradeNothing) {
    // One copy is too few for the next level. The window is therefore opened through the
    // information button of the tile.
    cards.updateItemCount(id, 1);
    choose(deckTile(slot), "buttonInfo");
    player.waitForWindow(WindowId::INFO);
    EXPECT_FALSE(player.find("info/addValue"));
    EXPECT_FALSE(player.find("info/experience"));
    EXPECT_FALSE(player.element("info/upgrade").saturated());

    // The greyed button still takes taps: it explains the refusal, keeps the window open and sends
    // nothing.
    player.tap("info/upgrade");
    EXPECT_TRUE(player.findText("Not enough cards"));
    EXPECT_TRUE(player.isOpen(WindowId::INFO));
    EXPECT_EQ(lastRequest("upgradeCard"), "none");
}

TEST_F(CardInfo, RowsFollowTheirPositionsAndStopAtTen) {
    // A reference into the shared record, so the windows opened below show whatever the test puts
    // in this list.
    RecordList<CardIcon>& icons = player.get<CardRecordMap>().getById(id)->icons;
    icons = {};
    const auto add = [&](int position, const char* name, const char* texture) {
        const auto icon = make<CardIcon>();
        icon->position = position, icon->name = name, icon->icon = texture;
        icons.push_back(icon);
    };
    // Added out of order on purpose. By position, 1 is skipped for its unknown property, 2 becomes
    // row 0, and 3 to 11 fill rows 1 to 9. That makes ten, so the range at 99 no longer fits.
    add(99, "card_range", "iconRange");
    for (int position = 3; position < 12; ++position)
        add(position, "card_count", "iconSpawnCount");
    add(2, "card_speed", "no_such_picture");
    add(1, "no_such_property", "iconHp");

    open(player, WindowId::INFO, make<InfoData>(id, level, true));
    EXPECT_THAT(player.text("info/property0"), testing::StartsWith("Speed"));
    EXPECT_TRUE(player.find("info/property0/icon")) << "a picture that is not found leaves the former one";
    EXPECT_THAT(player.text("info/property9"), testing::StartsWith("Count"));
    look(player, "tallest");

    player.pressBack();
    // Keeps the first two icons as they were added, the range and one count. Both have known
    // properties, so two rows remain, which also shows that the window did not reorder the
    // record's own list.
    icons.resize(2);
    open(player, WindowId::INFO, make<InfoData>(id, level, true));
    EXPECT_TRUE(player.find("info/property0") && player.find("info/property1"));
    for (int slot = 2; slot < 10; ++slot)
        EXPECT_FALSE(player.find("info/property" + std::to_string(slot))) << slot;
}

TEST_F(CardInfo, OnlyAnOpenedCardOffersItsActionsAndItsLastLevelNoUpgrade) {
    const Ref<CardRecord> record = player.get<CardRecordMap>().getById(id);
    const auto reopen = [&](int cardId, int shownLevel) {
        player.get<WindowsManager>().closeAll();
        open(player, WindowId::INFO, make<InfoData>(cardId, shownLevel, true));
    };
    // Must look the label up each time, because reopen() replaces the window.
    const auto priceColor = [&] { return cast<TextLabel>(player.element("info/price/value")).color(); };

    purse.debugSetValue(ItemType::GOLD, 0);
    reopen(id, level);
    EXPECT_EQ(priceColor(), Elements::UNAFFORDABLE_COLOR);
    // Upgrade prices are stored under the card's type and the level to be reached, hence the + 1.
    // With an empty purse, a price of 0 is just covered.
    player.get<CardUpgradeRecordMap>().getBy(record->cardType, level + 1)->gold = 0;
    reopen(id, level);
    EXPECT_EQ(player.text("info/price"), "0");
    EXPECT_EQ(priceColor(), Elements::AFFORDABLE_COLOR) << "a free upgrade can be paid";

    // At the last level there is nothing left to gain, so the price falls to 0. The refusal uses
    // the same message as too few copies.
    cards.getCard(id)->level = record->getMaxLevel();
    reopen(id, record->getMaxLevel());
    EXPECT_FALSE(player.element("info/upgrade").saturated());
    EXPECT_EQ(player.text("info/price"), "0");
    EXPECT_FALSE(player.find("info/addValue"));
    EXPECT_FALSE(player.find("info/experience"));
    player.tap("info/upgrade");
    EXPECT_TRUE(player.findText("Not enough cards"));
    EXPECT_TRUE(player.isOpen(WindowId::INFO));
    EXPECT_EQ(lastRequest("upgradeCard"), "none");

    // Both cards are opened with the same flag as the ones above, so the missing buttons come from
    // the state of the card and not from how the window was called.
    const Ref<Card> unfound = cards.closed().front();
    const Ref<CardRecord> hidden = player.get<CardRecordMap>().getById(collectionTile(0).id());
    hidden->hide = true;
    for (const auto& [cardId, why] : {std::pair{unfound->id, "not found yet"}, {hidden->id, "hidden"}}) {
        reopen(cardId, cards.getCard(cardId)->level);
        EXPECT_FALSE(player.find("info/upgrade")) << why;
        EXPECT_FALSE(player.find("info/use")) << why;
    }
}

TEST_F(CardInfo, ThePictureShowsEachKindOfItemAndKeepsItWhereTheBuildLacksOne) {
    ViewKit& kit = *player.get<ViewContext>().getObject<ViewKit>();
    const Elements tile = kit.build(LayoutEmbeds::CARD);
    const Ref<InfoCard> picture = kit.create<InfoCard>(tile);
    const auto picturesOf = [](const auto& map) {
        EXPECT_FALSE(map.collection().empty());
        return std::pair(map.collection().front()->id, map.collection().front()->icon);
    };
    // The kinds are held by reference because they are told apart by address further down; copies
    // would never equal ShopItemType::CARD there. Gold comes last, since the check after the loop
    // relies on its picture being the former one.
    const std::tuple<const ShopItemType&, std::pair<int, std::string>, const char*> KINDS[] = {
        {ShopItemType::CARD, picturesOf(player.get<CardRecordMap>()), "content/icon"},
        {ShopItemType::CHEST, picturesOf(player.get<ChestRecordMap>()), "content/icon"},
        {ShopItemType::GEMS, picturesOf(player.get<GemRecordMap>()), "content/icon"},
        {ShopItemType::GOLD, picturesOf(player.get<GoldRecordMap>()), "content/iconGold"}};
    for (const auto& [kind, item, shown] : KINDS) {
        picture->update(item.first, kind, false);
        // Gold has a picture box of its own, while the other three kinds share one.
        EXPECT_EQ(tile.get<TextureBox>(shown).texture(), kit.texture(item.second)) << kind.toString();
        EXPECT_TRUE(tile[shown].visible()) << kind.toString();
        EXPECT_EQ(tile["content/cost"].visible(), &kind == &ShopItemType::CARD) << kind.toString();
    }

    const Ref<Texture> gold = tile.get<TextureBox>("content/iconGold").texture();
    // No pack has the id -1. Although gems normally use the other box, the gold picture has to
    // stay visible and unchanged.
    picture->update(-1, ShopItemType::GEMS, false);
    EXPECT_TRUE(tile["content/iconGold"].visible()) << "a pack without a picture shows the former one";
    EXPECT_EQ(tile.get<TextureBox>("content/iconGold").texture(), gold);
}

TEST_F(CardInfo, EveryCardFitsTheWindowInBothLanguages) {
    WindowsManager& windows = player.get<WindowsManager>();
    for (const char* language : {"ru", "en"}) {
        player.get<LocalizationManager>().setLanguage(language);
        // Cards not found yet are included, so their names and texts have to fit as well.
        for (const RecordList<Card>& list : {cards.opened(), cards.closed()})
            for (const Ref<Card>& card : list) {
                windows.open(WindowId::INFO, make<InfoData>(card->id, card->level, true));
                // Gives the window a moment to be laid out before its text and problems are read.
                player.play(0.05);
                const std::string name = player.get<CardRecordMap>().getById(card->id)->name;
                // Makes sure that the window shows this very card in the language set, so that the
                // search for problems is not run on a leftover window.
                EXPECT_THAT(player.text("info"), HasSubstr(player.get<LocalizationManager>().localize(name)));
                EXPECT_THAT(player.problemsOnScreen(), IsEmpty()) << card->id << " in " << language;
                player.pressBack();
            }
    }
}

TEST_F(CardInfo, AProfilesCardIsOnlyDescribedAndLeadsBack) {
    open(player, WindowId::PLAYER_PROFILE);
    // The cards of the profile appear some time after its window does, so the tap has to wait for
    // the first one.
    player.waitFor("the profile", [&] { return player.find("cardsContainer/card0"); });
    player.tap("cardsContainer/card0");
    player.waitForWindow(WindowId::INFO);
    EXPECT_FALSE(player.find("info/upgrade"));
    EXPECT_FALSE(player.find("info/use"));
    EXPECT_FALSE(player.find("info/addValue"));
    // Even the level is left out here, unlike in the window opened from the player's own deck.
    EXPECT_FALSE(player.find("info/card/level"));
    look(player, "foreign");

    // Closing has to bring back the profile the card was opened from, not the screen below it.
    player.tap("info/close");
    player.waitForWindow(WindowId::PLAYER_PROFILE);
}

}
}
