/*
 * Sells cards, gold, chests and offers for the game's currencies, and delivers store purchases.
 * Purchases in gold or gems change the account directly and throw to refuse. Store purchases go
 * through settlePayment, which always replies with a verdict and records a delivered order, so
 * that the same order id does not pay out twice. Delivered orders stay listed for the client until
 * it reports them as tracked. The stock of daily cards and the times of the last offer purchases
 * live in the account.
 */
#include "server/world/Shop.h"

#include "server/core/Lists.h"
#include "server/world/Accounts.h"
#include "server/world/Chests.h"
#include "server/world/PlayerState.h"

#include <charconv>

namespace server {

namespace {

/// The client has this built in, and rounds the price down.
constexpr int GOLD_PER_GEM = 25;

/// The client knows the values by number.
enum class Verdict { Success, Processed, Error, ErrorToken };

void buyCard(const Request& request) {
    const Rules& rules = request.world.rules;
    Account& account = request.editAccount();
    CardCount& stock = required(findBy(account.daily.shop, &CardCount::id, request.number("cardId")), "not on sale");
    require(stock.count > 0, "sold out");
    const RarityRules& rarity = rules.rarity(rules.card(stock.id));
    // The price grows with the copies already bought: with ten daily copies, the first costs one
    // `dailyPrice`, and the fourth, at a stock of 7, costs four. A stock above `dailyCopies` still
    // pays the single price. The stock must drop only after this.
    spendGold(account, rarity.dailyPrice * (std::max(0, rarity.dailyCopies - stock.count) + 1));
    --stock.count;
    addCopies(account, stock.id, 1);
}

// A refused purchase may have left both the gold and the stock wrong on the client, so both are
// sent again.
void restateDailyCards(const Request& request) {
    sendHoldings(request);
    sendDailyCards(request);
}

void exchangeGems(const Request& request, int gems, int gold) {
    Account& account = request.editAccount();
    // Also stops negative amounts, which buyGold lets through to here. The gems may be 0, when the
    // gold asked for is worth less than one.
    require(gold > 0, "no gold asked for");
    spend(account.gems, gems);
    earn(account.gold, gold);
}

/// The client offers exactly the gold that a purchase lacks, at the price of the full gems in it, and spends it at
/// once: so what lies below a gem's price is a gift, which it has only once until that gold is spent.
void buyGold(const Request& request) {
    const int gold = request.number("count");
    // Asking for 60 costs 2 gems and has a gift of 10; asking for 50 has no gift and is allowed
    // even while an earlier one is unspent.
    const int gift = gold % GOLD_PER_GEM;
    Account& account = request.editAccount();
    require(gift <= 0 || account.giftedGold == 0, "the gold given last is not spent");
    exchangeGems(request, gold / GOLD_PER_GEM, gold);
    if (gift > 0) account.giftedGold = gift;
}

void buyGoldPack(const Request& request) {
    const Pack& pack =
        required(findBy(request.world.rules.shop.goldPacks, &Pack::id, request.number("id")), "not on sale");
    exchangeGems(request, pack.price, pack.count);
}

// Serves both the list sent to the client and the check in buyChest, so the two agree. Chests
// without a cost, or of another arena than the player's present one, are not sold.
std::vector<int> chestsOnSale(const Request& request) {
    std::vector<int> ids;
    for (const Chest& chest : request.world.rules.chests) {
        if (chest.cost && chest.arena == request.world.arenaOf(request.account())) ids.push_back(chest.id);
    }
    return ids;
}

void buyChest(const Request& request) {
    require(contains(chestsOnSale(request), request.number("id")), "not on sale");
    const Chest& chest = request.world.rules.chest(request.number("id"));
    spend(request.editAccount().gems, chest.cost);
    openChest(request, chest);
}

/// 0 when the offer is not running, or has been bought in this run.
int secondsOnOffer(const Request& request, const Offer& offer, Millis boughtAt) {
    const World& world = request.world;
    // Offers run on the player's own calendar, which starts `delay` seconds after the account was
    // created.
    const Millis sinceFirstRun = world.now - request.account().createdAt - offer.delay * SECOND;
    if (sinceFirstRun < 0) return 0;
    // The remainder is the time since the latest run began. With a period of 100 seconds and a
    // duration of 30, 210 seconds after the first start leave 20 seconds to go, and 250 leave
    // none.
    const Millis start = world.now - sinceFirstRun % (world.rules.shop.offerPeriod * SECOND);
    // Only a purchase since the start of this run counts, so the offer comes back in the next
    // period.
    return boughtAt >= start ? 0 : secondsUntil(start + world.rules.shop.offerDuration * SECOND, world.now);
}

/// 0 for a text that names no product.
int productNumber(std::string_view storeId) {
    constexpr std::string_view PREFIX = "buy_item_";
    if (!storeId.starts_with(PREFIX)) return 0;
    int number = 0;
    const char* end = storeId.data() + storeId.size();
    // The number must fill the rest of the text: "buy_item_12" gives 12 and "buy_item_12x" gives
    // 0. A number too large for an int also gives 0, because `number` is then left untouched.
    return std::from_chars(storeId.data() + PREFIX.size(), end, number).ptr == end ? number : 0;
}

/// An offer is delivered even if it has just run out: the store has been paid.
bool deliver(const Request& request, int productId) {
    const World& world = request.world;
    const ShopRules& shop = world.rules.shop;
    Account& account = request.editAccount();
    if (const Pack* pack = findBy(shop.gemPacks, &Pack::id, productId)) {
        earn(account.gems, pack->count);
    } else if (productId == shop.discount.productId) {
        earn(account.gems, shop.discount.gems);
        // This time makes secondsOnOffer return 0 for the rest of the run.
        account.discountBoughtAt = world.now;
    } else if (productId == shop.bundle.productId) {
        // Only the id of this chest is used; the contents come from the bundle itself.
        const Chest& look = world.rules.chestOfType(shop.bundle.chestType, world.arenaOf(account));
        giveBox(request, "offerBox", {.id = look.id, .cards = shop.bundle.cards, .gems = shop.bundle.gems});
        account.bundleBoughtAt = world.now;
    } else {
        // Nothing has been changed at this point, so the caller can report an error without
        // undoing anything.
        return false;
    }
    return true;
}

// The order of the steps matters. A known order id is answered before anything is delivered, and
// an order is stored only after delivery, so an unknown product does not use up its id. The search
// covers the orders of all accounts.
Verdict settleOrder(const Request& request, const std::string& orderId, int productId) {
    Table<Order>& orders = request.world.store.orders;
    if (orderId.empty()) return Verdict::ErrorToken;
    if (!orders.where([&](const Order& order) { return order.orderId == orderId; }).empty()) return Verdict::Processed;
    if (!deliver(request, productId)) return Verdict::Error;
    orders.add({.orderId = orderId, .accountId = request.userId, .productId = productId});
    return Verdict::Success;
}

void androidPurchase(const Request& request) {
    // The receipt is itself JSON, packed as text into a field of the request, so it is parsed
    // separately.
    const Json receipt = parseJson(request.text("receipt"));
    if (!receipt.is_object()) throw ShapeError("receipt: expected an object");
    const auto orderId = fieldOf<std::string>(receipt.get_object(), "orderId");
    const int productId = productNumber(fieldOf<std::string>(receipt.get_object(), "productId"));
    // The local store takes no money and has no key, so there is no more to check of a signature than this.
    settlePayment(request, !request.text("signature").empty(), orderId, productId);
}

std::vector<const Order*> untrackedOrders(const Request& request) {
    return request.world.store.orders.where(
        [&](const Order& order) { return order.accountId == request.userId && !order.tracked; });
}

void getNotTrackedPurchases(const Request& request) {
    const auto entry = [](const Order* order) {
        // The "objectId" is the id of the order's row here, not the store's order id, and it is
        // what purchasesTracked expects back.
        return JsonObject{{"productId", order->productId}, {"objectId", order->id}};
    };
    request.reply("notTrackedPurchases", {{"purchases", jsonList(untrackedOrders(request), entry)}});
}

void purchasesTracked(const Request& request) {
    const auto ids = fieldOf<std::vector<int>>(request.fields, "objectIds");
    // Walks the player's own open orders and not the ids received, so ids of other accounts,
    // unknown ids and repeated ones have no effect.
    for (const Order* order : untrackedOrders(request)) {
        if (contains(ids, order->id)) request.world.store.orders.edit(order->id).tracked = true;
    }
}

}

void settlePayment(const Request& request, bool genuine, const std::string& orderId, int productId) {
    // Without a genuine payment the order is not even looked up, and nothing is delivered or
    // stored.
    const Verdict verdict = genuine ? settleOrder(request, orderId, productId) : Verdict::ErrorToken;
    const JsonObject entry = {{"orderId", orderId}, {"purchaseStatus", static_cast<int>(verdict)}};
    // The client expects a list, so the one entry is wrapped in an array of length 1.
    request.reply("purchasesProcessed", {{"purchases", JsonArray(1, entry)}});
}

void sendShop(const Request& request) {
    const ShopRules& shop = request.world.rules.shop;
    // Packs are sent by id alone, without price or amount.
    const auto idOf = [](const Pack& pack) { return pack.id; };
    request.reply("shop", {{"chests", toJson(chestsOnSale(request))},
                           {"golds", jsonList(shop.goldPacks, idOf)},
                           {"gems", jsonList(shop.gemPacks, idOf)}});
}

void sendOffers(const Request& request) {
    const Offer& bundle = request.world.rules.shop.bundle;
    // An offer that is not running sends no packet at all, so this may reply with two packets, one
    // or none.
    if (const int seconds = secondsOnOffer(request, bundle, request.account().bundleBoughtAt)) {
        request.reply("offer", {{"crystals", bundle.gems},
                                {"price", bundle.price},
                                {"time", seconds},
                                {"productId", bundle.productId},
                                {"cards", toJson(bundle.cards)}});
    }
    const Offer& discount = request.world.rules.shop.discount;
    if (const int seconds = secondsOnOffer(request, discount, request.account().discountBoughtAt))
        request.reply("offerInfo", {{"timeLeft", seconds}, {"id", discount.productId}, {"economy", discount.saving}});
}

// "buyGoldChest" leads to the gold packs, not to a chest. A refused "buyChest" sends the shop
// again, since the list depends on the player's arena. "androidPurchase" needs no such function,
// because the verdict in its reply already tells the client.
Routes shopRoutes() {
    return {
        {"updateShop", sendShop},
        {"getShopCards", sendDailyCards},
        {"buyCard", buyCard, restateDailyCards},
        {"buyGold", buyGold, sendHoldings},
        {"buyGoldChest", buyGoldPack, sendHoldings},
        {"buyChest", buyChest, sendShop},
        {"androidPurchase", androidPurchase},
        {"getNotTrackedPurchases", getNotTrackedPurchases},
        {"purchasesTracked", purchasesTracked},
    };
}

}
