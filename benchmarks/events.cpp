#include "common/events/EventDispatcher.h"
#include "support/Measure.h"

namespace {

constexpr int LISTENERS = 8;
constexpr int DISPATCHES = 1000;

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

    dispatch();
    bench::report("events.allocations", double(bench::allocationsOf(dispatch)));
    bench::report("events.dispatch_ratio", bench::secondsOf(dispatch) / bench::secondsOf(plainLoop));
}
