/*
 * Checks what players own and spend: cards, gold, gems, chests, the shop, store purchases and
 * leaderboards. A test usually sets up an account with edit, sends requests as the client would,
 * and compares the answers with the account held by the server. New accounts have 100 gold and 100
 * gems, which the expected sums start from. Refusals are read from the last entry of the server's
 * request log, so they must be looked at before another request is sent. Time moves only through
 * pass or now.
 */
#include "server/Client.h"
#include "server/core/Lists.h"
#include "server/world/Chests.h"

namespace server::test {
namespace {

using namespace ::testing;
using Economy = ServerTest;

// Chest ids from the tables. The first takes 900 seconds to unlock and the second 7200, which the
// unlocking test relies on.
constexpr int TIN_CHEST = 300;
constexpr int BRASS_CHEST = 400;

// Counts the copies in hand, without those already spent on upgrades. A card that is not owned
// counts as 0.
int copiesOf(const Account& account, int cardId) {
    const OwnedCard* owned = findBy(account.cards, &OwnedCard::id, cardId);
    return owned ? owned->count : 0;
}

TEST_F(Economy, ARefusalChangesNothingAndRestatesWhatTheClientAssumed) {
    Client& client = player();
    // Each value sets up one refusal: 3 gold and 3 gems are too little for the purchases below, 9
    // crowns too few for the crown chest, 50 copies leave gold as the only thing lacking for card
    // 1, and card 2 cannot rise above level 13. Only slot 1 gets a chest, so slot 0 stays empty.
    edit(client, [](Account& account) {
        account.gold = account.gems = 3;
        account.crowns = 9;
        account.cards[0].count = 50;
        account.cards[1].level = 13;
        account.chests[1].chestId = BRASS_CHEST;
    });
    // restated names the packet that must come back, so that a client which has already shown the
    // change can correct itself.
    struct Case {
        const char* request;
        JsonObject fields;
        const char* refusal;
        const char* restated;
    };
    const Case cases[] = {
        {"upgradeCard", {{"cardId", 1}}, "cannot afford it", "cards"},
        {"upgradeCard", {{"cardId", 2}}, "at the highest level", "cards"},
        {"upgradeCard", {{"cardId", 20}}, "the card is not owned", "cards"},
        {"selectDeck", {{"index", 3}}, "out of range", "userInfo"},
        {"swapCards",
         {{"deckIndex", 0}, {"cardFromDeckId", 1}, {"cardToDeckId", 2}},
         "the card is in the deck already",
         "combatDeck"},
        {"swapCards",
         {{"deckIndex", 0}, {"cardFromDeckId", 1}, {"cardToDeckId", 20}},
         "the card is not owned",
         "combatDeck"},
        {"openChest", {{"position", 0}}, "the slot is empty", "chests"},
        {"openChest", {{"position", 1}}, "cannot afford it", "chests"},
        {"openFreeVantorChest", {}, "cannot afford it", "chests"},
        {"buyCard", {{"cardId", accountOf(client).daily.shop[0].id}}, "cannot afford it", "shopCards"},
        {"buyCard", {{"cardId", 20}}, "not on sale", "shopCards"},
        {"buyGold", {{"count", 100}}, "cannot afford it", "updateItems"},
        {"buyGold", {{"count", -1000}}, "no gold asked for", "updateItems"},
        {"buyGoldChest", {{"id", 1}}, "cannot afford it", "updateItems"},
        {"buyChest", {{"id", TIN_CHEST}}, "not on sale", "shop"},
        {"buyChest", {{"id", 509}}, "not on sale", "shop"},
        {"claimAchievement", {{"id", 1}}, "not completed", "userAchievements"},
        {"changeName", {{"name", " \n "}}, "no name", "userInfo"},
        {"changeName", {{"name", std::string(21, 'x')}}, "the name is too long", "userInfo"},
    };
    // The whole account is compared as JSON, so a change in any saved field shows up, not just in
    // the one a request is about.
    const Json before = toJson(accountOf(client));
    for (const Case& each : cases) {
        SCOPED_TRACE(each.request + serialize(each.fields));
        // An answer under the request's own name is how malformed requests are reported; a refusal
        // must not look like one.
        EXPECT_THAT(client.ask(each.request, each.fields).names(),
                    AllOf(Contains(each.restated), Not(Contains(each.request))));
        EXPECT_EQ(refusal(), each.refusal);
        ASSERT_EQ(toJson(accountOf(client)), before);
    }
}

TEST_F(Economy, AnUpgradeTakesCopiesAndGoldAndCountsTowardsLevelsAndAchievements) {
    Client& client = player();
    // The upgrade takes 2 of the 3 copies and 10 of the 100 gold. It adds 5 experience, and 15 + 5
    // = 20 is level 2; it is also the fifth upgrade, which completes achievement 4.
    edit(client, [](Account& account) {
        account.cards[0].count = 3;
        account.experience = 15;
        account.stats.upgrades = 4;
    });
    const Packets answers = client.ask("upgradeCard", {{"cardId", 1}});
    EXPECT_EQ(toJson(accountOf(client).cards[0]), parseJson(R"({"id":1,"level":2,"count":1})"));
    EXPECT_EQ(answers["updateItems"]["gold"], 90);
    EXPECT_EQ(answers["experience"], parseJson(R"({"level":2,"experience":20})"));
    EXPECT_EQ(answers["achievementsUpdate"], parseJson(R"({"id":4,"completed":1,"claimed":0,"value":5})"));

    const Packets claimed = client.ask("claimAchievement", {{"id", 4}});
    EXPECT_EQ(claimed["updateItems"]["gems"], 105);
    EXPECT_EQ(claimed["achievementsUpdate"]["claimed"], 1);
    // The reward of 5 gems has been claimed, so a second claim is refused just like one for an
    // unfinished goal.
    EXPECT_EQ(refusalOf(client, "claimAchievement", {{"id", 4}}), "not completed");
}

TEST_F(Economy, DecksNameAndSettingsAreKeptForTheNextLogin) {
    options.veteran = true;
    Client& client = player();
    client.ask("selectDeck", {{"index", 2}});
    // Card 2 is the second card of the deck, so 7 must turn up at index 1 of deck 2, while deck 0
    // keeps card 2 there.
    client.ask("swapCards", {{"deckIndex", 2}, {"cardFromDeckId", 2}, {"cardToDeckId", 7}});
    client.ask("settings", {{"language", "ru"}, {"sounds", false}, {"music", true}});
    // The blanks around the name are cut off and the line break becomes a space, which leaves
    // exactly the 20 letters allowed.
    client.ask("changeName", {{"name", " Капитан\nФлинт из Бри "}});
    EXPECT_EQ(refusalOf(client, "changeName", {{"name", "Again"}}), "already renamed");

    // A new connection from the same device opens the same account, so this state comes from what
    // the server kept.
    const Packets state = connect().logIn("phone");
    EXPECT_EQ(state["userInfo"]["name"], "Капитан Флинт из Бри");
    EXPECT_EQ(state["userInfo"]["selectedDeck"], 2);
    EXPECT_EQ(state["userInfo"]["settings"], parseJson(R"({"language":"ru","sounds":false,"music":true})"));
    EXPECT_EQ(numberAt(state["combatDeck"], "/decks/2/cards/1"), 7);
    EXPECT_EQ(numberAt(state["combatDeck"], "/decks/0/cards/1"), 2);
}

TEST_F(Economy, ANameTooLongIsRefusedAndThePlayerMayStillChooseOne) {
    Client& client = player();
    const std::string before = accountOf(client).name;
    // Each of these letters takes two bytes in UTF-8, so the name is 40 bytes long but only 20
    // units; a limit counted in bytes would refuse it.
    std::string twenty;
    for (int letter = 0; letter < 20; ++letter)
        twenty += "я";
    // The client counts 16-bit units, and a shell beyond the first plane takes two.
    for (const std::string& name : {std::string(21, 'x'), twenty + "я", std::string(19, 'x') + "🐚"}) {
        // The last name has 20 characters but 19 + 2 = 21 units, so it is refused like the others.
        const JsonObject restated = client.ask("changeName", {{"name", name}})["userInfo"];
        EXPECT_EQ(refusal(), "the name is too long") << name;
        EXPECT_EQ(restated.at("name"), before.c_str());
        // A refused name must not use up the one renaming a player has.
        EXPECT_EQ(restated.at("canChangeName"), true);
    }
    EXPECT_EQ(refusalOf(client, "changeName", {{"name", " " + twenty + " "}}), "") << "blanks around do not count";
    EXPECT_EQ(accountOf(client).name, twenty);
    EXPECT_EQ(refusalOf(client, "changeName", {{"name", "Flint"}}), "already renamed");
}

TEST_F(Economy, GoldBelowAGemsPriceIsGivenOnlyOnceBeforeItIsSpent) {
    Client& client = player();
    edit(client, [](Account& account) { account.gold = 0; });
    const int cardId = accountOf(client).daily.shop[0].id;
    // As the client does it: it buys what a purchase lacks, then makes the purchase.
    for (const int price : {4, 8, 12}) {
        // A small amount costs no gems, but it is given again only because the purchase after it
        // has spent the last one. The card's price rises by 4 with each copy bought.
        EXPECT_EQ(refusalOf(client, "buyGold", {{"count", price}}), "");
        EXPECT_EQ(refusalOf(client, "buyCard", {{"cardId", cardId}}), "");
    }
    EXPECT_EQ(accountOf(client).gold, 0);
    EXPECT_EQ(accountOf(client).gems, 100);

    // Only the first of the ten is given, which leaves 24 gold.
    for (int again = 0; again < 10; ++again)
        client.ask("buyGold", {{"count", 24}});
    EXPECT_EQ(refusal(), "the gold given last is not spent");
    // 49 is still below the price of a gem and is refused like the rest, while 50 is paid for with
    // 2 gems: 24 + 50 = 74.
    EXPECT_EQ(client.ask("buyGold", {{"count", 49}})["updateItems"], parseJson(R"({"gems":100,"gold":24})"));
    EXPECT_EQ(client.ask("buyGold", {{"count", 50}})["updateItems"], parseJson(R"({"gems":98,"gold":74})"));

    // The fourth copy costs 16, which is taken from the 24 given before any paid gold. That leaves
    // 8 of the gift, so another is refused although the account holds 58. The fifth copy, at 20,
    // uses up those 8.
    client.ask("buyCard", {{"cardId", cardId}});
    EXPECT_EQ(refusalOf(client, "buyGold", {{"count", 1}}), "the gold given last is not spent") << "8 of it is left";
    client.ask("buyCard", {{"cardId", cardId}});
    EXPECT_EQ(refusalOf(client, "buyGold", {{"count", 1}}), "");
    EXPECT_EQ(accountOf(client).gold, 74 - 16 - 20 + 1);
}

TEST_F(Economy, OneChestUnlocksAtATimeAndGemsPayForTheTimeLeft) {
    Client& client = player();
    edit(client, [](Account& account) { account.chests = {{{TIN_CHEST}, {BRASS_CHEST}, {BRASS_CHEST}}}; });
    // Returns the gems that opening cost. The price is one gem for each full 400 seconds left,
    // plus one.
    const auto gemsToOpen = [&](int position) {
        const int before = accountOf(client).gems;
        const Packets answers = client.ask("openChest", {{"position", position}});
        EXPECT_EQ(answers.front().name, "chestBox");
        EXPECT_FALSE(answers.has("cards")) << "the client adds the box's cards itself";
        return before - accountOf(client).gems;
    };

    EXPECT_EQ(client.ask("startOpen", {{"position", 0}})["chests"]["timeForOpeningChest"], 900);
    EXPECT_EQ(refusalOf(client, "startOpen", {{"position", 1}}), "another chest is being unlocked");
    // A chest whose unlocking has not begun can be opened too, at the price of its whole time: 18
    // + 1 = 19 gems.
    EXPECT_EQ(gemsToOpen(2), 7200 / 400 + 1);

    // One second short of the 900. The server already treats the chest as unlocked, so the next
    // may start and opening this one costs nothing.
    pass(899 * SECOND);
    const JsonObject chests = client.ask("startOpen", {{"position", 1}})["chests"];
    EXPECT_EQ(chests.at("openingPosition"), 1) << "a client's clock may be a second ahead";
    // Positions count from 0 but these keys from 1, so chestId1 is the chest at position 0.
    EXPECT_EQ(chests.at("chestId1").at("opened"), true);
    EXPECT_EQ(gemsToOpen(0), 0);
    // This leaves 400 of the 7200 seconds, which cost 400 / 400 + 1 = 2 gems.
    pass((7200 - 400) * SECOND);
    EXPECT_EQ(gemsToOpen(1), 2);
}

TEST_F(Economy, TimedChestsHaveTwoCharges) {
    Client& client = player();
    // Each opening adds four hours to the time shown: 14400 seconds after the first, 28800 after
    // the second. The second still succeeds because two charges were ready; a third has to wait
    // until four hours have passed.
    EXPECT_EQ(client.ask("openFreeChest")["chests"]["timeForFreeChest"], 14400);
    EXPECT_EQ(client.ask("openFreeChest")["chests"]["timeForFreeChest"], 28800);
    pass(4 * HOUR - MINUTE);
    EXPECT_EQ(refusalOf(client, "openFreeChest"), "not ready");
    pass(MINUTE);
    EXPECT_EQ(refusalOf(client, "openFreeChest"), "");

    edit(client, [](Account& account) {
        // The crowns come in two goes, 9 and then 3. Opening the chest leaves none and starts a
        // wait of a whole day.
        collectCrowns(account, 9);
        collectCrowns(account, 3);
    });
    const JsonObject chests = client.ask("openFreeVantorChest")["chests"];
    EXPECT_EQ(chests.at("freeVantorChestCrownCount"), 0);
    EXPECT_EQ(chests.at("timeForFreeVantorChest"), 86400);
}

TEST(Chests, EveryChestHoldsWhatItsRecordPromises) {
    // The fixed seed gives the same rolls on every run, so a failure can be repeated. This test
    // needs only the rules and starts no server.
    Random random(1);
    for (const Chest& chest : rules().chests) {
        for (int roll = 0; roll < 20; ++roll) {
            const Box box = rollBox(rules(), chest, random);
            // Copies are summed by rarity, with the enum's value as the index.
            std::array<int, 4> copies{};
            for (const CardCount& stack : box.cards) {
                ASSERT_GT(stack.count, 0);
                ASSERT_LE(rules().card(stack.id).arena, chest.arena);
                copies[static_cast<int>(rules().card(stack.id).rarity)] += stack.count;
            }
            ASSERT_EQ(copies[0] + copies[1] + copies[2] + copies[3], chest.cards) << chest.id;
            // The records hold these numbers in hundredths, so 250 would demand at least 2 copies.
            // Commons need no bound of their own, since the total was checked above.
            ASSERT_THAT(copies,
                        ElementsAre(_, Ge(chest.rares / 100), Ge(chest.epics / 100), Ge(chest.legendaries / 100)));
            ASSERT_THAT(box.golds, AllOf(Ge(chest.gold[0]), Le(chest.gold[1])));
        }
    }
}

TEST_F(Economy, TheShopSellsAtTheClientsPricesAndRestocksAtMidnight) {
    Client& client = player();
    const int cardId = accountOf(client).daily.shop[0].id;
    // The copies cost 4, 8 and 12 gold, 24 together, and lower the stock from 100 to 97.
    for (int copy = 0; copy < 3; ++copy)
        client.ask("buyCard", {{"cardId", cardId}});
    EXPECT_EQ(accountOf(client).gold, 100 - 4 - 8 - 12);
    EXPECT_EQ(copiesOf(accountOf(client), cardId), 3);
    EXPECT_EQ(numberAt(client.ask("getShopCards")["shopCards"], "/cards/0/count"), 97);

    // 76 gold is left, so 74 more make 150 for 2 gems. The gold chest then adds 1200 for 45 gems.
    EXPECT_EQ(client.ask("buyGold", {{"count", 74}})["updateItems"], parseJson(R"({"gems":98,"gold":150})"));
    EXPECT_EQ(client.ask("buyGoldChest", {{"id", 1}})["updateItems"], parseJson(R"({"gems":53,"gold":1350})"));
    // Exactly the price of the first chest on offer, so the purchase must succeed and leave 0.
    edit(client, [](Account& account) { account.gems = 70; });
    const Json chestId = client.ask("updateShop")["shop"]["chests"].at(0);
    const Packets bought = client.ask("buyChest", {{"id", chestId}});
    EXPECT_EQ(bought["updateItems"]["gems"], 0);
    EXPECT_EQ(bought["updateItems"]["gold"], 1350 + numberAt(bought["chestBox"], "/golds"));

    // From 6:00 this lands exactly on midnight, where the new stock must be there already and a
    // full day remains.
    now += 18 * HOUR;
    const JsonObject restocked = client.ask("getShopCards")["shopCards"];
    EXPECT_EQ(numberAt(restocked, "/cards/0/count"), 100);
    EXPECT_EQ(restocked.at("remainingTime"), 86400);
}

TEST_F(Economy, AStoreOrderIsCreditedOnceAndAnOfferEndsWhenBought) {
    Client& client = player();
    // The receipt is itself JSON, sent as a string inside the request.
    const auto purchase = [&](const char* order, const char* product, const char* signature = "signed") {
        const std::string receipt = serialize(JsonObject{{"orderId", order}, {"productId", product}});
        return client.ask("androidPurchase", {{"receipt", receipt}, {"signature", signature}, {"referral", nullptr}});
    };
    const auto verdict = [](const Packets& answers) {
        return numberAt(answers["purchasesProcessed"], "/purchases/0/purchaseStatus");
    };
    // Status 0 means credited, 1 an order already processed, 2 an unknown product and 3 a
    // signature that was not accepted. Only the first call adds gems: 100 + 90 = 190.
    EXPECT_EQ(verdict(purchase("A", "buy_item_1")), 0);
    EXPECT_EQ(verdict(purchase("A", "buy_item_1")), 1);
    EXPECT_EQ(verdict(purchase("B", "buy_item_1x")), 2);
    EXPECT_EQ(verdict(purchase("C", "buy_item_1", "")), 3);
    EXPECT_EQ(accountOf(client).gems, 190);

    const auto untracked = [&] { return client.ask("getNotTrackedPurchases")["notTrackedPurchases"]["purchases"]; };
    // Only order A was credited, so reporting its object as tracked empties the list.
    client.ask("purchasesTracked", {{"objectIds", JsonArray(1, untracked().at(0).at("objectId"))}});
    EXPECT_EQ(untracked(), JsonArray());

    pass(HOUR);
    EXPECT_THAT(client.ask("initializeUserInfo").names(), IsSupersetOf({"offer", "offerInfo"}));
    // Order D brings 300 gems and order E 480. Once the offer is bought, neither of its packets is
    // sent until a week has passed.
    EXPECT_EQ(purchase("D", "buy_item_8")["offerBox"]["gems"], 300);
    purchase("E", "buy_item_7");
    EXPECT_EQ(accountOf(client).gems, 190 + 300 + 480);
    EXPECT_EQ(copiesOf(accountOf(client), 7), 60);
    EXPECT_THAT(client.ask("initializeUserInfo").names(), Not(Contains(StartsWith("offer"))));
    pass(7 * DAY);
    EXPECT_THAT(client.ask("initializeUserInfo").names(), IsSupersetOf({"offer", "offerInfo"}));
}

TEST_F(Economy, APortalsPaymentNeedsThePlayersLoginAndReachesHisGame) {
    // The portal never logs in on its own connection; the credentials inside each payment say
    // whose account it is for.
    Client &client = player(), &portal = connect();
    // The payment is a copy, so the order and product are not added to the client's credentials.
    const auto pay = [&](JsonObject payment, const char* order, int product) {
        payment.insert({{"orderId", order}, {"productId", product}});
        return numberAt(portal.ask("portalPayment", payment)["purchasesProcessed"], "/purchases/0/purchaseStatus");
    };
    JsonObject forged = client.credentials;
    forged["authKey"] = "guess";
    EXPECT_EQ(pay(forged, "A", 8), 3);
    // The refused attempt has not used up order A, so it is credited here and counts as a repeat
    // only on the next call.
    EXPECT_EQ(pay(client.credentials, "A", 8), 0);
    EXPECT_EQ(pay(client.credentials, "A", 8), 1);
    // The player's game has asked for nothing; the server sends it the goods once the portal has
    // paid.
    EXPECT_THAT(client.receive().names(), IsSupersetOf({"offerBox", "updateItems"}));
    EXPECT_EQ(accountOf(client).gems, 100 + 300);
}

TEST_F(Economy, LeaderboardsEchoTheirRequestAndRankByRating) {
    Client& client = player();
    // High enough to put the player first, which the check on row 0 below needs.
    edit(client, [](Account& account) { account.rating = 9000; });
    for (int type = 0; type < 4; ++type) {
        for (const bool past : {false, true}) {
            const JsonObject top = client.ask("top", {{"ratingType", type}, {"isPastSeason", past}})["top"];
            EXPECT_EQ(top.at("ratingType"), type);
            EXPECT_EQ(top.at("isPastSeason"), past);
            // Odd types rank clans and even ones users.
            const Json& rows = top.at(type % 2 ? "clans" : "users");
            EXPECT_GE(numberAt(rows, "/0/rating"), numberAt(rows, "/1/rating"));
            EXPECT_EQ(numberAt(rows, "/1/position"), 2);
            if (type % 2) continue;
            // The player must lead the current season but not the past one, which his new rating
            // does not touch.
            EXPECT_EQ(numberAt(rows, "/0/userId") == client.id, !past);
        }
    }
    EXPECT_EQ(client.ask("getStats", {{"userId", 1}})["stats"]["fightDeck"].as_array().size(), 8u);
}

TEST_F(Economy, ALeaderboardRowChangesOnlyByTheRatingItsOwnerWonOrLostToday) {
    Client& client = player();
    // Maps each row's id to its change, so that a single row can be checked and then taken out.
    const auto changes = [&](int type) {
        std::map<int, int> byId;
        const JsonObject top = client.ask("top", {{"ratingType", type}, {"isPastSeason", false}})["top"];
        for (const Json& row : top.at(type % 2 ? "clans" : "users").as_array())
            byId[numberAt(row, type % 2 ? "/id" : "/userId")] = numberAt(row, "/ratingChange");
        return byId;
    };
    const auto unchanged = [](const std::map<int, int>& byId) {
        return std::all_of(byId.begin(), byId.end(), [](const auto& row) { return row.second == 0; });
    };
    EXPECT_TRUE(unchanged(changes(0))) << "nobody has fought yet";
    EXPECT_TRUE(unchanged(changes(1)));

    edit(client, [](Account& account) { account.rating += 30; });
    std::map<int, int> rows = changes(0);
    EXPECT_EQ(rows[client.id], 30);
    // With the player's row gone, the rest must still be zero: his win may not move anybody else.
    rows.erase(client.id);
    EXPECT_TRUE(unchanged(rows));
    pass(DAY);
    EXPECT_EQ(changes(0)[client.id], 0) << "a new day";
}

TEST_F(Economy, AClansRowChangesOnlyByWhatItsMembersWonOrLostInItToday) {
    options.veteran = true;
    Client& founder = player("founder");
    Client& newcomer = player("newcomer");
    // Raises the rating directly in the account, standing in for a fight won.
    const auto win = [&](Client& client, int rating) {
        edit(client, [=](Account& account) { account.rating += rating; });
    };
    const auto change = [&](int clanId) {
        const JsonObject top = founder.ask("top", {{"ratingType", 1}, {"isPastSeason", false}})["top"];
        for (const Json& row : top.at("clans").as_array())
            if (numberAt(row, "/id") == clanId) return numberAt(row, "/ratingChange");
        // Marks the test as failed but lets it go on, so the 0 returned is not mistaken for a row
        // without change.
        ADD_FAILURE() << "the clan has no row";
        return 0;
    };
    // Both win before they belong to the clan, so neither the 30 nor the 20 may count for it at
    // first.
    win(founder, 30);
    win(newcomer, 20);
    const JsonObject settings = {{"name", "Terns"},     {"icon", "flag_60"},    {"joinType", 0},
                                 {"requiredRating", 0}, {"location", "europe"}, {"description", ""}};
    const int clanId = numberAt(founder.ask("clanCreate", settings)["userClanInfo"], "/id");
    EXPECT_EQ(change(clanId), 0) << "the founder won before there was a clan";
    win(founder, 10);
    EXPECT_EQ(change(clanId), 5) << "half of what its members won";
    newcomer.ask("clanJoin", {{"id", clanId}});
    // Stops here if the joining failed, as the sums below would then mean nothing.
    ASSERT_EQ(accountOf(newcomer).membership.clanId, clanId);
    EXPECT_EQ(change(clanId), 5) << "a newcomer brings nothing that was won before the joining";
    win(newcomer, 8);
    // Half of the 10 and 8 won as members: 18 / 2 = 9.
    EXPECT_EQ(change(clanId), 9);

    // A save from before the joinings were kept counts a member's whole day.
    edit(newcomer, [](Account& account) { account.daily.clanStartRating.reset(); });
    EXPECT_EQ(change(clanId), 19);
    pass(DAY);
    EXPECT_EQ(change(clanId), 0) << "a new day";
}

}
}
