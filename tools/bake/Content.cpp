#include "bake/Content.h"

#include "bake/battle/BattleJobs.h"

namespace bake {

Jobs contentJobs(const Path& content) {
    // Jobs start in this order, so the slow ones come first.
    Jobs jobs;
    battle::addBattleJobs(jobs, content / "battle");
    addCopyJobs(jobs, content / "tables", "embeds/tables", ".csv");
    return jobs;
}

}
