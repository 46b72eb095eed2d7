/*
 * Queues each work with its done right behind it, and poll runs them in that order on the calling
 * thread.
 */
#include "host/Workers.h"

#include "base/Log.h"

#include <utility>

namespace host {

void InlineWorkers::run(Task work, Task done) {
    tasks_.push_back(std::move(work));
    tasks_.push_back(std::move(done));
}

void InlineWorkers::poll() {
    // The queue is emptied first, so a task may call run: what it adds waits for the next poll.
    for (const Task& task : std::exchange(tasks_, {}))
        guarded(task);
}

}
