/*
 * Installs the maps of the game's records by type, one for each kind of record, so that they can
 * be injected by class.
 */
#include "game/extensions/GameExtensions.h"

#include "game/records/ArenaRecord.h"
#include "game/records/CardRecord.h"
#include "game/records/DesignationRecord.h"
#include "game/records/LocalizationRecord.h"
#include "game/records/ProgressRecords.h"
#include "game/records/ShopRecords.h"

namespace game::extensions {

void GameRecordsExtensions::extend(IContext& context) {
    // Not to be confused with `CardCSVMap`, which `CSVExtension` installs and fills from a shipped
    // table with a card's name and attack effect.
    context.install<CardRecordMap>();
    context.install<ChestRecordMap>();
    context.install<GoldRecordMap>();
    context.install<GemRecordMap>();
    context.install<CardUpgradeRecordMap>();
    context.install<LocalizationRecordMap>();
    context.install<ArenaRecordMap>();
    context.install<AchievementRecordMap>();
    context.install<ExperiencePerLevelRecordMap>();
    context.install<DesignationRecordMap>();
    context.install<PaidItemsRecordMap>();
}

}
