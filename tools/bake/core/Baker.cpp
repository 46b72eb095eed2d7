#include "bake/core/Baker.h"

#include "bake/core/Parallel.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace bake {

namespace {

/// Lists what the last bake wrote, so that nothing else in the folder is ever deleted.
const Path MANIFEST = ".baked-files";

struct JobResult {
    Outputs outputs;
    bool baked = false;
};

JobResult runJob(const Job& job, const Cache& cache) {
    const std::string key = Cache::keyOf(job);
    if (auto known = cache.find(key)) return {std::move(*known), false};
    Outputs outputs;
    blaming(job.sources.size() == 1 ? job.sources.front() : Path(job.name), [&] { job.run(outputs); });
    // A source that was saved meanwhile must not be filed under what it held before.
    if (Cache::keyOf(job) == key) cache.store(key, outputs);
    return {std::move(outputs), true};
}

/// Paths sort a texture before its description, which is the order that the list needs. The list separates folders
/// with backslashes, which the client reads as well as slashes.
std::string assetList(const std::map<Path, double>& scales) {
    std::string xml = "<data>\n";
    for (const auto& [path, scale] : scales) {
        std::string listed = path.generic_string();
        std::replace(listed.begin(), listed.end(), '/', '\\');
        xml += fmt::format("  <file scale=\"{}\">{}</file>\n", scale, listed);
    }
    return xml + "</data>\n";
}

}

BakeResult runJobs(const Jobs& jobs, const Cache& cache) {
    std::vector<JobResult> results(jobs.size());
    parallelFor(jobs.size(), [&](std::size_t i) { results[i] = runJob(jobs[i], cache); });

    BakeResult all;
    std::map<Path, double> assetScales;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (results[i].baked) all.baked.push_back(jobs[i].name);
        for (auto& [path, bytes] : results[i].outputs) {
            if (!all.outputs.emplace(path, std::move(bytes)).second)
                throw SourceError(jobs[i].name, "makes " + path.string() + ", as another source does");
            if (*path.begin() == "assets") assetScales[path] = jobs[i].assetScale;
        }
    }
    all.outputs["data.xml"] = assetList(assetScales);
    return all;
}

void publish(const Outputs& outputs, const Path& folder) {
    std::istringstream earlier(exists(folder / MANIFEST) ? readFile(folder / MANIFEST) : "");
    for (std::string line; std::getline(earlier, line);) {
        if (!outputs.contains(line)) remove(folder / line);
    }

    std::string manifest;
    for (const auto& [path, bytes] : outputs) {
        if (!exists(folder / path) || readFile(folder / path) != bytes) writeFile(folder / path, bytes);
        manifest += path.generic_string() + '\n';
    }
    writeFile(folder / MANIFEST, manifest);
}

}
