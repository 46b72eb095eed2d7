#pragma once

#include "game/records/RecordMap.h"

namespace game::records {

struct AchievementLevelRecord : Object {
    static void describe(Describe<AchievementLevelRecord>& type);

    /// `value` is the progress that completes the level; the other two are its reward.
    int level = 0, value = 0, experience = 0, gems = 0;
    std::string description;
};

struct AchievementRecord : Object {
    static void describe(Describe<AchievementRecord>& type);

    Ref<AchievementLevelRecord> getByLevel(int level) const {
        return levels.firstWith(&AchievementLevelRecord::level, level);
    }

    int id = 0, maxLevel = 0;
    std::string name;
    RecordList<AchievementLevelRecord> levels;
};

struct AchievementRecordMap : RecordMap<AchievementRecordMap, AchievementRecord> {};

class ExperiencePerLevelRecordMap : public Object {
public:
    static void describe(Describe<ExperiencePerLevelRecordMap>& type);

    void parse(const std::vector<int>& list) { totals_ = list; }
    /// The total experience at which that level of the player is complete; 0 outside the table.
    int getByLevel(int level) const { return level >= 0 && level < std::ssize(totals_) ? totals_[level] : 0; }

private:
    std::vector<int> totals_;
};

}
