/*
 * Runs work on a fixed set of threads, and its completion on the thread that calls poll. A job
 * moves from waiting_ to a worker's own list and then to finished_, with mutex_ held for the moves
 * and released during the work. Completions follow the order in which work ends, not that of the
 * calls to run.
 */
#include "host/sdl/ThreadPool.h"

#include "base/Log.h"

namespace host::sdl {

ThreadPool::ThreadPool(unsigned threads) {
    while (threads_.size() < threads)
        threads_.emplace_back(&ThreadPool::serve, this);
}

ThreadPool::~ThreadPool() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void ThreadPool::run(Task work, Task done) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back({std::move(work), std::move(done), nullptr});
    wake_.notify_one();
}

void ThreadPool::poll() {
    std::list<Job> jobs;
    {
        const std::lock_guard lock(mutex_);
        // Taken whole, so completions run unlocked and may call run themselves.
        jobs.swap(finished_);
    }
    for (const Job& job : jobs) {
        // A failure surfaces on the polling thread, and done still runs after it.
        if (job.failure) guarded([&] { std::rethrow_exception(job.failure); });
        guarded(job.done);
    }
}

void ThreadPool::serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
        if (closing_) return;

        std::list<Job> taken;
        taken.splice(taken.end(), waiting_, waiting_.begin());
        lock.unlock();
        try {
            taken.front().work();
        } catch (...) {
            taken.front().failure = std::current_exception();
        }
        lock.lock();
        finished_.splice(finished_.end(), taken);
    }
}

}
