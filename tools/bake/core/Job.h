#pragma once

#include "bake/core/Files.h"

#include <functional>
#include <map>

namespace bake {

/// Baked files by their path inside the data folder.
using Outputs = std::map<Path, std::string>;

/// One unit of baking. It runs, on any thread, only when the cache has nothing for its name, code and sources,
/// so its outputs must depend on nothing else.
struct Job {
    std::string name;
    /// The folder of the baker that holds the job's code, such as "sound". A change there or in "core" reruns it.
    std::string code;
    /// Every file that `run` reads. Their names and contents count, not the folder they lie in.
    std::vector<Path> sources;
    std::function<void(Outputs&)> run;
    /// Further input that is no whole file, such as the job's own rows of a large recipe.
    std::string settings;
    /// What the asset list gives as the `scale` of the job's files under "assets".
    double assetScale = 1;
};

using Jobs = std::vector<Job>;

/// A job for each file in and below `folder`, which copies it to the same place below `target`.
void addCopyJobs(Jobs& jobs, const Path& folder, const Path& target, std::string_view extension = {});

}
