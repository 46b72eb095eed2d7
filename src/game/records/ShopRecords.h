#pragma once

#include "game/records/RecordMap.h"

// What can be bought or won. A `name` is a text key and an `icon` a texture.
namespace game::records {

struct ChestRecord : Object {
    static void describe(Describe<ChestRecord>& type);

    /// `type` picks the sounds; `arena` is a level.
    int id = 0, type = 0, arena = 0;
    std::string name, icon, iconShop;
    /// Gems in the shop.
    int cost = 0;
    int goldMin = 0, goldMax = 0, cardsCount = 0, rareMin = 0, epicMin = 0, legendaryMin = 0;
    /// Seconds that it takes to open in a slot.
    int time = 0;
};

struct ChestRecordMap : RecordMap<ChestRecordMap, ChestRecord> {
    static constexpr bool KEEPS_FORMER = true;
};

/// `count` gold for `price` gems.
struct GoldRecord : Object {
    static void describe(Describe<GoldRecord>& type);

    int id = 0, price = 0, count = 0;
    std::string name, icon;
};

struct GoldRecordMap : RecordMap<GoldRecordMap, GoldRecord> {
    static constexpr bool KEEPS_FORMER = true;
};

/// A table of what is sold for money. A `platformId` is a `SocialType`.
template <class Self, class Record>
struct PaidRecordMap : RecordMap<Self, Record> {
    static constexpr bool KEEPS_FORMER = true;

    RecordList<Record> getByPlatformId(int platformId) const {
        return this->collection().where([&](const Record& record) { return record.platformId == platformId; });
    }
    RecordList<Record> getByPaymentType(int paymentType) const {
        return this->collection().where([&](const Record& record) { return record.paymentType == paymentType; });
    }
};

/// `count` gems. A store knows the pack by `productId`; a portal sells it for `price` of its own currency.
struct GemRecord : Object {
    static void describe(Describe<GemRecord>& type);

    int id = 0, count = 0, productId = 0, platformId = 0, price = 0, paymentType = 0;
    std::string name, icon;
};

class GemRecordMap : public PaidRecordMap<GemRecordMap, GemRecord> {
public:
    void parse(const RecordList<GemRecord>& list);
    Ref<GemRecord> getByProductId(int productId) const { return byProductId_.find(productId); }

private:
    RecordIndex<GemRecord> byProductId_{&GemRecord::productId};
};

/// What a timed offer sells: `itemCount` of an `ItemType`. A store knows it by `id`.
struct PaidItem : Object {
    static void describe(Describe<PaidItem>& type);

    int id = 0, itemId = 0, itemCount = 0, price = 0, platformId = 0, paymentType = 0;
    int description = 0, name = 0, image = 0, bonus = 0, photoUrl = 0;
};

struct PaidItemsRecordMap : PaidRecordMap<PaidItemsRecordMap, PaidItem> {};

}
