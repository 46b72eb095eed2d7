#pragma once

#include <deque>
#include <functional>

namespace game::utils {

/// Deferred calls, first in first out, for work that is spread over frames.
class QueueExcuter {
public:
    void enqueue(std::function<void()> call) { calls_.push_back(std::move(call)); }
    int count() const { return int(calls_.size()); }
    void clear() { calls_.clear(); }

    /// Runs that many calls. False when the queue ran out first.
    bool execute(int iteration = 1) {
        for (; iteration > 0 && !calls_.empty(); --iteration) {
            const std::function<void()> call = std::move(calls_.front());
            calls_.pop_front();
            call();
        }
        return iteration <= 0;
    }

private:
    std::deque<std::function<void()>> calls_;
};

}
