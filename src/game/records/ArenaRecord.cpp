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
    collection_.sortBy(&ArenaRecord::level);
    maxLevel_ = arenas.empty() ? 1 : std::max(1, collection_.back()->level);
}

Ref<ArenaRecord> ArenaRecordMap::getByRating(int rating) const {
    RecordList<ArenaRecord> arenas = collection_;
    arenas.sortBy(&ArenaRecord::rating);
    Ref<ArenaRecord> reached;
    for (const Ref<ArenaRecord>& arena : arenas)
        if (!reached || arena->rating <= rating) reached = arena;
    return reached;
}

}
