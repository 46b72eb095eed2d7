/*
 * Describes the shop's records and keeps a second index of the gem packs.
 */
#include "game/records/ShopRecords.h"

namespace game::records {

DESCRIBE_RECORD(ChestRecord, id, type, name, arena, cost, icon, iconShop, goldMin, goldMax, cardsCount, rareMin,
                epicMin, legendaryMin, time)
DESCRIBE_RECORD(GoldRecord, id, name, icon, price, count)
DESCRIBE_RECORD(GemRecord, id, name, icon, count, productId, platformId, price, paymentType)
DESCRIBE_RECORD(PaidItem, itemId, itemCount, description, name, id, image, price, bonus, platformId, photoUrl,
                paymentType)

void GemRecordMap::parse(const RecordList<GemRecord>& list) {
    PaidRecordMap::parse(list);
    // Adds without clearing, as the base does under KEEPS_FORMER, so a dropped pack stays findable
    // by both ids.
    byProductId_.add(list);
}

}
