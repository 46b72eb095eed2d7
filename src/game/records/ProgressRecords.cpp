/*
 * Names the fields through which achievement records are filled, and gives the experience table
 * its reflected constructor.
 */
#include "game/records/ProgressRecords.h"

namespace game::records {

DESCRIBE_RECORD(AchievementLevelRecord, level, description, value, experience, gems)
DESCRIBE_RECORD(AchievementRecord, id, maxLevel, name, levels)

void ExperiencePerLevelRecordMap::describe(Describe<ExperiencePerLevelRecordMap>& type) {
    type.constructor<>();
}

}
