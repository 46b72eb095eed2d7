/*
 * Replaces the global allocation operators to count requests for memory, and runs Google Benchmark
 * with a reporter that keeps the quickest repetition instead of printing a table. The count
 * belongs to the calling thread, so memory asked for on other threads is left out. Results leave
 * through `report`, a name and a number to a line.
 */
#include "support/Measure.h"

#include "base/Log.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

thread_local std::size_t allocations = 0;

struct BestTime : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        // The repetitions also yield aggregate runs such as the mean, which are passed over.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                seconds = std::min(seconds, run.cpu_accumulated_time / run.iterations);
    }

    double seconds = 1e9;
};

}

void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would be taken for a lack of memory.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace bench {

double secondsOf(const std::function<void()>& work) {
    const auto loop = [&](benchmark::State& state) {
        while (state.KeepRunning())
            work();
    };
    benchmark::RegisterBenchmark("work", loop)->MinTime(0.2)->Repetitions(5);
    BestTime best;
    benchmark::RunSpecifiedBenchmarks(&best, "work");
    // Otherwise the next call would run this work again, through a reference that is dead by then.
    benchmark::ClearRegisteredBenchmarks();
    return best.seconds;
}

std::size_t allocationsOf(const std::function<void()>& work) {
    const std::size_t before = allocations;
    work();
    return allocations - before;
}

void showOnlyWarnings() {
    static const Object listener;
    Log::sinks().add({&listener, [](LogLevel level, std::string_view line) {
                          if (level >= LogLevel::Warning) std::cerr << line << '\n';
                      }});
}

void report(std::string_view name, double value) {
    std::printf("%.*s %.4g\n", int(name.size()), name.data(), value);
    std::fflush(stdout);
}

}
