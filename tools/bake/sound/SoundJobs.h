#pragma once

#include "bake/core/Job.h"

namespace bake::sound {

/// A job for each <sound> of the recipes in a folder.
void addSoundJobs(Jobs& jobs, const Path& folder);

}
