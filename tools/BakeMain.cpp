/*
 * Runs the whole bake from the command line: it collects the jobs for a source folder, runs them
 * against the cache, then checks and publishes their outputs. A standard exception from these
 * steps is printed and gives exit code 1.
 */
#include "bake/Content.h"
#include "bake/core/Baker.h"
#include "bake/review/Names.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) {
    std::string content, data, cacheFolder;
    CLI::App options("Turns the sources of Gull Haven's content into the files that the game loads.");
    options.add_option("content", content, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    options.add_option("data", data, "The folder to bake into")->required();
    options.add_option("--cache", cacheFolder, "Where finished work is kept; beside the data folder by default")
        ->envname("GULLHAVEN_BAKE_CACHE");
    CLI11_PARSE(options, argc, argv);

    try {
        // Without a cache folder, "out/data" leads to "out/data/../bake-cache", which normalises
        // to "out/bake-cache".
        const bake::Cache cache(cacheFolder.empty() ? (bake::Path(data) / "../bake-cache").lexically_normal()
                                                    : bake::Path(cacheFolder));
        const bake::Jobs jobs = bake::contentJobs(content);
        const bake::BakeResult result = bake::runJobs(jobs, cache);
        // An exception here comes before publish, so the data folder does not receive outputs
        // whose names were refused.
        bake::checkNames(result.outputs);
        bake::publish(result.outputs, data);
        cache.sweep();
        fmt::print("Baked {} of {} jobs\n", result.baked.size(), jobs.size());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
