#include "bake/Content.h"

#include "bake/battle/BattleJobs.h"
#include "bake/interface/InterfaceJobs.h"

namespace bake {

Jobs contentJobs(const Path& content) {
    // Jobs start in this order, so the slow ones come first.
    Jobs jobs;
    battle::addBattleJobs(jobs, content / "battle");
    addInterfaceJobs(jobs, content);
    addCopyJobs(jobs, content / "tables", "embeds/tables", ".csv");
    return jobs;
}

}
