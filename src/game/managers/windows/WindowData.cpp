/*
 * Covers copying window data and taking entries out of the two containers: the newest from a path
 * stack, the oldest from a queue, and an empty value when there is nothing to take.
 */
#include "game/managers/windows/WindowData.h"

#include "common/system/utils/ObjectUtils.h"

namespace game::managers {

void WindowData::describe(Describe<WindowData>& type) {
    type.base<EventDispatcher>();
}

Ref<WindowData> WindowData::copy() const {
    return common::system::utils::ObjectUtils::clone(this).as<WindowData>();
}

PathWindow PathStack::pop() {
    if (paths_.empty()) return {};
    PathWindow top = std::move(paths_.back());
    paths_.pop_back();
    return top;
}

PathStack WindowQueue::dequeue() {
    if (stacks_.empty()) return {};
    PathStack head = std::move(stacks_.front());
    stacks_.pop_front();
    return head;
}

}
