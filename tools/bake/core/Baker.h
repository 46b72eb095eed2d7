#pragma once

#include "bake/core/Cache.h"

namespace bake {

struct BakeResult {
    /// Every job's files, and the asset list "data.xml".
    Outputs outputs;
    /// The names of the jobs that the cache could not answer.
    std::vector<std::string> baked;
};

/// Runs the jobs side by side. Throws the failure of the first job that has one, and when two make the same file.
BakeResult runJobs(const Jobs& jobs, const Cache& cache);

/// Brings a data folder up to date: writes the files that differ and deletes those that only an earlier bake made.
void publish(const Outputs& outputs, const Path& folder);

}
