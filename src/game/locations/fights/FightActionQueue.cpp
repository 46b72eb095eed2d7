/*
 * Keeps waiting actions in a map ordered by step, so the earliest step is at the front and a
 * search can start at a given one. The step clock takes out the step it is running and hands the
 * queue to the commands.
 */
#include "game/locations/fights/FightActionQueue.h"

namespace game::locations {

std::optional<int> FightActionQueue::firstStep() const {
    return steps_.empty() ? std::nullopt : std::optional(steps_.begin()->first);
}

std::optional<FightActionQueue::Items> FightActionQueue::dequeue(int step) {
    // An empty queue has no first step, which equals no number, so this also guards `begin()`
    // below. With steps 5 and 8 waiting, asking for 8 gives none until 5 is taken.
    if (firstStep() != step) return {};
    return std::move(steps_.extract(steps_.begin()).mapped());
}

std::optional<FightActionQueue::Items> FightActionQueue::getActionsByType(int startStep, std::string_view actionType,
                                                                          const Match& match) const {
    Items found;
    for (auto step = steps_.lower_bound(startStep); step != steps_.end(); ++step)
        for (const ActionQueueItem& item : step->second)
            if (item.action->actionType == actionType && match(item)) found.push_back(item);
    return found.empty() ? std::nullopt : std::optional(std::move(found));
}

bool FightActionQueue::removeActions(int startStep, std::string_view actionType, const Match& match) {
    const std::optional<Items> doomed = getActionsByType(startStep, actionType, match);
    if (!doomed) return false;
    // The matches are copies, so erasing cannot disturb this walk. An emptied step still dequeues
    // as an empty list, which the clock takes as word from the server.
    for (const ActionQueueItem& item : *doomed)
        std::erase_if(steps_[item.step], [&](const ActionQueueItem& queued) { return queued.action == item.action; });
    return true;
}

}
