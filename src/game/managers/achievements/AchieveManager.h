#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/UserPayloads.h"

namespace game::managers {

/// One row of the achievements window, for the level that is next to be claimed.
struct AchieveItemData {
    /// The values of `state`.
    static constexpr int IN_PROGRESS = 0, READY_TO_CLAIM = 1, ALL_CLAIMED = 2;
    static constexpr int MAX_STARS = 3;

    int id = 0;
    /// Text keys.
    std::string title, description;
    int state = IN_PROGRESS;
    int stars = 0, progress = 0, progressMax = 0;
    /// Experience, and gems.
    int rewardLevel = 0, rewardGems = 0;

    bool operator==(const AchieveItemData&) const = default;
};

/// The player's progress, which the server counts. Dispatches "change".
class AchieveManager : public EventDispatcher {
public:
    static void describe(Describe<AchieveManager>& type);

    void change() { dispatchEventWith(Event::CHANGE); }
    /// A row for each achievement that there is. One without progress has only its title.
    std::vector<AchieveItemData> getAchievements() const;
    void setData(const RecordList<UserAchievement>& data);
    void updateData(UserAchievement& item);
    /// The row changes when the server answers.
    void claimAchievement(int id);

private:
    Weak<ServerRequest> request_;
    Weak<AchievementRecordMap> records_;
    RecordIndex<UserAchievement> progress_{&UserAchievement::id};
};

}
