/*
 * Times one dispatcher sending an event to eight listeners against a plain loop calling eight
 * std::function objects, and counts the allocations of a run of dispatches. Both sides raise the
 * same counters, so the reported ratio shows what the dispatcher adds to the bare calls.
 */
#include "common/events/EventDispatcher.h"
#include "support/Measure.h"

#include <algorithm>

namespace {

constexpr int LISTENERS = 8;
constexpr int DISPATCHES = 1000;
constexpr int ROUNDS = 4;

struct Counter : Object {
    void count() { ++heard; }
    long heard = 0;
};

}

int main() {
    common::events::EventDispatcher bus;
    std::array<Counter, LISTENERS> counters;
    std::vector<std::function<void()>> functions;
    for (Counter& counter : counters) {
        bus.addEventListener("change", {&counter, &Counter::count});
        functions.emplace_back([&counter] { counter.count(); });
    }

    const std::function<void()> dispatch = [&] {
        for (int i = 0; i < DISPATCHES; ++i)
            bus.dispatchEventWith("change");
    };
    const std::function<void()> plainLoop = [&] {
        for (int i = 0; i < DISPATCHES; ++i)
            for (const auto& function : functions)
                function();
    };

    // One run goes uncounted, so that whatever the dispatcher sets up on first use stays out of
    // the allocations, which are for 1000 dispatches together.
    dispatch();
    bench::report("events.allocations", double(bench::allocationsOf(dispatch)));
    // Turn about, so that a busy spell of the machine weighs on both sides alike.
    double dispatchSeconds = 1e9, loopSeconds = 1e9;
    for (int round = 0; round < ROUNDS; ++round) {
        dispatchSeconds = std::min(dispatchSeconds, bench::secondsOf(dispatch));
        loopSeconds = std::min(loopSeconds, bench::secondsOf(plainLoop));
    }
    bench::report("events.dispatch_ratio", dispatchSeconds / loopSeconds);
}
