#pragma once

#include "game/records/Record.h"

namespace game::records {

struct ArenaRecord : Object {
    static void describe(Describe<ArenaRecord>& type);

    /// The arena is reached at `rating`.
    int level = 0, rating = 0;
    /// A text key, a texture, and the layout of the board.
    std::string name, icon, background;
    /// The clan's limits: on one request, on what a member gives to one request, and on what he gives in a day.
    int maxNormalCardsCountRequest = 0, maxRareCardsCountRequest = 0;
    int maxNormalCardsCountDonate = 0, maxRareCardsCountDonate = 0;
    int maxDonatesSizePerDay = 0;
};

class ArenaRecordMap : public Object {
public:
    static void describe(Describe<ArenaRecordMap>& type);

    void parse(const RecordList<ArenaRecord>& arenas);

    /// The arena of a player with that rating; the lowest for a rating below them all. Empty only without arenas.
    Ref<ArenaRecord> getByRating(int rating) const;
    Ref<ArenaRecord> getByLevel(int level) const { return byLevel_.find(level); }
    /// At least 1 once the table has come, and 0 before.
    int maxLevel() const { return maxLevel_; }
    /// By ascending level. The list is sorted in place, as `getByRating` sorts it by rating: one that is kept shows the
    /// order of the last call. With ratings that rise with the levels the two orders are one.
    const RecordList<ArenaRecord>& collection() const;

private:
    mutable RecordList<ArenaRecord> collection_;
    RecordIndex<ArenaRecord> byLevel_{&ArenaRecord::level};
    int maxLevel_ = 0;
};

}
