#pragma once

#include <deque>
#include <functional>

#include "base/Value.h"

namespace game::utils {

/// One deferred call: a function and the arguments it is run with.
struct QueueExecuterItem {
    std::function<void(Arguments)> function;
    Value::Array arguments;
};

/// Deferred calls, first in first out, for work that is spread over frames.
class QueueExcuter {
public:
    void enqueue(std::function<void(Arguments)> function, Value::Array arguments = {}) {
        calls_.push_back({std::move(function), std::move(arguments)});
    }
    void enqueue(std::function<void()> function) {
        enqueue([function = std::move(function)](Arguments) { function(); });
    }
    int count() const { return int(calls_.size()); }
    void clear() { calls_.clear(); }

    /// Runs that many calls, oldest first. True when it ran as many as asked, even if that emptied the queue.
    bool execute(int iteration = 1) {
        for (; iteration > 0 && !calls_.empty(); --iteration) {
            const QueueExecuterItem call = std::move(calls_.front());
            calls_.pop_front();
            call.function(call.arguments);
        }
        return iteration <= 0;
    }

private:
    std::deque<QueueExecuterItem> calls_;
};

}
