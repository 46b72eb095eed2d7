#pragma once

#include "game/net/commands/actions/Actions.h"

namespace game::locations {

struct ActionQueueItem {
    int step;
    Ref<Action> action;
};

/// The actions that wait for their step; those of one step in the order they came.
class FightActionQueue {
public:
    using Items = std::vector<ActionQueueItem>;
    using Match = std::function<bool(const ActionQueueItem&)>;

    void enqueue(int step, Action& action) { steps_[step].push_back({step, &action}); }
    /// None unless that step is the first.
    std::optional<Items> dequeue(int step);
    /// Nothing waits for that step, or for a later one.
    bool isEmpty(int step) const { return steps_.empty() || step > steps_.rbegin()->first; }
    int steps() const { return int(steps_.size()); }
    std::optional<int> firstStep() const;

    /// None when nothing matches.
    std::optional<Items> getActionsByType(int startStep, std::string_view actionType, const Match& match) const;
    /// A step that loses all its actions stays in the queue.
    bool removeActions(int startStep, std::string_view actionType, const Match& match);
    void prune() { steps_.clear(); }

private:
    std::map<int, Items> steps_;
};

}
