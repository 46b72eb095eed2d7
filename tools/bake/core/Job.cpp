/*
 * Gives each file found below a folder its own job, which copies it to the same relative path
 * under the target.
 */
#include "bake/core/Job.h"

namespace bake {

void addCopyJobs(Jobs& jobs, const Path& folder, const Path& target, std::string_view extension) {
    for (const Path& file : listFiles(folder, extension)) {
        const Path copy = target / file.lexically_relative(folder);
        jobs.push_back({copy.string(), "core", {file}, [=](Outputs& outputs) { outputs[copy] = readFile(file); }});
    }
}

}
