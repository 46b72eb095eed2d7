#include "game/extensions/GameExtensions.h"

namespace game::extensions {

void GameRecordsExtensions::extend([[maybe_unused]] IContext& context) {
    // context.install<CardRecordMap>();
    // context.install<ChestRecordMap>();
    // context.install<GoldRecordMap>();
    // context.install<GemRecordMap>();
    // context.install<CardUpgradeRecordMap>();
    // context.install<LocalizationRecordMap>();
    // context.install<ArenaRecordMap>();
    // context.install<AchievementRecordMap>();
    // context.install<ExperiencePerLevelRecordMap>();
    // context.install<DesignationRecordMap>();
    // context.install<PaidItemsRecordMap>();
}

}
