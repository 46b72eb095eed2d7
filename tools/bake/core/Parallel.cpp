/*
 * Spreads a loop over threads that draw on one program-wide count of idle cores, so that nested
 * loops share the cores instead of each claiming them all.
 */
#include "bake/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {

namespace {

// One less than the cores there are, since the first caller already works on one.
std::atomic<int> idleCores = std::max(1, static_cast<int>(std::thread::hardware_concurrency())) - 1;

bool takeIdleCore() {
    if (idleCores-- > 0) return true;
    ++idleCores;
    return false;
}

}

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto runNext = [&] {
        const std::size_t index = next++;
        if (index >= count) return false;
        try {
            work(index);
        } catch (...) {
            // Each index has a slot of its own, so the threads need no lock here.
            failures[index] = std::current_exception();
        }
        return true;
    };

    std::vector<std::thread> workers;
    do {
        // Cores fall idle as other loops end, so look again before every item.
        while (next + 1 < count && takeIdleCore()) {
            workers.emplace_back([&] {
                while (runNext()) {
                }
                ++idleCores;
            });
        }
    } while (runNext());

    // While it waits, this thread lends its core to loops nested in the workers. Taking it back
    // may leave the count below zero for a while; takeIdleCore then refuses.
    ++idleCores;
    for (auto& worker : workers)
        worker.join();
    --idleCores;

    for (const auto& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}
