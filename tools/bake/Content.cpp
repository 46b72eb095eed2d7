#include "bake/Content.h"

namespace bake {

Jobs contentJobs(const Path& content) {
    // Jobs start in this order, so the slow ones come first.
    Jobs jobs;
    addCopyJobs(jobs, content / "tables", "embeds/tables", ".csv");
    return jobs;
}

}
