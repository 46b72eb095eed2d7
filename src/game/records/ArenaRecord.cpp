/*
 * Looks arenas up by level and by rating. `parse` fills the index, the list and the highest level;
 * `getByRating` and `collection` then sort the one mutable list in place, each by its own key.
 */
#include "game/records/ArenaRecord.h"

namespace game::records {

DESCRIBE_RECORD(ArenaRecord, level, name, icon, background, rating, maxNormalCardsCountRequest,
                maxRareCardsCountRequest, maxNormalCardsCountDonate, maxRareCardsCountDonate, maxDonatesSizePerDay)

void ArenaRecordMap::describe(Describe<ArenaRecordMap>& type) {
    type.constructor<>();
}

void ArenaRecordMap::parse(const RecordList<ArenaRecord>& arenas) {
    byLevel_.add(arenas);
    collection_ = arenas;
    maxLevel_ = 1;
    for (const Ref<ArenaRecord>& arena : arenas)
        maxLevel_ = std::max(maxLevel_, arena->level);
}

Ref<ArenaRecord> ArenaRecordMap::getByRating(int rating) const {
    collection_.sortBy(&ArenaRecord::rating);
    Ref<ArenaRecord> reached = collection_.empty() ? nullptr : collection_.front();
    // The early stop relies on the sort above. With arenas at 0, 400 and 800, a rating of 500
    // passes 400, stops at 800 and returns the 400 one.
    for (const Ref<ArenaRecord>& arena : collection_) {
        if (arena->rating > rating) break;
        reached = arena;
    }
    return reached;
}

const RecordList<ArenaRecord>& ArenaRecordMap::collection() const {
    collection_.sortBy(&ArenaRecord::level);
    return collection_;
}

}
