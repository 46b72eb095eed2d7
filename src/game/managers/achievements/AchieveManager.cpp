/*
 * Joins the table of achievements with the player's progress to make the rows of a window.
 * Progress arrives whole through setData or singly through updateData, and both announce a change
 * so that listeners can ask for the rows again. A claim is only sent to the server and alters
 * nothing here.
 */
#include "game/managers/achievements/AchieveManager.h"

#include "game/net/ServerRequest.h"
#include "game/records/ProgressRecords.h"

namespace game::managers {

namespace {

void fillProgress(AchieveItemData& row, const AchievementRecord& record, const UserAchievement& progress) {
    const bool allClaimed = progress.claimed == record.maxLevel;
    // With 1 of 3 levels claimed the row shows level 2; with all 3 claimed it stays on level 3, as
    // there is no fourth.
    const auto level = record.getByLevel(allClaimed ? progress.claimed : toInt(progress.claimed + 1.0));
    // A level missing from the table leaves the row with its id and title only.
    if (!level) return;
    row.description = level->description;
    row.progress = progress.value;
    row.progressMax = level->value;
    row.rewardLevel = level->experience;
    row.rewardGems = level->gems;
    row.stars = allClaimed ? AchieveItemData::MAX_STARS : progress.claimed;
    if (allClaimed)
        row.state = AchieveItemData::ALL_CLAIMED;
    else if (progress.claimed < progress.completed)
        row.state = AchieveItemData::READY_TO_CLAIM;
}

}

void AchieveManager::describe(Describe<AchieveManager>& type) {
    type.base<EventDispatcher>()
        .inject("request", &AchieveManager::request_)
        .inject("records", &AchieveManager::records_);
}

std::vector<AchieveItemData> AchieveManager::getAchievements() const {
    std::vector<AchieveItemData> rows;
    for (const Ref<AchievementRecord>& record : records_->collection()) {
        AchieveItemData& row = rows.emplace_back();
        row.id = record->id;
        row.title = record->name;
        if (const Ref<UserAchievement> progress = progress_.find(record->id)) fillProgress(row, *record, *progress);
    }
    return rows;
}

void AchieveManager::claimAchievement(int id) {
    request_->claimAchievement(id);
}

void AchieveManager::setData(const RecordList<UserAchievement>& data) {
    progress_.rebuild(data);
    change();
}

void AchieveManager::updateData(UserAchievement& item) {
    progress_.add(&item);
    change();
}

}
