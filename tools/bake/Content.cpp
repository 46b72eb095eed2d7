#include "bake/Content.h"

#include "bake/battle/BattleJobs.h"
#include "bake/interface/InterfaceJobs.h"
#include "bake/sound/SoundJobs.h"

namespace bake {

Jobs contentJobs(const Path& content) {
    // Jobs start in this order, so the slow ones come first.
    Jobs jobs;
    battle::addBattleJobs(jobs, content / "battle");
    addInterfaceJobs(jobs, content);
    sound::addSoundJobs(jobs, content / "sounds");
    addCopyJobs(jobs, content / "tables", "embeds/tables", ".csv");
    return jobs;
}

}
