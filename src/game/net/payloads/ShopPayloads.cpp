/*
 * Gives the shop, offer and purchase payloads their `describe` bodies; each list names a struct's
 * fields and has to change along with the header.
 */
#include "game/net/payloads/ShopPayloads.h"

namespace game::net {

DESCRIBE_RECORD(Shop, chests, golds, gems)
DESCRIBE_RECORD(ShopCards, remainingTime, cards)
DESCRIBE_RECORD(Offer, crystals, price, time, productId, cards)
DESCRIBE_RECORD(OfferInfo, timeLeft, id, economy)
DESCRIBE_RECORD(Purchase, orderId, purchaseStatus)
DESCRIBE_RECORD(PurchasesProcessed, purchases)
DESCRIBE_RECORD(PurchaseProduct, productId, objectId)
DESCRIBE_RECORD(NotTrackedPurchases, purchases)

}
