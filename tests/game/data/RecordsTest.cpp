/*
 * Checks the tables the game looks its data up in: fixed codes, records that arrive in server
 * packets, and CSV tables shipped with the client. The main question is what a lookup gives when
 * its key is absent, since that differs from table to table: a nearest record, a shared default
 * row, a zero or nothing. Record tests start from the fixture's set of tables and often send
 * another packet, which replaces some lists, leaves others alone and keeps certain old records
 * findable. CSV maps are filled by parse, here from short texts and for the shipped tables at
 * start.
 */
#include "common/system/ClassType.h"
#include "embeds/EmbeddedFile.h"
#include "game/csv/CSVExtension.h"
#include "game/csv/CSVMaps.h"
#include "game/data/GameData.h"
#include "game/managers/cards/CardPropertiesManager.h"
#include "game/managers/localization/LocalizationManager.h"
#include "game/managers/user/UserManager.h"
#include "game/modules/social/SocialManager.h"
#include "game/net/payloads/DataPayloads.h"
#include "game/records/LocalizationRecord.h"

using namespace game;

namespace {

using Records = tests::GameData;

TEST(Codes, ACodeOutsideItsTableHasNoKeyAndNoPrice) {
    for (const int code : {-1, 5}) {
        // The four keys are joined, so the check holds only if each of them is empty. Item types
        // differ: they answer an unknown code with the number itself as text.
        EXPECT_EQ(CardType::getLocalizationKey(code) + ActorType::getLocalizationKey(code) +
                      TargetType::getLocalizationKey(code) + ClanStatusType::getLocalizationKey(code),
                  "");
        EXPECT_EQ(ItemType::getTextureName(code), std::nullopt);
        EXPECT_EQ(CardType::getStartDailyPrice(code), 0);
        EXPECT_EQ(ItemType::getLocalizationKey(code), std::to_string(code));
    }
    EXPECT_EQ(ClanStatusType::getLocalizationKey(ClanStatusType::LEADER), "clan_leader");
    EXPECT_EQ(TargetType::getLocalizationKey(TargetType::NONE), TargetType::getLocalizationKey(TargetType::GROUND_AIR));
    // A level outside the colour table gets the same colour as level 0 instead of failing.
    EXPECT_EQ(ArenaLevel::getColor(0), ArenaLevel::getColor(9));
}

TEST(Codes, GemsAndGoldHaveTheirTextKeysAndIcons) {
    for (const auto& [item, key, texture] :
         {std::tuple{ItemType::GEM, "gems", "crystal_icon"}, {ItemType::GOLD, "gols", "coin_icon"}}) {
        EXPECT_EQ(ItemType::getLocalizationKey(item), key);
        EXPECT_EQ(ItemType::getTextureName(item), texture);
    }
}

// Common cards gain 5 levels and the next rarity 3, while rarity 3 loses 3 but never falls below
// 1: 10 becomes 7, and 2 becomes 1. An unknown rarity, here 7, leaves the level as it is.
TEST(Codes, AMirrorPlaysACardAtALevelThatFitsItsRarity) {
    for (const auto& [rarity, level, expected] :
         {std::array{0, 1, 6}, {1, 1, 4}, {2, 4, 4}, {3, 2, 1}, {3, 10, 7}, {7, 4, 4}})
        EXPECT_EQ(CardType::getMirrorCardLevel(rarity, level), expected) << rarity << " " << level;
}

TEST_F(Records, ACardAnswersForTheNearestLevelThatItHas) {
    const Ref<CardRecord> card = get<CardRecordMap>().getById(1);
    // Below the table the answer is a blank level with zeros; above it, as with 4, it is the last
    // level. A caller therefore gets a level either way and has to ask availableToUpgrade whether
    // a next one exists.
    EXPECT_EQ(card->getLevel(-1).hp, 0);
    EXPECT_EQ(card->getLevel(2).hp, 110);
    EXPECT_EQ(card->getLevel(4).hp, 120);
    EXPECT_TRUE(card->availableToUpgrade(2));
    EXPECT_FALSE(card->availableToUpgrade(3));
    EXPECT_THAT(card->deployTemplate, ElementsAre(Point{-50, 2.5}, Point{50, 0}));
    EXPECT_EQ(get<CardRecordMap>().getById(5)->getLevel(1).hp, 0) << "it has no levels";
}

TEST_F(Records, OnlyThePropertiesThatGrowAreListedForAnUpgrade) {
    const CardPropertiesManager& properties = get<CardPropertiesManager>();
    // A row holds the name, the value now, the growth to the next level and the icon: 100 hit
    // points at level 1 and 110 at level 2 give 100 and 10.
    EXPECT_THAT(properties.getCardNextChangeProperties(1, 1),
                ElementsAre(FieldsAre("card_dps", 80, 20, "iconDps"), FieldsAre("card_hp", 100, 10, "iconHp")));
    EXPECT_THAT(properties.getCardNextChangeProperties(1, 3), IsEmpty());
    EXPECT_THAT(properties.getCardNextChangeProperties(2, 1), IsEmpty()) << "it never attacks";
    EXPECT_THAT(properties.getCardNextChangeProperties(77, 1), IsEmpty());
}

TEST_F(Records, EachListedPropertyThatGrowsIsARowAsOftenAsItIsListed) {
    // Levels are found by their position in the list, so the empty first entry stands for level 0
    // and damage 10 belongs to level 1.
    receive("initialization", R"({"cards":[{"id":6,
        "levels":[{}, {"damage":10,"deathDamage":4,"spawnUnitLevel":2}, {"damage":12,"deathDamage":5,"spawnUnitLevel":2}],
        "icons":[{"name":"card_damage","icon":"a"}, {"name":"card_area_damage","icon":"b"}, {"name":"card_pers_lvl"},
                 {"name":"card_death_damage","icon":"c"}, {"name":"card_range"}, {"name":"card_damage","icon":"d"}]}]})");
    const CardPropertiesManager& properties = get<CardPropertiesManager>();
    // Damage grows from 10 to 12, and the area damage row reads that same field. The spawned
    // unit's level is 2 both times and the range is not given, so neither makes a row.
    EXPECT_THAT(properties.getCardNextChangeProperties(6, 1),
                ElementsAre(FieldsAre("card_damage", 10, 2, "a"), FieldsAre("card_area_damage", 10, 2, "b"),
                            FieldsAre("card_death_damage", 4, 1, "c"), FieldsAre("card_damage", 10, 2, "d")));
    EXPECT_THAT(properties.getCardNextChangeProperties(6, 7), IsEmpty()) << "beyond the last level";
    const CardRecord& card = *get<CardRecordMap>().getById(6);
    EXPECT_EQ(CardPropertyDiff::getDiffByProperty(card, 1, CardLevelProperty::deathDamage), 1);
    EXPECT_EQ(CardPropertyDiff::getDiffByProperty(card, 1, CardLevelProperty::experience), 0) << "no such field";
    // The row above is called card_death_damage, while the property calls itself card_damage: the
    // name shown comes from the card's list of icons.
    EXPECT_EQ(DeathDamageProperty().name(), "card_damage");
}

TEST_F(Records, LookupsFallBackOrMissAsEachTableSays) {
    const ArenaRecordMap& arenas = get<ArenaRecordMap>();
    // A rating below all arenas still gets level 0 here, so the result can be used without a check
    // for null.
    for (const auto& [rating, level] : {std::pair{-10, 0}, {299, 0}, {300, 1}, {999, 2}})
        EXPECT_EQ(arenas.getByRating(rating)->level, level) << rating;
    EXPECT_EQ(arenas.maxLevel(), 2);

    const CardUpgradeRecordMap& upgrades = get<CardUpgradeRecordMap>();
    EXPECT_EQ(upgrades.getExperience(CardType::COMMON, 13), 4);
    EXPECT_EQ(upgrades.getGold(CardType::COMMON, 1), 0);
    EXPECT_EQ(upgrades.getGold(CardType::RARE, 1), 0);
    EXPECT_EQ(upgrades.getGold(CardType::EPIC, 3), 0);

    // There is no falling back in this table: level 3 gives 0 and not the 70 of level 2.
    for (const auto& [level, total] : {std::pair{-1, 0}, {2, 70}, {3, 0}})
        EXPECT_EQ(get<ExperiencePerLevelRecordMap>().getByLevel(level), total);

    const GemRecordMap& gems = get<GemRecordMap>();
    // Product ids and record ids are separate keys: product 3 is record 7, and no product has the
    // number 7.
    EXPECT_EQ(gems.getByProductId(3)->id, 7);
    EXPECT_FALSE(gems.getByProductId(7));
    EXPECT_THAT(gems.getByPlatformId(SocialType::ANDROID), ElementsAre(gems.getById(7)));
    EXPECT_THAT(gems.getByPaymentType(2), ElementsAre(gems.getById(8)));
    EXPECT_EQ(get<PaidItemsRecordMap>().getById(20)->itemCount, 500);
    EXPECT_EQ(get<GoldRecordMap>().getById(1)->price, 60);
    EXPECT_EQ(get<AchievementRecordMap>().getById(1)->getByLevel(2)->value, 20);
    // An achievement has no nearest level either; a level beyond the last gives an empty reference
    // that must be checked.
    EXPECT_FALSE(get<AchievementRecordMap>().getById(1)->getByLevel(3));

    const DesignationRecordMap& designations = get<DesignationRecordMap>();
    // The type global has records, and a key missing among them reads as 0 although 7 is passed.
    // After an empty list, in the next test, the same type does give the default.
    EXPECT_EQ(designations.getInt("global", "missing", 7), 0);
    EXPECT_EQ(designations.getInt("ad", "missing", 7), 7);
    EXPECT_EQ(designations.getString("global", "missing"), std::nullopt);
    EXPECT_THAT(designations.getByType("global"), SizeIs(3));
}

TEST_F(Records, ALaterSetOfTablesReplacesTheListsButSomeFormerRecordsCanStillBeFound) {
    // The packet names only the arenas. Cards, achievements and upgrades are emptied by being left
    // out, whereas the designations keep their former content.
    receive("initialization", R"({"arena":[{"level":0}]})");
    EXPECT_FALSE(get<CardRecordMap>().getById(1));
    EXPECT_FALSE(get<AchievementRecordMap>().getById(1));
    EXPECT_FALSE(get<CardUpgradeRecordMap>().getBy(0, 2));
    // Chests and arenas keep an index of former records beside the current list, so a record found
    // by its key need not be in collection().
    EXPECT_TRUE(get<ChestRecordMap>().getById(1));
    EXPECT_THAT(get<ChestRecordMap>().collection(), IsEmpty());
    EXPECT_TRUE(get<ArenaRecordMap>().getByLevel(2));
    // The one arena has level 0, yet the highest level is given as 1.
    EXPECT_EQ(get<ArenaRecordMap>().maxLevel(), 1);
    EXPECT_EQ(get<DesignationRecordMap>().getInt("global", "max_clans_members"), 50);

    // An empty list, unlike a missing one, does clear the designations, and the passed default
    // applies.
    receive("initialization", R"({"designations":[]})");
    EXPECT_EQ(get<DesignationRecordMap>().getInt("global", DesignationKey::MAX_CLANS_MEMBERS, 7), 7);

    receive("initialization", R"({"designations":[{"type":"ad","key":"android"},
        {"type":"global","key":"max_clans_members","value":"many"},{"type":"ad","key":"android_vk"}]})");
    EXPECT_EQ(get<DesignationRecordMap>().getInt("global", "max_clans_members"), 0) << "no number";
    std::vector<std::string> ads;
    // The records come in the order in which they were sent, and a record without a value is
    // listed too.
    for (const Ref<DesignationRecord>& record : get<DesignationRecordMap>().getByType(DesignationType::ADS))
        ads.push_back(record->key);
    EXPECT_THAT(ads, ElementsAre("android", "android_vk"));
}

TEST_F(Records, ADesignationIsReadAsADecimalNumberWithoutItsFraction) {
    // The fraction is cut off towards zero, so -7.9 gives -7 and not -8. Hexadecimal is not
    // understood: 0x32 would be 50 but stops after its 0.
    for (const auto& [value, read] :
         {std::pair{"50", 50}, {" 50 ", 50}, {"50.9", 50}, {"-7.9", -7}, {"abc", 0}, {"0x32", 0}, {"", 0}}) {
        // The value is pasted into the JSON text as it is, so a case added above must not need
        // escaping.
        receive("initialization", R"({"designations":[{"type":"global","key":"max_clans_members","value":")" +
                                      std::string(value) + "\"}]}");
        EXPECT_EQ(get<DesignationRecordMap>().getInt("global", "max_clans_members"), read) << value;
    }
}

// A null where a record belongs is left out, so that it does not cost the lists after it.
TEST_F(Records, ANullRecordIsLeftOutAndTheRestOfTheTablesStillArrive) {
    // The nulls stand at the start of three lists and at the end of the last, so both positions
    // are covered.
    receive("initialization", R"({"cards":[null,{"id":3}],"arena":[null,{"level":4}],
        "designations":[null,{"type":"global","key":"max_clans_members","value":"30"}],"itemsPaid":[{"id":21},null]})");
    EXPECT_THAT(get<CardRecordMap>().collection(), ElementsAre(get<CardRecordMap>().getById(3)));
    EXPECT_EQ(get<ArenaRecordMap>().maxLevel(), 4);
    EXPECT_EQ(get<DesignationRecordMap>().getInt("global", "max_clans_members"), 30);
    EXPECT_THAT(get<DesignationRecordMap>().collection(), SizeIs(1));
    EXPECT_TRUE(get<PaidItemsRecordMap>().getById(21));
    EXPECT_EQ(takeSent(), "clansList") << "the clans are asked for after the tables";
}

TEST_F(Records, TheArenaListIsSortedInPlaceByItsLastQueryAndUpgradesFallBackNoLowerThanLevelZero) {
    receive("initialization", R"({"arena":[{"level":1,"rating":900},{"level":0},{"level":2,"rating":400}],
        "cardsUpgradeRequirements":[{"cardType":0,"level":-1,"gold":5},{"cardType":0,"level":3,"gold":30}]})");
    const ArenaRecordMap& arenas = get<ArenaRecordMap>();
    // This is the map's own list and not a copy, so it shows each new sorting. For the same
    // reason, code that walks the collection must not query by rating meanwhile.
    const RecordList<ArenaRecord>& kept = arenas.collection();
    const auto levels = [&] {
        std::vector<int> order;
        for (const Ref<ArenaRecord>& arena : kept)
            order.push_back(arena->level);
        return order;
    };
    EXPECT_THAT(levels(), ElementsAre(0, 1, 2));
    // By rating the order is level 0 with 0, level 2 with 400 and level 1 with 900, so 899 reaches
    // level 2.
    EXPECT_EQ(arenas.getByRating(899)->level, 2);
    EXPECT_THAT(levels(), ElementsAre(0, 2, 1)) << "by rating now";
    // Called for its side effect alone: it sorts the list by level again.
    arenas.collection();
    EXPECT_THAT(levels(), ElementsAre(0, 1, 2));

    const CardUpgradeRecordMap& upgrades = get<CardUpgradeRecordMap>();
    EXPECT_EQ(upgrades.getGold(CardType::COMMON, -1), 5) << "a level that has a record";
    // The search goes down from 2 and ends at 0, so the record at -1 with its 5 gold is not used.
    // From 9 it goes down to the record of level 3.
    EXPECT_EQ(upgrades.getGold(CardType::COMMON, 2), 0) << "no record from 0 to 2";
    EXPECT_EQ(upgrades.getGold(CardType::COMMON, 9), 30);
}

struct Portal : ISocialService {
    explicit Portal(int portalId) : socialId(portalId) {}

    void initilize() override {}
    void getUserData() override {}
    void showPayment(int, int, const std::string&) override {}
    std::string getCurrencyPrefix(int) const override { return {}; }
    int id() const override { return socialId; }
    std::string prefix() const override { return {}; }

    int socialId;
};

TEST_F(Records, TheLanguageIsThePlayersPickElseThePortalsElseTheDevicesElseEnglish) {
    const auto portals = make<SocialManager>();
    // Puts this manager into the player's injector, so that the language choice sees the portal
    // set below.
    player->context().injector().map<SocialManager>().toValue(portals);
    // The portal and the device language have to be set before the packet, because the language is
    // chosen when the list of languages arrives.
    const auto choiceFor = [&](const char* device, int portalId) {
        const auto portal = make<Portal>(portalId);
        portals->setCurrent(portal.get());
        const_cast<host::Capabilities&>(player->system().capabilities()).language = device;
        receive("languages", R"({"languages":[{"language":"en"},{"language":"ru"},{"language":"de"}]})");
        return get<LocalizationManager>().language();
    };
    EXPECT_EQ(choiceFor("DE", SocialType::NONE), "de");
    // Case is ignored, but a region is not cut off: de-AT matches no listed code, and English is
    // taken.
    EXPECT_EQ(choiceFor("de-AT", SocialType::NONE), "en");
    EXPECT_EQ(choiceFor("de", SocialType::ODNOKLASSNIKI), "ru");
    // This portal brings no language of its own, so the device decides; the one before it put
    // Russian ahead of the device.
    EXPECT_EQ(choiceFor("de", SocialType::FACEBOOK), "de");

    get<UserManager>().settings().setLanguage("en");
    // A change of one setting sends all of them.
    EXPECT_EQ(takeSent(), R"(settings{"language":"en","sounds":true,"music":true})");
    EXPECT_EQ(choiceFor("de", SocialType::VKONTAKTE), "en");
}

TEST_F(Records, ALanguageOnceSentStaysFindableThoughLaterListsLeaveItOut) {
    const LocalizationRecordMap& records = get<LocalizationRecordMap>();
    const auto codes = [&] {
        std::string listed;
        for (const Ref<LocalizationRecord>& record : records.collection())
            listed += record->language + " ";
        return listed;
    };
    receive("languages", R"({"languages":[{"name":"English","language":"en"},{"name":"Deutsch","language":"de"}]})");
    // Held to compare identity later: the lookup must return this very record and not an equal
    // one.
    const Ref<LocalizationRecord> german = records.getByLanguage("de");
    ASSERT_TRUE(german);
    receive("languages", R"({"languages":[{"name":"Russian","language":"ru"},{"name":"English","language":"en"}]})");
    EXPECT_EQ(codes(), "ru en ");
    // contains and collection() follow the latest packet alone, while the lookups by code and by
    // name also reach records from earlier ones.
    EXPECT_FALSE(records.contains("de"));
    EXPECT_EQ(records.getByLanguage("de"), german);
    EXPECT_EQ(records.getByName("Deutsch"), german);

    receive("languages", "{}");
    EXPECT_EQ(codes(), "") << "a packet without languages leaves no list";
    EXPECT_FALSE(records.contains("en"));
    // The chosen language stays even when the list is emptied.
    EXPECT_EQ(get<LocalizationManager>().language(), "en");
    for (const char* code : {"en", "ru", "de"})
        EXPECT_TRUE(records.getByLanguage(code)) << code;
    EXPECT_EQ(records.getByName("Russian"), records.getByLanguage("ru"));
}

TEST(Tables, RowsAreFoundByTheirKeysAndAMissGivesTheDefaultOrNothing) {
    SpellCSVMap spells;
    // The first line names the columns, the second their types. Row 2 has fewer cells than columns
    // and is skipped, which leaves three rows; a column of unknown type does no harm, and the text
    // null is read as empty.
    spells.parse("id;name;odd;shake;explosion\r\nint;String;what;Boolean;String\r\n1;zap;x;true;null\r\n2;short\r\n"
                 "3;big;x;True;\r\n4;one;x;1;\r\n");
    EXPECT_EQ(spells.count(), 3);
    EXPECT_FALSE(spells.getById(3)->shake || spells.getById(4)->shake) << "only \"true\" is true";
    EXPECT_EQ(spells.getByName("zap"), spells.getById(1));
    EXPECT_TRUE(spells.getById(1)->shake);
    EXPECT_EQ(spells.getById(1)->explosion, "");
    EXPECT_FALSE(spells.getById(2)->shake);
    const Ref<SpellCSV> missed = spells.getByName("short");
    EXPECT_THAT(std::tuple(missed->id, missed->explosion, missed->disposeDelay), FieldsAre(0, "", 0));
    // As the row is shared, a change made to one miss would show in all the others.
    EXPECT_EQ(spells.getById(2), missed) << "every miss is the one default row";
    EXPECT_EQ(spells.collection().size(), 3u);

    CardCSVMap effects;
    effects.parse("id;name;attackEffect\nint;String;String\n5;crab;claw\n");
    EXPECT_EQ(effects.getByName("crab")->attackEffect, "claw");
    EXPECT_EQ(effects.getById(6), effects.getByName("shark"));
    EXPECT_EQ(effects.getById(6)->attackEffect, "");

    ArrowsCSVMap arrows;
    // The last row needs no line break after it. Rows keep the order of the text, so b stays ahead
    // of a.
    arrows.parse("name;x;y\nString;int;int\nb;3;-4\na;1;2");
    EXPECT_EQ(arrows.getBy("a")->y, 2);
    // Here a miss gives an empty reference, not a default row, so callers must check it.
    EXPECT_FALSE(arrows.getBy("c"));
    ASSERT_EQ(arrows.collection().size(), 2u);
    EXPECT_EQ(arrows.collection().front()->name, "b");

    BulletCSVMap bullets;
    // A decimal comma is accepted: 1,5 is read as 1.5.
    bullets.parse("name;scale\nString;Number\nball;1,5");
    EXPECT_EQ(bullets.getBy("ball")->scale, 1.5);
    EXPECT_EQ(bullets.getBy("other")->scale, 0);

    ChestSoundCsvMap sounds;
    // Of two rows with the same key the later one wins the lookup, though the reader still passes
    // both, as the walk after the reset shows.
    sounds.parse("chestType;open\nint;String\n1;first\n1;later");
    EXPECT_EQ(sounds.getBy(1)->open, "later");
    EXPECT_FALSE(sounds.getBy(2));
    // A table walks its parser's reader once; what is left of it is that reader, at its end.
    EXPECT_EQ(sounds.getEnumerator(), sounds.getEnumerator());
    EXPECT_FALSE(sounds.getEnumerator()->moveNext());
    // Parsing has left the reader at its end, so it must be reset before the rows can be walked
    // again.
    sounds.getEnumerator()->reset();
    ASSERT_TRUE(sounds.getEnumerator()->moveNext());
    EXPECT_EQ(sounds.getEnumerator()->current().as<ChestSoundCSV>()->open, "first");
    // The type line is not just decoration: a key column declared with the wrong type makes parse
    // throw.
    EXPECT_ANY_THROW(sounds.parse("chestType;open\nString;String\n1;first"));

    // The grid maps skip the first two lines, whatever they hold. The rest are the rows 1 2 3, 0 2
    // and, after the closing line break, a single 0.
    const char* const grid = "skipped\r\nwhatever;it;says\r\n1;2;3\r\n0;2\r\n";
    MapCsvMap obstacles;
    obstacles.parse(grid);
    EXPECT_EQ(obstacles.sizeX(), 3);
    EXPECT_EQ(obstacles.sizeY(), 3) << "the closing line break is a row of a single 0";
    MapTowerCsvMap zones;
    zones.parse(grid);
    // Column 1 of row 1 is the 2 in the second row, which is the value of LEFT.
    EXPECT_EQ(zones.getBy(1, 1), MapTowerCsvMap::LEFT);
    EXPECT_THAT(zones.collection().back(), ElementsAre(0));
}

TEST_F(Records, EachShippedTableIsReadAtStartByTheClassListedUnderItsName) {
    using common::system::ClassType;
    const std::pair<std::string, const Class*> expected[] = {
        {"spells", &classOf<SpellCSVMap>()},         {"map", &classOf<MapCsvMap>()},
        {"mapTower", &classOf<MapTowerCsvMap>()},    {"bullets", &classOf<BulletCSVMap>()},
        {"cards", &classOf<CardCSVMap>()},           {"arrows", &classOf<ArrowsCSVMap>()},
        {"cardSounds", &classOf<CardSoundCSVMap>()}, {"chestSounds", &classOf<ChestSoundCsvMap>()},
    };
    const Class& parsers = classOf<CSVParserEmbeds>();
    std::vector<std::pair<std::string, const Class*>> found;
    // For each shipped table the parser class is looked up under the same name in the other
    // catalogue, and its instance is then taken from the context. A row count above 0 shows that
    // it was filled at start. Names and order must match the list above, so a new table needs an
    // entry there as well.
    for (const CatalogueEntry& table : entriesOf(classOf<CSVEmbeds>())) {
        const Value parser = ClassType::getClassType(parsers).getMember(table.name)->readValue(parsers);
        found.emplace_back(table.name, ClassType::getAsClass(parser));
        const auto installed = player->context().getObject(*ClassType::getAsClass(parser)).as<CSVParser>();
        ASSERT_TRUE(installed) << table.name;
        EXPECT_GT(installed->count(), 0) << table.name;
    }
    EXPECT_THAT(found, testing::ElementsAreArray(expected));
    EXPECT_TRUE(player->context().getObject<CSVConfiguration>());
    EXPECT_TRUE(player->context().getObject<CSVManager>());
}

TEST_F(Records, TheShippedTablesAreReadAndTheBoardIsSymmetric) {
    constexpr int WIDTH = 18, HEIGHT = 32;
    const MapCsvMap& map = get<MapCsvMap>();
    const MapTowerCsvMap& zones = get<MapTowerCsvMap>();
    ASSERT_EQ(map.sizeX(), WIDTH);
    // There may be more rows than the board has, as a closing line break adds one; the loops look
    // at the first 32 only.
    ASSERT_GE(map.sizeY(), HEIGHT);
    // Zones from LEFT on swap sides: 2 becomes 3 and 3 becomes 2, as the pair adds up to 5. Lower
    // values are the same on both sides.
    const auto mirrored = [](int zone) { return zone < MapTowerCsvMap::LEFT ? zone : 5 - zone; };
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            EXPECT_EQ(map.getBy(x, y), map.getBy(WIDTH - 1 - x, y));
            // The obstacles are also mirrored from top to bottom, row 0 against row 31. The zones
            // are compared only from left to right.
            EXPECT_EQ(map.getBy(x, y), map.getBy(x, HEIGHT - 1 - y));
            EXPECT_EQ(zones.getBy(x, y), mirrored(zones.getBy(WIDTH - 1 - x, y)));
        }
    }
    EXPECT_GT(map.getBy(9, 15), 0) << "the river";
    EXPECT_EQ(map.getBy(3, 15), 0) << "a bridge";
    // A cell outside the board reads 0, the same as a free cell such as the bridge, so bounds have
    // to be checked separately.
    EXPECT_EQ(map.getBy(-1, 0) + map.getBy(WIDTH, 0) + map.getBy(0, 99), 0);
    EXPECT_EQ(zones.getBy(3, 13), MapTowerCsvMap::LEFT);

    // These names and ids must exist in the shipped files; renaming one there breaks the check
    // here.
    EXPECT_GT(get<SpellCSVMap>().getByName("spell_arrow")->ballistics, 0);
    EXPECT_GT(get<BulletCSVMap>().getBy("bullet_arrow")->scale, 0);
    EXPECT_NE(get<CardCSVMap>().getByName("mortira")->attackEffect, "");
    EXPECT_TRUE(get<ArrowsCSVMap>().getBy("0"));
    EXPECT_TRUE(get<CardSoundCSVMap>().getById(1));
    // Card sounds give nothing for an unknown id, unlike the card and spell tables with their
    // default row.
    EXPECT_FALSE(get<CardSoundCSVMap>().getById(-1));
    EXPECT_TRUE(get<ChestSoundCsvMap>().getBy(1));
}

}
