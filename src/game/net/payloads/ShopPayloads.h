#pragma once

#include "game/net/payloads/ItemPayloads.h"

// Times are seconds that remain.
namespace game::net {

/// The ids of the records on sale.
struct Shop : Object {
    static void describe(Describe<Shop>& type);

    std::vector<int> chests, golds, gems;
};

/// Today's cards, each with the copies that are still offered.
struct ShopCards : Object {
    static void describe(Describe<ShopCards>& type);

    int remainingTime = 0;
    std::optional<RecordList<ItemCount>> cards;
};

/// A bundle of gems and cards, at a price in the portal's currency.
struct Offer : Object {
    static void describe(Describe<Offer>& type);

    int crystals = 0, price = 0, time = 0, productId = 0;
    RecordList<ItemCount> cards;
};

/// The `PaidItem` of that id, with `economy` percent off.
struct OfferInfo : Object {
    static void describe(Describe<OfferInfo>& type);

    int timeLeft = 0, id = 0, economy = 0;
};

/// The server's verdict on an order: a `PurchaseStatus`.
struct Purchase : Object {
    static void describe(Describe<Purchase>& type);

    std::string orderId;
    int purchaseStatus = 0;
};

struct PurchasesProcessed : Object {
    static void describe(Describe<PurchasesProcessed>& type);

    RecordList<Purchase> purchases;
};

struct PurchaseProduct : Object {
    static void describe(Describe<PurchaseProduct>& type);

    int productId = 0, objectId = 0;
};

struct NotTrackedPurchases : Object {
    static void describe(Describe<NotTrackedPurchases>& type);

    RecordList<PurchaseProduct> purchases;
};

}
