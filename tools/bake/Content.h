#pragma once

#include "bake/core/Job.h"

namespace bake {

/// Every job that the sources in the `content` folder call for.
Jobs contentJobs(const Path& content);

}
