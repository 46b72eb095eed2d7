#pragma once

#include "bake/core/Job.h"

namespace bake::battle {

/// A job for each atlas that "atlases.recipe" in `folder` lists. It makes the descriptions of its animations too.
void addBattleJobs(Jobs& jobs, const Path& folder);

}
