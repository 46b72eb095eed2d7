#pragma once

#include "bake/core/Job.h"

namespace bake {

/// The atlases, loose pictures and fonts that "interface/interface.xml" lists, and every layout of "layouts".
void addInterfaceJobs(Jobs& jobs, const Path& content);

}
